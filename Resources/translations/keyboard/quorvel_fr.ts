<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="kb_actuation_card_header_title">
        <source>Select key(s) to apply a feature, or click for more infomation:</source>
        <translation>Sélectionnez une ou plusieurs touches pour appliquer une fonction, ou cliquez pour en savoir plus :</translation>
    </message>
    <message id="kb_actuation_feature_card_title">
        <source>Switch Settings</source>
        <translation>Réglages des switchs</translation>
    </message>
    <message id="kb_actuation_point_desc">
        <source>Actuation distance lets you change how far a key must be pressed to activate it. 

Use a small actuation distance for hair-trigger inputs, or a large one to make a key isn’t easy to accidentally press</source>
        <translation>La distance d’activation détermine jusqu’où une touche doit être enfoncée pour s’activer.

Une petite distance donne des entrées ultra-rapides, une grande évite d’appuyer sur une touche par accident.</translation>
    </message>
    <message id="kb_actuation_point_title">
        <source>Actuation Distance</source>
        <translation>Distance d’activation</translation>
    </message>
    <message id="kb_dynamic_keystroke_desc">
        <source>Dynamic keystroke lets you trigger multiple actions in a single keypress. </source>
        <translation>La frappe dynamique déclenche plusieurs actions en une seule pression de touche.</translation>
    </message>
    <message id="kb_dynamic_keystroke_title">
        <source>Dynamic Keystroke</source>
        <translation>Frappe dynamique</translation>
    </message>
    <message id="kb_multikey_interactions_desc">
        <source>Multi-key interactions lets you optimize key selection when pressing two keys quickly. Select any two keys to apply</source>
        <translation>Les interactions multi-touches optimisent le choix lorsque deux touches sont pressées rapidement. Sélectionnez deux touches au choix.</translation>
    </message>
    <message id="kb_multikey_interactions_title">
        <source>Multi-Key Interactions</source>
        <translation>Interactions multi-touches</translation>
    </message>
    <message id="kb_rapid_trigger_desc">
        <source>Rapid trigger takes place after the key's actuation point is reached. The set sensitivity determines how far you will need to release the key to reset, and press to reach actuation.</source>
        <translation>Le Rapid Trigger agit une fois le point d’activation de la touche atteint. La sensibilité définit de combien relâcher la touche pour la réinitialiser et l’enfoncer pour l’activer à nouveau.</translation>
    </message>
    <message id="kb_rapid_trigger_title">
        <source>Rapid Trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message id="kpx_key_func_brightness_down">
        <source>Brightness Down</source>
        <translation>Luminosité −</translation>
    </message>
    <message id="kpx_key_func_brightness_up">
        <source>Brightness Up</source>
        <translation>Luminosité +</translation>
    </message>
    <message id="kpx_key_func_browser_back">
        <source>Browser Back</source>
        <translation>Navigateur : précédent</translation>
    </message>
    <message id="kpx_key_func_browser_forward">
        <source>Browser Forward</source>
        <translation>Navigateur : suivant</translation>
    </message>
    <message id="kpx_key_func_browser_home">
        <source>Browser Home</source>
        <translation>Accueil du navigateur</translation>
    </message>
    <message id="kpx_key_func_browser_refresh">
        <source>Browser Refresh</source>
        <translation>Navigateur : actualiser</translation>
    </message>
    <message id="kpx_key_func_browser_search">
        <source>Browser Search</source>
        <translation>Recherche du navigateur</translation>
    </message>
    <message id="kpx_key_func_browser_stop">
        <source>Browser Stop</source>
        <translation>Navigateur : arrêter</translation>
    </message>
    <message id="kpx_key_func_calculator">
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message id="kpx_key_func_cast_menu">
        <source>Cast Menu</source>
        <translation>Menu de diffusion</translation>
    </message>
    <message id="kpx_key_func_close_window">
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message id="kpx_key_func_copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="kpx_key_func_cut">
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message id="kpx_key_func_disable_button">
        <source>Disable Button</source>
        <translation>Désactiver la touche</translation>
    </message>
    <message id="kpx_key_func_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="kpx_key_func_find">
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message id="kpx_key_func_game_bar">
        <source>Game Bar</source>
        <translation>Barre de jeu</translation>
    </message>
    <message id="kpx_key_func_group_browser">
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message id="kpx_key_func_group_input">
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message id="kpx_key_func_group_lighting">
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message id="kpx_key_func_group_macros">
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message id="kpx_key_func_group_media">
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message id="kpx_key_func_group_quickLaunch">
        <source>Quick Launch</source>
        <translation>Lancement rapide</translation>
    </message>
    <message id="kpx_key_func_group_shortcuts">
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="kpx_key_func_group_system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="kpx_key_func_left_click">
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message id="kpx_key_func_lock_pc">
        <source>Lock PC</source>
        <translation>Verrouiller le PC</translation>
    </message>
    <message id="kpx_key_func_magnifier">
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message id="kpx_key_func_media_mute">
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message id="kpx_key_func_media_next_track">
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message id="kpx_key_func_media_play">
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message id="kpx_key_func_media_previous_track">
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message id="kpx_key_func_media_vol_down">
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message id="kpx_key_func_media_vol_up">
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message id="kpx_key_func_middle_click">
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message id="kpx_key_func_nextLighting_mode">
        <source>Next Lighting Mode</source>
        <translation>Mode d’éclairage suivant</translation>
    </message>
    <message id="kpx_key_func_paste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="kpx_key_func_pc">
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message id="kpx_key_func_previous_lighting_mode">
        <source>Previous Lighting Mode</source>
        <translation>Mode d’éclairage précédent</translation>
    </message>
    <message id="kpx_key_func_print">
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message id="kpx_key_func_redo">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="kpx_key_func_repid_click">
        <source>Repid Click</source>
        <translation>Clic rapide</translation>
    </message>
    <message id="kpx_key_func_right_click">
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message id="kpx_key_func_run_command">
        <source>Run Command</source>
        <translation>Exécuter une commande</translation>
    </message>
    <message id="kpx_key_func_save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="kpx_key_func_screen_record">
        <source>Screen Record</source>
        <translation>Enregistrement d’écran</translation>
    </message>
    <message id="kpx_key_func_screenshot">
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message id="kpx_key_func_select_all">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="kpx_key_func_settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="kpx_key_func_show_desktop">
        <source>Show Desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message id="kpx_key_func_snip_tool">
        <source>Snip Tool</source>
        <translation>Outil Capture</translation>
    </message>
    <message id="kpx_key_func_speed_down">
        <source>Speed Down</source>
        <translation>Vitesse −</translation>
    </message>
    <message id="kpx_key_func_speed_up">
        <source>Speed Up</source>
        <translation>Vitesse +</translation>
    </message>
    <message id="kpx_key_func_start_links">
        <source>Start Links</source>
        <translation>Liens de démarrage</translation>
    </message>
    <message id="kpx_key_func_start_menu">
        <source>Start Menu</source>
        <translation>Menu Démarrer</translation>
    </message>
    <message id="kpx_key_func_switch_windows">
        <source>Switch Windows</source>
        <translation>Changer de fenêtre</translation>
    </message>
    <message id="kpx_key_func_task_manager">
        <source>Task Manager</source>
        <translation>Gestionnaire des tâches</translation>
    </message>
    <message id="kpx_key_func_task_view">
        <source>Task View</source>
        <translation>Affichage des tâches</translation>
    </message>
    <message id="kpx_key_func_undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="kpx_key_func_win_lock">
        <source>Win Lock</source>
        <translation>Verrouillage Win</translation>
    </message>
    <message id="kpx_key_funcs_card_title">
        <source>Key Functions</source>
        <translation>Fonctions des touches</translation>
    </message>
    <message id="kpx_key_multi_select_count_suffix">
        <source>Keys</source>
        <translation>touches</translation>
    </message>
    <message id="kpx_macro_add">
        <source>+</source>
        <translation>+</translation>
    </message>
    <message id="kpx_macro_editor_delay">
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message id="kpx_macro_editor_delay_custom">
        <source>Custom (ms)</source>
        <translation>Personnalisé (ms)</translation>
    </message>
    <message id="kpx_macro_editor_delay_ms">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="kpx_macro_editor_exit">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="kpx_macro_editor_name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="kpx_macro_editor_name_placeholder">
        <source>Macro name</source>
        <translation>Nom de la macro</translation>
    </message>
    <message id="kpx_macro_editor_record">
        <source>Record</source>
        <translation>Enregistrer les touches</translation>
    </message>
    <message id="kpx_macro_editor_record_hint">
        <source>Press Record, type the keys of the macro, then press Stop or Save.</source>
        <translation>Appuyez sur Enregistrer les touches, tapez les touches de la macro, puis sur Arrêter ou Enregistrer.</translation>
    </message>
    <message id="kpx_macro_editor_save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="kpx_macro_editor_steps">
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message id="kpx_macro_editor_stop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="kpx_macro_editor_title">
        <source>Macro Editor</source>
        <translation>Éditeur de macros</translation>
    </message>
    <message id="kpx_macro_editor_type">
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_1">
        <source>This macro has been modified but not saved. Exiting will discard all the modified contents.</source>
        <translation>Cette macro a été modifiée mais pas enregistrée. Quitter annulera toutes les modifications.</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_2">
        <source>This macro has not been saved. Exiting the editor will discard this macro.</source>
        <translation>Cette macro n’a pas été enregistrée. Quitter l’éditeur la supprimera.</translation>
    </message>
    <message id="kpx_macro_recorder_stop_hint">
        <source>Hold Esc to stop recording</source>
        <translation>Maintenez Échap enfoncée pour arrêter l’enregistrement</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_down">
        <source>Key Down</source>
        <translation>Enfoncée</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_up">
        <source>Key Up</source>
        <translation>Relâchée</translation>
    </message>
    <message id="kpx_macro_save_alert_1">
        <source>This macro is incomplete. Please complete it.</source>
        <translation>Cette macro est incomplète. Veuillez la compléter.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_id">
        <source>The list of saved macros is damaged.</source>
        <translation>La liste des macros enregistrées est endommagée.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_room">
        <source>There is no room left in the settings. Please shorten the macro or delete profiles you no longer need.</source>
        <translation>Il n’y a plus de place dans les réglages. Veuillez raccourcir la macro ou supprimer les profils dont vous n’avez plus besoin.</translation>
    </message>
    <message id="kpx_macro_save_alert_title">
        <source>Macro not saved</source>
        <translation>Macro non enregistrée</translation>
    </message>
    <message id="kpx_macro_type_no_repeat">
        <source>No Repeat</source>
        <translation>Sans répétition</translation>
    </message>
    <message id="kpx_macro_type_repeat_until_pressed_again">
        <source>Repeat Until Pressed Again</source>
        <translation>Répéter jusqu’au prochain appui</translation>
    </message>
    <message id="kpx_macro_type_repeat_while_pressed">
        <source>Repeat While Pressed</source>
        <translation>Répéter tant que la touche est enfoncée</translation>
    </message>
    <message id="kpx_switch_clear_selection">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="kpx_switch_distance_alert">
        <source>Invalid Value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message id="kpx_switch_distance_caption">
        <source>Actuation point</source>
        <translation>Point d’activation</translation>
    </message>
    <message id="kpx_switch_distance_mixed">
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message id="kpx_switch_distance_range">
        <source>%1 – %2 mm</source>
        <translation>%1 – %2 mm</translation>
    </message>
    <message id="kpx_switch_distance_unit">
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message id="kpx_switch_edit_keystrokes">
        <source>Edit Keystroke</source>
        <translation>Modifier la frappe</translation>
    </message>
    <message id="kpx_switch_kds_card_title">
        <source>Dynamic Keystroke</source>
        <translation>Frappe dynamique</translation>
    </message>
    <message id="kpx_switch_kds_deep">
        <source>Deep</source>
        <translation>Profond</translation>
    </message>
    <message id="kpx_switch_kds_full_press">
        <source>Full Press</source>
        <translation>Appui complet</translation>
    </message>
    <message id="kpx_switch_kds_full_release">
        <source>Full Release</source>
        <translation>Relâchement complet</translation>
    </message>
    <message id="kpx_switch_kds_partial_press">
        <source>Partial Press</source>
        <translation>Appui partiel</translation>
    </message>
    <message id="kpx_switch_kds_partial_release">
        <source>Partial Release</source>
        <translation>Relâchement partiel</translation>
    </message>
    <message id="kpx_switch_kds_shallow">
        <source>Shallow</source>
        <translation>Superficiel</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap">
        <source>Rapid Tap</source>
        <translation>Rapid Tap</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap_desc">
        <source>Switching between the two keys releases the other one at once.</source>
        <translation>Passer d’une touche à l’autre relâche aussitôt la première.</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap">
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap_desc">
        <source>Of the two keys held at once, the last pressed wins.</source>
        <translation>De deux touches maintenues à la fois, la dernière pressée l’emporte.</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_continuous">
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_mixed">
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity">
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity_alert">
        <source>Invalid Value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message id="kpx_switch_select_all">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="kpx_switch_sensitivity_mixed">
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
</context>
</TS>
