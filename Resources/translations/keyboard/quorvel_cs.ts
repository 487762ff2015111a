<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="kb_actuation_card_header_title">
        <source>Select key(s) to apply a feature, or click for more infomation:</source>
        <translation>Vyberte klávesy pro použití funkce, nebo klikněte pro více informací:</translation>
    </message>
    <message id="kb_actuation_feature_card_title">
        <source>Switch Settings</source>
        <translation>Nastavení spínačů</translation>
    </message>
    <message id="kb_actuation_point_desc">
        <source>Actuation distance lets you change how far a key must be pressed to activate it. 

Use a small actuation distance for hair-trigger inputs, or a large one to make a key isn’t easy to accidentally press</source>
        <translation>Aktivační vzdálenost určuje, jak hluboko je třeba klávesu stisknout, aby se aktivovala.

Malá vzdálenost dává bleskovou odezvu, velká brání náhodnému stisku.</translation>
    </message>
    <message id="kb_actuation_point_title">
        <source>Actuation Distance</source>
        <translation>Aktivační vzdálenost</translation>
    </message>
    <message id="kb_dynamic_keystroke_desc">
        <source>Dynamic keystroke lets you trigger multiple actions in a single keypress. </source>
        <translation>Dynamický stisk umožňuje spustit několik akcí jediným stiskem klávesy.</translation>
    </message>
    <message id="kb_dynamic_keystroke_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamický stisk</translation>
    </message>
    <message id="kb_multikey_interactions_desc">
        <source>Multi-key interactions lets you optimize key selection when pressing two keys quickly. Select any two keys to apply</source>
        <translation>Interakce více kláves optimalizují výběr při rychlém stisku dvou kláves. Vyberte libovolné dvě klávesy.</translation>
    </message>
    <message id="kb_multikey_interactions_title">
        <source>Multi-Key Interactions</source>
        <translation>Interakce více kláves</translation>
    </message>
    <message id="kb_rapid_trigger_desc">
        <source>Rapid trigger takes place after the key's actuation point is reached. The set sensitivity determines how far you will need to release the key to reset, and press to reach actuation.</source>
        <translation>Rapid Trigger působí po dosažení aktivačního bodu klávesy. Nastavená citlivost určuje, o kolik je třeba klávesu uvolnit pro reset a stisknout pro opětovnou aktivaci.</translation>
    </message>
    <message id="kb_rapid_trigger_title">
        <source>Rapid Trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message id="kpx_key_func_brightness_down">
        <source>Brightness Down</source>
        <translation>Snížit jas</translation>
    </message>
    <message id="kpx_key_func_brightness_up">
        <source>Brightness Up</source>
        <translation>Zvýšit jas</translation>
    </message>
    <message id="kpx_key_func_browser_back">
        <source>Browser Back</source>
        <translation>Prohlížeč zpět</translation>
    </message>
    <message id="kpx_key_func_browser_forward">
        <source>Browser Forward</source>
        <translation>Prohlížeč vpřed</translation>
    </message>
    <message id="kpx_key_func_browser_home">
        <source>Browser Home</source>
        <translation>Domovská stránka</translation>
    </message>
    <message id="kpx_key_func_browser_refresh">
        <source>Browser Refresh</source>
        <translation>Obnovit stránku</translation>
    </message>
    <message id="kpx_key_func_browser_search">
        <source>Browser Search</source>
        <translation>Hledat v prohlížeči</translation>
    </message>
    <message id="kpx_key_func_browser_stop">
        <source>Browser Stop</source>
        <translation>Zastavit načítání</translation>
    </message>
    <message id="kpx_key_func_calculator">
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message id="kpx_key_func_cast_menu">
        <source>Cast Menu</source>
        <translation>Nabídka přenosu</translation>
    </message>
    <message id="kpx_key_func_close_window">
        <source>Close Window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message id="kpx_key_func_copy">
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message id="kpx_key_func_cut">
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message id="kpx_key_func_disable_button">
        <source>Disable Button</source>
        <translation>Vypnout klávesu</translation>
    </message>
    <message id="kpx_key_func_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="kpx_key_func_find">
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message id="kpx_key_func_game_bar">
        <source>Game Bar</source>
        <translation>Herní panel</translation>
    </message>
    <message id="kpx_key_func_group_browser">
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message id="kpx_key_func_group_input">
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message id="kpx_key_func_group_lighting">
        <source>Lighting</source>
        <translation>Podsvícení</translation>
    </message>
    <message id="kpx_key_func_group_macros">
        <source>Macros</source>
        <translation>Makra</translation>
    </message>
    <message id="kpx_key_func_group_media">
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message id="kpx_key_func_group_quickLaunch">
        <source>Quick Launch</source>
        <translation>Rychlé spuštění</translation>
    </message>
    <message id="kpx_key_func_group_shortcuts">
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message id="kpx_key_func_group_system">
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message id="kpx_key_func_left_click">
        <source>Left Click</source>
        <translation>Levé kliknutí</translation>
    </message>
    <message id="kpx_key_func_lock_pc">
        <source>Lock PC</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message id="kpx_key_func_magnifier">
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message id="kpx_key_func_media_mute">
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message id="kpx_key_func_media_next_track">
        <source>Next Track</source>
        <translation>Další skladba</translation>
    </message>
    <message id="kpx_key_func_media_play">
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message id="kpx_key_func_media_previous_track">
        <source>Previous Track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message id="kpx_key_func_media_vol_down">
        <source>Volume Down</source>
        <translation>Zeslabit</translation>
    </message>
    <message id="kpx_key_func_media_vol_up">
        <source>Volume Up</source>
        <translation>Zesílit</translation>
    </message>
    <message id="kpx_key_func_middle_click">
        <source>Middle Click</source>
        <translation>Prostřední kliknutí</translation>
    </message>
    <message id="kpx_key_func_nextLighting_mode">
        <source>Next Lighting Mode</source>
        <translation>Další režim podsvícení</translation>
    </message>
    <message id="kpx_key_func_paste">
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message id="kpx_key_func_pc">
        <source>PC</source>
        <translation>Počítač</translation>
    </message>
    <message id="kpx_key_func_previous_lighting_mode">
        <source>Previous Lighting Mode</source>
        <translation>Předchozí režim podsvícení</translation>
    </message>
    <message id="kpx_key_func_print">
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message id="kpx_key_func_redo">
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message id="kpx_key_func_repid_click">
        <source>Repid Click</source>
        <translation>Rychlé klikání</translation>
    </message>
    <message id="kpx_key_func_right_click">
        <source>Right Click</source>
        <translation>Pravé kliknutí</translation>
    </message>
    <message id="kpx_key_func_run_command">
        <source>Run Command</source>
        <translation>Spustit příkaz</translation>
    </message>
    <message id="kpx_key_func_save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="kpx_key_func_screen_record">
        <source>Screen Record</source>
        <translation>Záznam obrazovky</translation>
    </message>
    <message id="kpx_key_func_screenshot">
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message id="kpx_key_func_select_all">
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message id="kpx_key_func_settings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="kpx_key_func_show_desktop">
        <source>Show Desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message id="kpx_key_func_snip_tool">
        <source>Snip Tool</source>
        <translation>Výstřižky</translation>
    </message>
    <message id="kpx_key_func_speed_down">
        <source>Speed Down</source>
        <translation>Pomaleji</translation>
    </message>
    <message id="kpx_key_func_speed_up">
        <source>Speed Up</source>
        <translation>Rychleji</translation>
    </message>
    <message id="kpx_key_func_start_links">
        <source>Start Links</source>
        <translation>Úvodní odkazy</translation>
    </message>
    <message id="kpx_key_func_start_menu">
        <source>Start Menu</source>
        <translation>Nabídka Start</translation>
    </message>
    <message id="kpx_key_func_switch_windows">
        <source>Switch Windows</source>
        <translation>Přepnout okna</translation>
    </message>
    <message id="kpx_key_func_task_manager">
        <source>Task Manager</source>
        <translation>Správce úloh</translation>
    </message>
    <message id="kpx_key_func_task_view">
        <source>Task View</source>
        <translation>Zobrazení úloh</translation>
    </message>
    <message id="kpx_key_func_undo">
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message id="kpx_key_func_win_lock">
        <source>Win Lock</source>
        <translation>Zámek Win</translation>
    </message>
    <message id="kpx_key_funcs_card_title">
        <source>Key Functions</source>
        <translation>Funkce kláves</translation>
    </message>
    <message id="kpx_key_multi_select_count_suffix">
        <source>Keys</source>
        <translation>kláves</translation>
    </message>
    <message id="kpx_macro_add">
        <source>+</source>
        <translation>+</translation>
    </message>
    <message id="kpx_macro_editor_delay">
        <source>Delay</source>
        <translation>Prodleva</translation>
    </message>
    <message id="kpx_macro_editor_delay_custom">
        <source>Custom (ms)</source>
        <translation>Vlastní (ms)</translation>
    </message>
    <message id="kpx_macro_editor_delay_ms">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="kpx_macro_editor_exit">
        <source>Exit</source>
        <translation>Zavřít</translation>
    </message>
    <message id="kpx_macro_editor_name">
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message id="kpx_macro_editor_name_placeholder">
        <source>Macro name</source>
        <translation>Název makra</translation>
    </message>
    <message id="kpx_macro_editor_record">
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message id="kpx_macro_editor_record_hint">
        <source>Press Record, type the keys of the macro, then press Stop or Save.</source>
        <translation>Stiskněte Nahrát, zadejte klávesy makra a pak stiskněte Zastavit nebo Uložit.</translation>
    </message>
    <message id="kpx_macro_editor_save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="kpx_macro_editor_steps">
        <source>Steps</source>
        <translation>Kroky</translation>
    </message>
    <message id="kpx_macro_editor_stop">
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message id="kpx_macro_editor_title">
        <source>Macro Editor</source>
        <translation>Editor maker</translation>
    </message>
    <message id="kpx_macro_editor_type">
        <source>Repeat</source>
        <translation>Opakování</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_1">
        <source>This macro has been modified but not saved. Exiting will discard all the modified contents.</source>
        <translation>Toto makro bylo změněno, ale neuloženo. Zavřením se všechny změny zahodí.</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_2">
        <source>This macro has not been saved. Exiting the editor will discard this macro.</source>
        <translation>Toto makro nebylo uloženo. Zavřením editoru se makro zahodí.</translation>
    </message>
    <message id="kpx_macro_recorder_stop_hint">
        <source>Hold Esc to stop recording</source>
        <translation>Podržením klávesy Esc nahrávání zastavíte</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_down">
        <source>Key Down</source>
        <translation>Stisknuto</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_up">
        <source>Key Up</source>
        <translation>Uvolněno</translation>
    </message>
    <message id="kpx_macro_save_alert_1">
        <source>This macro is incomplete. Please complete it.</source>
        <translation>Toto makro není úplné. Doplňte ho, prosím.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_id">
        <source>The list of saved macros is damaged.</source>
        <translation>Seznam uložených maker je poškozený.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_room">
        <source>There is no room left in the settings. Please shorten the macro or delete profiles you no longer need.</source>
        <translation>V nastavení už není místo. Zkraťte prosím makro nebo odstraňte profily, které už nepotřebujete.</translation>
    </message>
    <message id="kpx_macro_save_alert_title">
        <source>Macro not saved</source>
        <translation>Makro nebylo uloženo</translation>
    </message>
    <message id="kpx_macro_type_no_repeat">
        <source>No Repeat</source>
        <translation>Bez opakování</translation>
    </message>
    <message id="kpx_macro_type_repeat_until_pressed_again">
        <source>Repeat Until Pressed Again</source>
        <translation>Opakovat do dalšího stisku</translation>
    </message>
    <message id="kpx_macro_type_repeat_while_pressed">
        <source>Repeat While Pressed</source>
        <translation>Opakovat při držení</translation>
    </message>
    <message id="kpx_switch_clear_selection">
        <source>Clear</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message id="kpx_switch_distance_alert">
        <source>Invalid Value</source>
        <translation>Neplatná hodnota</translation>
    </message>
    <message id="kpx_switch_distance_caption">
        <source>Actuation point</source>
        <translation>Bod aktivace</translation>
    </message>
    <message id="kpx_switch_distance_mixed">
        <source>Mixed</source>
        <translation>Smíšené</translation>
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
        <translation>Upravit stisk</translation>
    </message>
    <message id="kpx_switch_kds_card_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamický stisk</translation>
    </message>
    <message id="kpx_switch_kds_deep">
        <source>Deep</source>
        <translation>Hluboko</translation>
    </message>
    <message id="kpx_switch_kds_full_press">
        <source>Full Press</source>
        <translation>Úplný stisk</translation>
    </message>
    <message id="kpx_switch_kds_full_release">
        <source>Full Release</source>
        <translation>Úplné uvolnění</translation>
    </message>
    <message id="kpx_switch_kds_partial_press">
        <source>Partial Press</source>
        <translation>Částečný stisk</translation>
    </message>
    <message id="kpx_switch_kds_partial_release">
        <source>Partial Release</source>
        <translation>Částečné uvolnění</translation>
    </message>
    <message id="kpx_switch_kds_shallow">
        <source>Shallow</source>
        <translation>Mělce</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap">
        <source>Rapid Tap</source>
        <translation>Rapid Tap</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap_desc">
        <source>Switching between the two keys releases the other one at once.</source>
        <translation>Přepnutí mezi oběma klávesami okamžitě uvolní tu druhou.</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap">
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap_desc">
        <source>Of the two keys held at once, the last pressed wins.</source>
        <translation>Ze dvou současně držených kláves vyhrává naposledy stisknutá.</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_continuous">
        <source>Continuous</source>
        <translation>Nepřetržitý</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_mixed">
        <source>Mixed</source>
        <translation>Smíšené</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity">
        <source>Sensitivity</source>
        <translation>Citlivost</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity_alert">
        <source>Invalid Value</source>
        <translation>Neplatná hodnota</translation>
    </message>
    <message id="kpx_switch_select_all">
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message id="kpx_switch_sensitivity_mixed">
        <source>Mixed</source>
        <translation>Smíšené</translation>
    </message>
</context>
</TS>
