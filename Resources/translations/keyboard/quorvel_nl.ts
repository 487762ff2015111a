<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="kb_actuation_card_header_title">
        <source>Select key(s) to apply a feature, or click for more infomation:</source>
        <translation>Selecteer toets(en) voor een functie, of klik voor meer informatie:</translation>
    </message>
    <message id="kb_actuation_feature_card_title">
        <source>Switch Settings</source>
        <translation>Schakelaarinstellingen</translation>
    </message>
    <message id="kb_actuation_point_desc">
        <source>Actuation distance lets you change how far a key must be pressed to activate it. 

Use a small actuation distance for hair-trigger inputs, or a large one to make a key isn’t easy to accidentally press</source>
        <translation>Met de activeringsafstand bepaalt u hoe ver een toets ingedrukt moet worden om te activeren.

Kies een kleine afstand voor supersnelle invoer, of een grote zodat een toets niet per ongeluk wordt ingedrukt.</translation>
    </message>
    <message id="kb_actuation_point_title">
        <source>Actuation Distance</source>
        <translation>Activeringsafstand</translation>
    </message>
    <message id="kb_dynamic_keystroke_desc">
        <source>Dynamic keystroke lets you trigger multiple actions in a single keypress. </source>
        <translation>Met een dynamische toetsaanslag start u meerdere acties met één druk op een toets.</translation>
    </message>
    <message id="kb_dynamic_keystroke_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamische toetsaanslag</translation>
    </message>
    <message id="kb_multikey_interactions_desc">
        <source>Multi-key interactions lets you optimize key selection when pressing two keys quickly. Select any two keys to apply</source>
        <translation>Interacties tussen toetsen optimaliseren de keuze als u snel twee toetsen indrukt. Selecteer twee willekeurige toetsen.</translation>
    </message>
    <message id="kb_multikey_interactions_title">
        <source>Multi-Key Interactions</source>
        <translation>Interacties tussen toetsen</translation>
    </message>
    <message id="kb_rapid_trigger_desc">
        <source>Rapid trigger takes place after the key's actuation point is reached. The set sensitivity determines how far you will need to release the key to reset, and press to reach actuation.</source>
        <translation>Rapid Trigger werkt zodra het activeringspunt van de toets is bereikt. De gevoeligheid bepaalt hoe ver u de toets moet loslaten om te resetten en moet indrukken om opnieuw te activeren.</translation>
    </message>
    <message id="kb_rapid_trigger_title">
        <source>Rapid Trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message id="kpx_key_func_brightness_down">
        <source>Brightness Down</source>
        <translation>Donkerder</translation>
    </message>
    <message id="kpx_key_func_brightness_up">
        <source>Brightness Up</source>
        <translation>Helderder</translation>
    </message>
    <message id="kpx_key_func_browser_back">
        <source>Browser Back</source>
        <translation>Browser terug</translation>
    </message>
    <message id="kpx_key_func_browser_forward">
        <source>Browser Forward</source>
        <translation>Browser vooruit</translation>
    </message>
    <message id="kpx_key_func_browser_home">
        <source>Browser Home</source>
        <translation>Browser-startpagina</translation>
    </message>
    <message id="kpx_key_func_browser_refresh">
        <source>Browser Refresh</source>
        <translation>Browser vernieuwen</translation>
    </message>
    <message id="kpx_key_func_browser_search">
        <source>Browser Search</source>
        <translation>Browser zoeken</translation>
    </message>
    <message id="kpx_key_func_browser_stop">
        <source>Browser Stop</source>
        <translation>Browser stoppen</translation>
    </message>
    <message id="kpx_key_func_calculator">
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message id="kpx_key_func_cast_menu">
        <source>Cast Menu</source>
        <translation>Castmenu</translation>
    </message>
    <message id="kpx_key_func_close_window">
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message id="kpx_key_func_copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="kpx_key_func_cut">
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message id="kpx_key_func_disable_button">
        <source>Disable Button</source>
        <translation>Toets uitschakelen</translation>
    </message>
    <message id="kpx_key_func_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="kpx_key_func_find">
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message id="kpx_key_func_game_bar">
        <source>Game Bar</source>
        <translation>Gamebalk</translation>
    </message>
    <message id="kpx_key_func_group_browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="kpx_key_func_group_input">
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message id="kpx_key_func_group_lighting">
        <source>Lighting</source>
        <translation>Verlichting</translation>
    </message>
    <message id="kpx_key_func_group_macros">
        <source>Macros</source>
        <translation>Macro’s</translation>
    </message>
    <message id="kpx_key_func_group_media">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="kpx_key_func_group_quickLaunch">
        <source>Quick Launch</source>
        <translation>Snel starten</translation>
    </message>
    <message id="kpx_key_func_group_shortcuts">
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message id="kpx_key_func_group_system">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="kpx_key_func_left_click">
        <source>Left Click</source>
        <translation>Linkerklik</translation>
    </message>
    <message id="kpx_key_func_lock_pc">
        <source>Lock PC</source>
        <translation>Pc vergrendelen</translation>
    </message>
    <message id="kpx_key_func_magnifier">
        <source>Magnifier</source>
        <translation>Vergrootglas</translation>
    </message>
    <message id="kpx_key_func_media_mute">
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message id="kpx_key_func_media_next_track">
        <source>Next Track</source>
        <translation>Volgend nummer</translation>
    </message>
    <message id="kpx_key_func_media_play">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="kpx_key_func_media_previous_track">
        <source>Previous Track</source>
        <translation>Vorig nummer</translation>
    </message>
    <message id="kpx_key_func_media_vol_down">
        <source>Volume Down</source>
        <translation>Volume omlaag</translation>
    </message>
    <message id="kpx_key_func_media_vol_up">
        <source>Volume Up</source>
        <translation>Volume omhoog</translation>
    </message>
    <message id="kpx_key_func_middle_click">
        <source>Middle Click</source>
        <translation>Middelklik</translation>
    </message>
    <message id="kpx_key_func_nextLighting_mode">
        <source>Next Lighting Mode</source>
        <translation>Volgende lichtmodus</translation>
    </message>
    <message id="kpx_key_func_paste">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="kpx_key_func_pc">
        <source>PC</source>
        <translation>Pc</translation>
    </message>
    <message id="kpx_key_func_previous_lighting_mode">
        <source>Previous Lighting Mode</source>
        <translation>Vorige lichtmodus</translation>
    </message>
    <message id="kpx_key_func_print">
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message id="kpx_key_func_redo">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="kpx_key_func_repid_click">
        <source>Repid Click</source>
        <translation>Snelklik</translation>
    </message>
    <message id="kpx_key_func_right_click">
        <source>Right Click</source>
        <translation>Rechterklik</translation>
    </message>
    <message id="kpx_key_func_run_command">
        <source>Run Command</source>
        <translation>Opdracht uitvoeren</translation>
    </message>
    <message id="kpx_key_func_save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="kpx_key_func_screen_record">
        <source>Screen Record</source>
        <translation>Schermopname</translation>
    </message>
    <message id="kpx_key_func_screenshot">
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message id="kpx_key_func_select_all">
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="kpx_key_func_settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="kpx_key_func_show_desktop">
        <source>Show Desktop</source>
        <translation>Bureaublad weergeven</translation>
    </message>
    <message id="kpx_key_func_snip_tool">
        <source>Snip Tool</source>
        <translation>Knipprogramma</translation>
    </message>
    <message id="kpx_key_func_speed_down">
        <source>Speed Down</source>
        <translation>Langzamer</translation>
    </message>
    <message id="kpx_key_func_speed_up">
        <source>Speed Up</source>
        <translation>Sneller</translation>
    </message>
    <message id="kpx_key_func_start_links">
        <source>Start Links</source>
        <translation>Startkoppelingen</translation>
    </message>
    <message id="kpx_key_func_start_menu">
        <source>Start Menu</source>
        <translation>Startmenu</translation>
    </message>
    <message id="kpx_key_func_switch_windows">
        <source>Switch Windows</source>
        <translation>Van venster wisselen</translation>
    </message>
    <message id="kpx_key_func_task_manager">
        <source>Task Manager</source>
        <translation>Taakbeheer</translation>
    </message>
    <message id="kpx_key_func_task_view">
        <source>Task View</source>
        <translation>Taakweergave</translation>
    </message>
    <message id="kpx_key_func_undo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="kpx_key_func_win_lock">
        <source>Win Lock</source>
        <translation>Win-vergrendeling</translation>
    </message>
    <message id="kpx_key_funcs_card_title">
        <source>Key Functions</source>
        <translation>Toetsfuncties</translation>
    </message>
    <message id="kpx_key_multi_select_count_suffix">
        <source>Keys</source>
        <translation>toetsen</translation>
    </message>
    <message id="kpx_macro_add">
        <source>+</source>
        <translation>+</translation>
    </message>
    <message id="kpx_macro_editor_delay">
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message id="kpx_macro_editor_delay_custom">
        <source>Custom (ms)</source>
        <translation>Aangepast (ms)</translation>
    </message>
    <message id="kpx_macro_editor_delay_ms">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="kpx_macro_editor_exit">
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message id="kpx_macro_editor_name">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="kpx_macro_editor_name_placeholder">
        <source>Macro name</source>
        <translation>Macronaam</translation>
    </message>
    <message id="kpx_macro_editor_record">
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message id="kpx_macro_editor_record_hint">
        <source>Press Record, type the keys of the macro, then press Stop or Save.</source>
        <translation>Druk op Opnemen, typ de toetsen van de macro en druk dan op Stop of Opslaan.</translation>
    </message>
    <message id="kpx_macro_editor_save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="kpx_macro_editor_steps">
        <source>Steps</source>
        <translation>Stappen</translation>
    </message>
    <message id="kpx_macro_editor_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="kpx_macro_editor_title">
        <source>Macro Editor</source>
        <translation>Macro-editor</translation>
    </message>
    <message id="kpx_macro_editor_type">
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_1">
        <source>This macro has been modified but not saved. Exiting will discard all the modified contents.</source>
        <translation>Deze macro is gewijzigd maar niet opgeslagen. Bij sluiten gaan alle wijzigingen verloren.</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_2">
        <source>This macro has not been saved. Exiting the editor will discard this macro.</source>
        <translation>Deze macro is niet opgeslagen. Bij sluiten van de editor wordt hij verwijderd.</translation>
    </message>
    <message id="kpx_macro_recorder_stop_hint">
        <source>Hold Esc to stop recording</source>
        <translation>Houd Esc ingedrukt om de opname te stoppen</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_down">
        <source>Key Down</source>
        <translation>Ingedrukt</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_up">
        <source>Key Up</source>
        <translation>Losgelaten</translation>
    </message>
    <message id="kpx_macro_save_alert_1">
        <source>This macro is incomplete. Please complete it.</source>
        <translation>Deze macro is onvolledig. Vul hem aan.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_id">
        <source>The list of saved macros is damaged.</source>
        <translation>De lijst met opgeslagen macro’s is beschadigd.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_room">
        <source>There is no room left in the settings. Please shorten the macro or delete profiles you no longer need.</source>
        <translation>Er is in de instellingen geen ruimte meer. Maak de macro korter of verwijder profielen die u niet meer nodig hebt.</translation>
    </message>
    <message id="kpx_macro_save_alert_title">
        <source>Macro not saved</source>
        <translation>Macro niet opgeslagen</translation>
    </message>
    <message id="kpx_macro_type_no_repeat">
        <source>No Repeat</source>
        <translation>Niet herhalen</translation>
    </message>
    <message id="kpx_macro_type_repeat_until_pressed_again">
        <source>Repeat Until Pressed Again</source>
        <translation>Herhalen tot opnieuw ingedrukt</translation>
    </message>
    <message id="kpx_macro_type_repeat_while_pressed">
        <source>Repeat While Pressed</source>
        <translation>Herhalen zolang ingedrukt</translation>
    </message>
    <message id="kpx_switch_clear_selection">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="kpx_switch_distance_alert">
        <source>Invalid Value</source>
        <translation>Ongeldige waarde</translation>
    </message>
    <message id="kpx_switch_distance_caption">
        <source>Actuation point</source>
        <translation>Activeringspunt</translation>
    </message>
    <message id="kpx_switch_distance_mixed">
        <source>Mixed</source>
        <translation>Gemengd</translation>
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
        <translation>Toetsaanslag bewerken</translation>
    </message>
    <message id="kpx_switch_kds_card_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamische toetsaanslag</translation>
    </message>
    <message id="kpx_switch_kds_deep">
        <source>Deep</source>
        <translation>Diep</translation>
    </message>
    <message id="kpx_switch_kds_full_press">
        <source>Full Press</source>
        <translation>Volledig ingedrukt</translation>
    </message>
    <message id="kpx_switch_kds_full_release">
        <source>Full Release</source>
        <translation>Volledig losgelaten</translation>
    </message>
    <message id="kpx_switch_kds_partial_press">
        <source>Partial Press</source>
        <translation>Half ingedrukt</translation>
    </message>
    <message id="kpx_switch_kds_partial_release">
        <source>Partial Release</source>
        <translation>Half losgelaten</translation>
    </message>
    <message id="kpx_switch_kds_shallow">
        <source>Shallow</source>
        <translation>Ondiep</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap">
        <source>Rapid Tap</source>
        <translation>Rapid Tap</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap_desc">
        <source>Switching between the two keys releases the other one at once.</source>
        <translation>Bij wisselen tussen de twee toetsen wordt de andere meteen losgelaten.</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap">
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap_desc">
        <source>Of the two keys held at once, the last pressed wins.</source>
        <translation>Van twee tegelijk ingedrukte toetsen wint de laatst ingedrukte.</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_continuous">
        <source>Continuous</source>
        <translation>Doorlopend</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_mixed">
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity">
        <source>Sensitivity</source>
        <translation>Gevoeligheid</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity_alert">
        <source>Invalid Value</source>
        <translation>Ongeldige waarde</translation>
    </message>
    <message id="kpx_switch_select_all">
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="kpx_switch_sensitivity_mixed">
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
</context>
</TS>
