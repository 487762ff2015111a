<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="mtb_func_backward">
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message id="mtb_func_browser_back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="mtb_func_browser_forward">
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message id="mtb_func_browser_home">
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message id="mtb_func_browser_refresh">
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message id="mtb_func_browser_search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="mtb_func_browser_stop">
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="mtb_func_category_browser">
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message id="mtb_func_category_custom">
        <source>Custom</source>
        <translation>Niestandardowe</translation>
    </message>
    <message id="mtb_func_category_dpi">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mtb_func_category_media">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="mtb_func_category_mouse">
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message id="mtb_func_category_quick_launch">
        <source>Quick Launch</source>
        <translation>Szybkie uruchamianie</translation>
    </message>
    <message id="mtb_func_category_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="mtb_func_custom">
        <source>Custom</source>
        <translation>Niestandardowa</translation>
    </message>
    <message id="mtb_func_disabled_button">
        <source>Disable Button</source>
        <translation>Wyłącz przycisk</translation>
    </message>
    <message id="mtb_func_double_click">
        <source>Double Click</source>
        <translation>Dwuklik</translation>
    </message>
    <message id="mtb_func_dpi_cycle">
        <source>DPI Cycle</source>
        <translation>Przełączanie DPI</translation>
    </message>
    <message id="mtb_func_dpi_down">
        <source>DPI Down</source>
        <translation>Zmniejsz DPI</translation>
    </message>
    <message id="mtb_func_dpi_shift">
        <source>DPI Shift</source>
        <translation>Tymczasowe DPI</translation>
    </message>
    <message id="mtb_func_dpi_up">
        <source>DPI Up</source>
        <translation>Zwiększ DPI</translation>
    </message>
    <message id="mtb_func_forward">
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message id="mtb_func_left_click">
        <source>Left Click</source>
        <translation>Kliknięcie lewym</translation>
    </message>
    <message id="mtb_func_media_mute">
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message id="mtb_func_media_next_track">
        <source>Next Track</source>
        <translation>Następny utwór</translation>
    </message>
    <message id="mtb_func_media_playpause">
        <source>Play / Pause</source>
        <translation>Odtwórz / Pauza</translation>
    </message>
    <message id="mtb_func_media_previoustrack">
        <source>Previous Track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message id="mtb_func_media_volumedown">
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message id="mtb_func_media_volumeup">
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message id="mtb_func_mid_click">
        <source>Middle Click</source>
        <translation>Kliknięcie środkowym</translation>
    </message>
    <message id="mtb_func_quick_launch_calculator">
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message id="mtb_func_quick_launch_email">
        <source>Email</source>
        <translation>Poczta e-mail</translation>
    </message>
    <message id="mtb_func_quick_launch_file_explorer">
        <source>File Explorer</source>
        <translation>Eksplorator plików</translation>
    </message>
    <message id="mtb_func_quick_launch_settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="mtb_func_rapid_clicker">
        <source>Rapid Click</source>
        <translation>Szybkie klikanie</translation>
    </message>
    <message id="mtb_func_right_click">
        <source>Right Click</source>
        <translation>Kliknięcie prawym</translation>
    </message>
    <message id="mtb_func_scroll_down">
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message id="mtb_func_scroll_up">
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message id="mtb_func_sys_accessibilitySettings">
        <source>Accessibility Settings</source>
        <translation>Ustawienia ułatwień dostępu</translation>
    </message>
    <message id="mtb_func_sys_castMenu">
        <source>Cast Menu</source>
        <translation>Menu przesyłania</translation>
    </message>
    <message id="mtb_func_sys_closeWindow">
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message id="mtb_func_sys_gameBar">
        <source>Game Bar</source>
        <translation>Pasek gier</translation>
    </message>
    <message id="mtb_func_sys_lockPC">
        <source>Lock PC</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message id="mtb_func_sys_magnifier">
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message id="mtb_func_sys_runCommand">
        <source>Run Command</source>
        <translation>Uruchom polecenie</translation>
    </message>
    <message id="mtb_func_sys_screenRecord">
        <source>Screen Record</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message id="mtb_func_sys_screenshot">
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message id="mtb_func_sys_show_desktop">
        <source>Show Desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message id="mtb_func_sys_snipTool">
        <source>Snip Tool</source>
        <translation>Narzędzie Wycinanie</translation>
    </message>
    <message id="mtb_func_sys_startLinks">
        <source>Start Links</source>
        <translation>Linki startowe</translation>
    </message>
    <message id="mtb_func_sys_switchWindows">
        <source>Switch Windows</source>
        <translation>Przełącz okna</translation>
    </message>
    <message id="mtb_func_sys_taskView">
        <source>Task View</source>
        <translation>Widok zadań</translation>
    </message>
    <message id="mtb_light_brightness_title">
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message id="mtb_light_color_title">
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="mtb_light_control_card_title">
        <source>Light Controls</source>
        <translation>Podświetlenie</translation>
    </message>
    <message id="mtb_light_control_mode_color_breathe">
        <source>Color Breathe</source>
        <translation>Oddychający kolor</translation>
    </message>
    <message id="mtb_light_control_mode_color_rotation">
        <source>Color Rotation</source>
        <translation>Rotacja kolorów</translation>
    </message>
    <message id="mtb_light_control_mode_color_rotation_breathe">
        <source>Color Rotation Breathe</source>
        <translation>Rotacja kolorów z oddychaniem</translation>
    </message>
    <message id="mtb_light_control_mode_dpi_breathe">
        <source>Dpi Breathe</source>
        <translation>Oddychanie DPI</translation>
    </message>
    <message id="mtb_light_control_mode_dpi_color">
        <source>DPI Color</source>
        <translation>Kolor DPI</translation>
    </message>
    <message id="mtb_light_control_mode_off">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="mtb_light_control_mode_solid_color">
        <source>Solid Color</source>
        <translation>Jednolity kolor</translation>
    </message>
    <message id="mtb_light_dpi_colors_title">
        <source>DPI Colors</source>
        <translation>Kolory DPI</translation>
    </message>
    <message id="mtb_light_high_dpi">
        <source>High DPI</source>
        <translation>Wysokie DPI</translation>
    </message>
    <message id="mtb_light_low_dpi">
        <source>Low DPI</source>
        <translation>Niskie DPI</translation>
    </message>
    <message id="mtb_light_reset">
        <source>Reset light settings</source>
        <translation>Resetuj ustawienia podświetlenia</translation>
    </message>
    <message id="mtb_light_speed_title">
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message id="mtb_reset_btn_alert">
        <source>The functions of all the buttons will be reset.</source>
        <translation>Funkcje wszystkich przycisków zostaną zresetowane.</translation>
    </message>
    <message id="mtb_reset_btn_confirm">
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
</TS>
