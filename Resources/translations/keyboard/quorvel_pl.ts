<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="kb_actuation_card_header_title">
        <source>Select key(s) to apply a feature, or click for more infomation:</source>
        <translation>Wybierz klawisz(e), aby zastosować funkcję, lub kliknij, aby dowiedzieć się więcej:</translation>
    </message>
    <message id="kb_actuation_feature_card_title">
        <source>Switch Settings</source>
        <translation>Ustawienia przełączników</translation>
    </message>
    <message id="kb_actuation_point_desc">
        <source>Actuation distance lets you change how far a key must be pressed to activate it. 

Use a small actuation distance for hair-trigger inputs, or a large one to make a key isn’t easy to accidentally press</source>
        <translation>Odległość aktywacji określa, jak głęboko trzeba wcisnąć klawisz, aby go aktywować.

Mała odległość daje błyskawiczną reakcję, duża chroni przed przypadkowym wciśnięciem.</translation>
    </message>
    <message id="kb_actuation_point_title">
        <source>Actuation Distance</source>
        <translation>Odległość aktywacji</translation>
    </message>
    <message id="kb_dynamic_keystroke_desc">
        <source>Dynamic keystroke lets you trigger multiple actions in a single keypress. </source>
        <translation>Dynamiczne naciśnięcie pozwala wywołać kilka akcji jednym wciśnięciem klawisza.</translation>
    </message>
    <message id="kb_dynamic_keystroke_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamiczne naciśnięcie</translation>
    </message>
    <message id="kb_multikey_interactions_desc">
        <source>Multi-key interactions lets you optimize key selection when pressing two keys quickly. Select any two keys to apply</source>
        <translation>Interakcje wielu klawiszy optymalizują wybór przy szybkim wciskaniu dwóch klawiszy. Wybierz dowolne dwa klawisze.</translation>
    </message>
    <message id="kb_multikey_interactions_title">
        <source>Multi-Key Interactions</source>
        <translation>Interakcje wielu klawiszy</translation>
    </message>
    <message id="kb_rapid_trigger_desc">
        <source>Rapid trigger takes place after the key's actuation point is reached. The set sensitivity determines how far you will need to release the key to reset, and press to reach actuation.</source>
        <translation>Rapid Trigger działa po osiągnięciu punktu aktywacji klawisza. Ustawiona czułość określa, jak daleko trzeba zwolnić klawisz, aby go zresetować, i wcisnąć, aby ponownie go aktywować.</translation>
    </message>
    <message id="kb_rapid_trigger_title">
        <source>Rapid Trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message id="kpx_key_func_brightness_down">
        <source>Brightness Down</source>
        <translation>Ciemniej</translation>
    </message>
    <message id="kpx_key_func_brightness_up">
        <source>Brightness Up</source>
        <translation>Jaśniej</translation>
    </message>
    <message id="kpx_key_func_browser_back">
        <source>Browser Back</source>
        <translation>Przeglądarka: wstecz</translation>
    </message>
    <message id="kpx_key_func_browser_forward">
        <source>Browser Forward</source>
        <translation>Przeglądarka: dalej</translation>
    </message>
    <message id="kpx_key_func_browser_home">
        <source>Browser Home</source>
        <translation>Strona główna przeglądarki</translation>
    </message>
    <message id="kpx_key_func_browser_refresh">
        <source>Browser Refresh</source>
        <translation>Przeglądarka: odśwież</translation>
    </message>
    <message id="kpx_key_func_browser_search">
        <source>Browser Search</source>
        <translation>Przeglądarka: szukaj</translation>
    </message>
    <message id="kpx_key_func_browser_stop">
        <source>Browser Stop</source>
        <translation>Przeglądarka: zatrzymaj</translation>
    </message>
    <message id="kpx_key_func_calculator">
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message id="kpx_key_func_cast_menu">
        <source>Cast Menu</source>
        <translation>Menu przesyłania</translation>
    </message>
    <message id="kpx_key_func_close_window">
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message id="kpx_key_func_copy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="kpx_key_func_cut">
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message id="kpx_key_func_disable_button">
        <source>Disable Button</source>
        <translation>Wyłącz klawisz</translation>
    </message>
    <message id="kpx_key_func_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="kpx_key_func_find">
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message id="kpx_key_func_game_bar">
        <source>Game Bar</source>
        <translation>Pasek gier</translation>
    </message>
    <message id="kpx_key_func_group_browser">
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message id="kpx_key_func_group_input">
        <source>Input</source>
        <translation>Wprowadzanie</translation>
    </message>
    <message id="kpx_key_func_group_lighting">
        <source>Lighting</source>
        <translation>Podświetlenie</translation>
    </message>
    <message id="kpx_key_func_group_macros">
        <source>Macros</source>
        <translation>Makra</translation>
    </message>
    <message id="kpx_key_func_group_media">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="kpx_key_func_group_quickLaunch">
        <source>Quick Launch</source>
        <translation>Szybkie uruchamianie</translation>
    </message>
    <message id="kpx_key_func_group_shortcuts">
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message id="kpx_key_func_group_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="kpx_key_func_left_click">
        <source>Left Click</source>
        <translation>Kliknięcie lewym</translation>
    </message>
    <message id="kpx_key_func_lock_pc">
        <source>Lock PC</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message id="kpx_key_func_magnifier">
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message id="kpx_key_func_media_mute">
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message id="kpx_key_func_media_next_track">
        <source>Next Track</source>
        <translation>Następny utwór</translation>
    </message>
    <message id="kpx_key_func_media_play">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="kpx_key_func_media_previous_track">
        <source>Previous Track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message id="kpx_key_func_media_vol_down">
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message id="kpx_key_func_media_vol_up">
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message id="kpx_key_func_middle_click">
        <source>Middle Click</source>
        <translation>Kliknięcie środkowym</translation>
    </message>
    <message id="kpx_key_func_nextLighting_mode">
        <source>Next Lighting Mode</source>
        <translation>Następny tryb podświetlenia</translation>
    </message>
    <message id="kpx_key_func_paste">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="kpx_key_func_pc">
        <source>PC</source>
        <translation>Komputer</translation>
    </message>
    <message id="kpx_key_func_previous_lighting_mode">
        <source>Previous Lighting Mode</source>
        <translation>Poprzedni tryb podświetlenia</translation>
    </message>
    <message id="kpx_key_func_print">
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message id="kpx_key_func_redo">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="kpx_key_func_repid_click">
        <source>Repid Click</source>
        <translation>Szybkie klikanie</translation>
    </message>
    <message id="kpx_key_func_right_click">
        <source>Right Click</source>
        <translation>Kliknięcie prawym</translation>
    </message>
    <message id="kpx_key_func_run_command">
        <source>Run Command</source>
        <translation>Uruchom polecenie</translation>
    </message>
    <message id="kpx_key_func_save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="kpx_key_func_screen_record">
        <source>Screen Record</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message id="kpx_key_func_screenshot">
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message id="kpx_key_func_select_all">
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="kpx_key_func_settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="kpx_key_func_show_desktop">
        <source>Show Desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message id="kpx_key_func_snip_tool">
        <source>Snip Tool</source>
        <translation>Narzędzie Wycinanie</translation>
    </message>
    <message id="kpx_key_func_speed_down">
        <source>Speed Down</source>
        <translation>Wolniej</translation>
    </message>
    <message id="kpx_key_func_speed_up">
        <source>Speed Up</source>
        <translation>Szybciej</translation>
    </message>
    <message id="kpx_key_func_start_links">
        <source>Start Links</source>
        <translation>Linki startowe</translation>
    </message>
    <message id="kpx_key_func_start_menu">
        <source>Start Menu</source>
        <translation>Menu Start</translation>
    </message>
    <message id="kpx_key_func_switch_windows">
        <source>Switch Windows</source>
        <translation>Przełącz okna</translation>
    </message>
    <message id="kpx_key_func_task_manager">
        <source>Task Manager</source>
        <translation>Menedżer zadań</translation>
    </message>
    <message id="kpx_key_func_task_view">
        <source>Task View</source>
        <translation>Widok zadań</translation>
    </message>
    <message id="kpx_key_func_undo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="kpx_key_func_win_lock">
        <source>Win Lock</source>
        <translation>Blokada Win</translation>
    </message>
    <message id="kpx_key_funcs_card_title">
        <source>Key Functions</source>
        <translation>Funkcje klawiszy</translation>
    </message>
    <message id="kpx_key_multi_select_count_suffix">
        <source>Keys</source>
        <translation>klawiszy</translation>
    </message>
    <message id="kpx_macro_add">
        <source>+</source>
        <translation>+</translation>
    </message>
    <message id="kpx_macro_editor_delay">
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message id="kpx_macro_editor_delay_custom">
        <source>Custom (ms)</source>
        <translation>Własne (ms)</translation>
    </message>
    <message id="kpx_macro_editor_delay_ms">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="kpx_macro_editor_exit">
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message id="kpx_macro_editor_name">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="kpx_macro_editor_name_placeholder">
        <source>Macro name</source>
        <translation>Nazwa makra</translation>
    </message>
    <message id="kpx_macro_editor_record">
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message id="kpx_macro_editor_record_hint">
        <source>Press Record, type the keys of the macro, then press Stop or Save.</source>
        <translation>Naciśnij Nagraj, wpisz klawisze makra, a potem naciśnij Stop lub Zapisz.</translation>
    </message>
    <message id="kpx_macro_editor_save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="kpx_macro_editor_steps">
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message id="kpx_macro_editor_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="kpx_macro_editor_title">
        <source>Macro Editor</source>
        <translation>Edytor makr</translation>
    </message>
    <message id="kpx_macro_editor_type">
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_1">
        <source>This macro has been modified but not saved. Exiting will discard all the modified contents.</source>
        <translation>To makro zostało zmienione, ale nie zapisane. Zamknięcie odrzuci wszystkie zmiany.</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_2">
        <source>This macro has not been saved. Exiting the editor will discard this macro.</source>
        <translation>To makro nie zostało zapisane. Zamknięcie edytora odrzuci to makro.</translation>
    </message>
    <message id="kpx_macro_recorder_stop_hint">
        <source>Hold Esc to stop recording</source>
        <translation>Przytrzymaj Esc, aby zatrzymać nagrywanie</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_down">
        <source>Key Down</source>
        <translation>Wciśnięty</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_up">
        <source>Key Up</source>
        <translation>Zwolniony</translation>
    </message>
    <message id="kpx_macro_save_alert_1">
        <source>This macro is incomplete. Please complete it.</source>
        <translation>To makro jest niekompletne. Uzupełnij je.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_id">
        <source>The list of saved macros is damaged.</source>
        <translation>Lista zapisanych makr jest uszkodzona.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_room">
        <source>There is no room left in the settings. Please shorten the macro or delete profiles you no longer need.</source>
        <translation>W ustawieniach nie ma już miejsca. Skróć makro lub usuń profile, których już nie potrzebujesz.</translation>
    </message>
    <message id="kpx_macro_save_alert_title">
        <source>Macro not saved</source>
        <translation>Makro nie zostało zapisane</translation>
    </message>
    <message id="kpx_macro_type_no_repeat">
        <source>No Repeat</source>
        <translation>Bez powtarzania</translation>
    </message>
    <message id="kpx_macro_type_repeat_until_pressed_again">
        <source>Repeat Until Pressed Again</source>
        <translation>Powtarzaj do ponownego wciśnięcia</translation>
    </message>
    <message id="kpx_macro_type_repeat_while_pressed">
        <source>Repeat While Pressed</source>
        <translation>Powtarzaj, gdy wciśnięty</translation>
    </message>
    <message id="kpx_switch_clear_selection">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="kpx_switch_distance_alert">
        <source>Invalid Value</source>
        <translation>Nieprawidłowa wartość</translation>
    </message>
    <message id="kpx_switch_distance_caption">
        <source>Actuation point</source>
        <translation>Punkt aktywacji</translation>
    </message>
    <message id="kpx_switch_distance_mixed">
        <source>Mixed</source>
        <translation>Mieszane</translation>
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
        <translation>Edytuj naciśnięcie</translation>
    </message>
    <message id="kpx_switch_kds_card_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamiczne naciśnięcie</translation>
    </message>
    <message id="kpx_switch_kds_deep">
        <source>Deep</source>
        <translation>Głęboko</translation>
    </message>
    <message id="kpx_switch_kds_full_press">
        <source>Full Press</source>
        <translation>Pełne wciśnięcie</translation>
    </message>
    <message id="kpx_switch_kds_full_release">
        <source>Full Release</source>
        <translation>Pełne zwolnienie</translation>
    </message>
    <message id="kpx_switch_kds_partial_press">
        <source>Partial Press</source>
        <translation>Częściowe wciśnięcie</translation>
    </message>
    <message id="kpx_switch_kds_partial_release">
        <source>Partial Release</source>
        <translation>Częściowe zwolnienie</translation>
    </message>
    <message id="kpx_switch_kds_shallow">
        <source>Shallow</source>
        <translation>Płytko</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap">
        <source>Rapid Tap</source>
        <translation>Rapid Tap</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap_desc">
        <source>Switching between the two keys releases the other one at once.</source>
        <translation>Przełączenie między dwoma klawiszami od razu zwalnia drugi.</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap">
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap_desc">
        <source>Of the two keys held at once, the last pressed wins.</source>
        <translation>Z dwóch klawiszy trzymanych naraz wygrywa ostatnio wciśnięty.</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_continuous">
        <source>Continuous</source>
        <translation>Ciągły</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_mixed">
        <source>Mixed</source>
        <translation>Mieszane</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity">
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity_alert">
        <source>Invalid Value</source>
        <translation>Nieprawidłowa wartość</translation>
    </message>
    <message id="kpx_switch_select_all">
        <source>Select All</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message id="kpx_switch_sensitivity_mixed">
        <source>Mixed</source>
        <translation>Mieszane</translation>
    </message>
</context>
</TS>
