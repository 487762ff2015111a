<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="mtb_func_backward">
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message id="mtb_func_browser_back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="mtb_func_browser_forward">
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message id="mtb_func_browser_home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="mtb_func_browser_refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="mtb_func_browser_search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="mtb_func_browser_stop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="mtb_func_category_browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="mtb_func_category_custom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="mtb_func_category_dpi">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mtb_func_category_media">
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message id="mtb_func_category_mouse">
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message id="mtb_func_category_quick_launch">
        <source>Quick Launch</source>
        <translation>Schnellstart</translation>
    </message>
    <message id="mtb_func_category_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="mtb_func_custom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="mtb_func_disabled_button">
        <source>Disable Button</source>
        <translation>Taste deaktivieren</translation>
    </message>
    <message id="mtb_func_double_click">
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message id="mtb_func_dpi_cycle">
        <source>DPI Cycle</source>
        <translation>DPI-Wechsel</translation>
    </message>
    <message id="mtb_func_dpi_down">
        <source>DPI Down</source>
        <translation>DPI verringern</translation>
    </message>
    <message id="mtb_func_dpi_shift">
        <source>DPI Shift</source>
        <translation>DPI-Shift</translation>
    </message>
    <message id="mtb_func_dpi_up">
        <source>DPI Up</source>
        <translation>DPI erhöhen</translation>
    </message>
    <message id="mtb_func_forward">
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message id="mtb_func_left_click">
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message id="mtb_func_media_mute">
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message id="mtb_func_media_next_track">
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message id="mtb_func_media_playpause">
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message id="mtb_func_media_previoustrack">
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message id="mtb_func_media_volumedown">
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message id="mtb_func_media_volumeup">
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message id="mtb_func_mid_click">
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message id="mtb_func_quick_launch_calculator">
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message id="mtb_func_quick_launch_email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="mtb_func_quick_launch_file_explorer">
        <source>File Explorer</source>
        <translation>Datei-Explorer</translation>
    </message>
    <message id="mtb_func_quick_launch_settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="mtb_func_rapid_clicker">
        <source>Rapid Click</source>
        <translation>Schnellklick</translation>
    </message>
    <message id="mtb_func_right_click">
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message id="mtb_func_scroll_down">
        <source>Scroll Down</source>
        <translation>Nach unten scrollen</translation>
    </message>
    <message id="mtb_func_scroll_up">
        <source>Scroll Up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message id="mtb_func_sys_accessibilitySettings">
        <source>Accessibility Settings</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message id="mtb_func_sys_castMenu">
        <source>Cast Menu</source>
        <translation>Übertragungsmenü</translation>
    </message>
    <message id="mtb_func_sys_closeWindow">
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message id="mtb_func_sys_gameBar">
        <source>Game Bar</source>
        <translation>Spieleleiste</translation>
    </message>
    <message id="mtb_func_sys_lockPC">
        <source>Lock PC</source>
        <translation>PC sperren</translation>
    </message>
    <message id="mtb_func_sys_magnifier">
        <source>Magnifier</source>
        <translation>Bildschirmlupe</translation>
    </message>
    <message id="mtb_func_sys_runCommand">
        <source>Run Command</source>
        <translation>Befehl ausführen</translation>
    </message>
    <message id="mtb_func_sys_screenRecord">
        <source>Screen Record</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message id="mtb_func_sys_screenshot">
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message id="mtb_func_sys_show_desktop">
        <source>Show Desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message id="mtb_func_sys_snipTool">
        <source>Snip Tool</source>
        <translation>Ausschneidetool</translation>
    </message>
    <message id="mtb_func_sys_startLinks">
        <source>Start Links</source>
        <translation>Startlinks</translation>
    </message>
    <message id="mtb_func_sys_switchWindows">
        <source>Switch Windows</source>
        <translation>Fenster wechseln</translation>
    </message>
    <message id="mtb_func_sys_taskView">
        <source>Task View</source>
        <translation>Aufgabenansicht</translation>
    </message>
    <message id="mtb_light_brightness_title">
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message id="mtb_light_color_title">
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message id="mtb_light_control_card_title">
        <source>Light Controls</source>
        <translation>Beleuchtung</translation>
    </message>
    <message id="mtb_light_control_mode_color_breathe">
        <source>Color Breathe</source>
        <translation>Farbatmen</translation>
    </message>
    <message id="mtb_light_control_mode_color_rotation">
        <source>Color Rotation</source>
        <translation>Farbwechsel</translation>
    </message>
    <message id="mtb_light_control_mode_color_rotation_breathe">
        <source>Color Rotation Breathe</source>
        <translation>Farbwechsel mit Atmen</translation>
    </message>
    <message id="mtb_light_control_mode_dpi_breathe">
        <source>Dpi Breathe</source>
        <translation>DPI-Atmen</translation>
    </message>
    <message id="mtb_light_control_mode_dpi_color">
        <source>DPI Color</source>
        <translation>DPI-Farbe</translation>
    </message>
    <message id="mtb_light_control_mode_off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="mtb_light_control_mode_solid_color">
        <source>Solid Color</source>
        <translation>Einfarbig</translation>
    </message>
    <message id="mtb_light_dpi_colors_title">
        <source>DPI Colors</source>
        <translation>DPI-Farben</translation>
    </message>
    <message id="mtb_light_high_dpi">
        <source>High DPI</source>
        <translation>Hohe DPI</translation>
    </message>
    <message id="mtb_light_low_dpi">
        <source>Low DPI</source>
        <translation>Niedrige DPI</translation>
    </message>
    <message id="mtb_light_reset">
        <source>Reset light settings</source>
        <translation>Beleuchtung zurücksetzen</translation>
    </message>
    <message id="mtb_light_speed_title">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="mtb_reset_btn_alert">
        <source>The functions of all the buttons will be reset.</source>
        <translation>Die Funktionen aller Tasten werden zurückgesetzt.</translation>
    </message>
    <message id="mtb_reset_btn_confirm">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
</TS>
