<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="mtb_func_backward">
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message id="mtb_func_browser_back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="mtb_func_browser_forward">
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message id="mtb_func_browser_home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="mtb_func_browser_refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="mtb_func_browser_search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="mtb_func_browser_stop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="mtb_func_category_browser">
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message id="mtb_func_category_custom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="mtb_func_category_dpi">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mtb_func_category_media">
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message id="mtb_func_category_mouse">
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message id="mtb_func_category_quick_launch">
        <source>Quick Launch</source>
        <translation>Lancement rapide</translation>
    </message>
    <message id="mtb_func_category_system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="mtb_func_custom">
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message id="mtb_func_disabled_button">
        <source>Disable Button</source>
        <translation>Désactiver le bouton</translation>
    </message>
    <message id="mtb_func_double_click">
        <source>Double Click</source>
        <translation>Double-clic</translation>
    </message>
    <message id="mtb_func_dpi_cycle">
        <source>DPI Cycle</source>
        <translation>Cycle DPI</translation>
    </message>
    <message id="mtb_func_dpi_down">
        <source>DPI Down</source>
        <translation>Réduire le DPI</translation>
    </message>
    <message id="mtb_func_dpi_shift">
        <source>DPI Shift</source>
        <translation>Décalage DPI</translation>
    </message>
    <message id="mtb_func_dpi_up">
        <source>DPI Up</source>
        <translation>Augmenter le DPI</translation>
    </message>
    <message id="mtb_func_forward">
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message id="mtb_func_left_click">
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message id="mtb_func_media_mute">
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message id="mtb_func_media_next_track">
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message id="mtb_func_media_playpause">
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message id="mtb_func_media_previoustrack">
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message id="mtb_func_media_volumedown">
        <source>Volume Down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message id="mtb_func_media_volumeup">
        <source>Volume Up</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message id="mtb_func_mid_click">
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message id="mtb_func_quick_launch_calculator">
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message id="mtb_func_quick_launch_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="mtb_func_quick_launch_file_explorer">
        <source>File Explorer</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message id="mtb_func_quick_launch_settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="mtb_func_rapid_clicker">
        <source>Rapid Click</source>
        <translation>Clic rapide</translation>
    </message>
    <message id="mtb_func_right_click">
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message id="mtb_func_scroll_down">
        <source>Scroll Down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message id="mtb_func_scroll_up">
        <source>Scroll Up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message id="mtb_func_sys_accessibilitySettings">
        <source>Accessibility Settings</source>
        <translation>Paramètres d’accessibilité</translation>
    </message>
    <message id="mtb_func_sys_castMenu">
        <source>Cast Menu</source>
        <translation>Menu de diffusion</translation>
    </message>
    <message id="mtb_func_sys_closeWindow">
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message id="mtb_func_sys_gameBar">
        <source>Game Bar</source>
        <translation>Barre de jeu</translation>
    </message>
    <message id="mtb_func_sys_lockPC">
        <source>Lock PC</source>
        <translation>Verrouiller le PC</translation>
    </message>
    <message id="mtb_func_sys_magnifier">
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message id="mtb_func_sys_runCommand">
        <source>Run Command</source>
        <translation>Exécuter une commande</translation>
    </message>
    <message id="mtb_func_sys_screenRecord">
        <source>Screen Record</source>
        <translation>Enregistrement d’écran</translation>
    </message>
    <message id="mtb_func_sys_screenshot">
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message id="mtb_func_sys_show_desktop">
        <source>Show Desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message id="mtb_func_sys_snipTool">
        <source>Snip Tool</source>
        <translation>Outil Capture</translation>
    </message>
    <message id="mtb_func_sys_startLinks">
        <source>Start Links</source>
        <translation>Liens de démarrage</translation>
    </message>
    <message id="mtb_func_sys_switchWindows">
        <source>Switch Windows</source>
        <translation>Changer de fenêtre</translation>
    </message>
    <message id="mtb_func_sys_taskView">
        <source>Task View</source>
        <translation>Affichage des tâches</translation>
    </message>
    <message id="mtb_light_brightness_title">
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message id="mtb_light_color_title">
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message id="mtb_light_control_card_title">
        <source>Light Controls</source>
        <translation>Éclairage</translation>
    </message>
    <message id="mtb_light_control_mode_color_breathe">
        <source>Color Breathe</source>
        <translation>Couleur respirante</translation>
    </message>
    <message id="mtb_light_control_mode_color_rotation">
        <source>Color Rotation</source>
        <translation>Rotation des couleurs</translation>
    </message>
    <message id="mtb_light_control_mode_color_rotation_breathe">
        <source>Color Rotation Breathe</source>
        <translation>Rotation des couleurs respirante</translation>
    </message>
    <message id="mtb_light_control_mode_dpi_breathe">
        <source>Dpi Breathe</source>
        <translation>Respiration DPI</translation>
    </message>
    <message id="mtb_light_control_mode_dpi_color">
        <source>DPI Color</source>
        <translation>Couleur DPI</translation>
    </message>
    <message id="mtb_light_control_mode_off">
        <source>Off</source>
        <translation>Éteint</translation>
    </message>
    <message id="mtb_light_control_mode_solid_color">
        <source>Solid Color</source>
        <translation>Couleur unie</translation>
    </message>
    <message id="mtb_light_dpi_colors_title">
        <source>DPI Colors</source>
        <translation>Couleurs DPI</translation>
    </message>
    <message id="mtb_light_high_dpi">
        <source>High DPI</source>
        <translation>DPI haut</translation>
    </message>
    <message id="mtb_light_low_dpi">
        <source>Low DPI</source>
        <translation>DPI bas</translation>
    </message>
    <message id="mtb_light_reset">
        <source>Reset light settings</source>
        <translation>Réinitialiser l’éclairage</translation>
    </message>
    <message id="mtb_light_speed_title">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="mtb_reset_btn_alert">
        <source>The functions of all the buttons will be reset.</source>
        <translation>Les fonctions de tous les boutons seront réinitialisées.</translation>
    </message>
    <message id="mtb_reset_btn_confirm">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
</TS>
