<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="mcv_func_backward">
        <source>Backward</source>
        <translation>Terug</translation>
    </message>
    <message id="mcv_func_browser_back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="mcv_func_browser_forward">
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message id="mcv_func_browser_home">
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message id="mcv_func_browser_refresh">
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="mcv_func_browser_search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="mcv_func_browser_stop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="mcv_func_category_browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="mcv_func_category_custom">
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message id="mcv_func_category_dpi">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mcv_func_category_media">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="mcv_func_category_mouse">
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message id="mcv_func_category_quick_launch">
        <source>Quick Launch</source>
        <translation>Snel starten</translation>
    </message>
    <message id="mcv_func_category_system">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="mcv_func_custom">
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message id="mcv_func_disabled_button">
        <source>Disable Button</source>
        <translation>Knop uitschakelen</translation>
    </message>
    <message id="mcv_func_double_click">
        <source>Double Click</source>
        <translation>Dubbelklik</translation>
    </message>
    <message id="mcv_func_dpi_cycle">
        <source>DPI Cycle</source>
        <translation>DPI-cyclus</translation>
    </message>
    <message id="mcv_func_dpi_down">
        <source>DPI Down</source>
        <translation>DPI omlaag</translation>
    </message>
    <message id="mcv_func_dpi_shift">
        <source>DPI Shift</source>
        <translation>DPI-shift</translation>
    </message>
    <message id="mcv_func_dpi_up">
        <source>DPI Up</source>
        <translation>DPI omhoog</translation>
    </message>
    <message id="mcv_func_forward">
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message id="mcv_func_left_click">
        <source>Left Click</source>
        <translation>Linkerklik</translation>
    </message>
    <message id="mcv_func_media_mute">
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message id="mcv_func_media_next_track">
        <source>Next Track</source>
        <translation>Volgend nummer</translation>
    </message>
    <message id="mcv_func_media_playpause">
        <source>Play / Pause</source>
        <translation>Afspelen / Pauze</translation>
    </message>
    <message id="mcv_func_media_previoustrack">
        <source>Previous Track</source>
        <translation>Vorig nummer</translation>
    </message>
    <message id="mcv_func_media_volumedown">
        <source>Volume Down</source>
        <translation>Volume omlaag</translation>
    </message>
    <message id="mcv_func_media_volumeup">
        <source>Volume Up</source>
        <translation>Volume omhoog</translation>
    </message>
    <message id="mcv_func_mid_click">
        <source>Middle Click</source>
        <translation>Middelklik</translation>
    </message>
    <message id="mcv_func_quick_launch_calculator">
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message id="mcv_func_quick_launch_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="mcv_func_quick_launch_file_explorer">
        <source>File Explorer</source>
        <translation>Verkenner</translation>
    </message>
    <message id="mcv_func_quick_launch_settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="mcv_func_rapid_clicker">
        <source>Rapid Click</source>
        <translation>Snelklik</translation>
    </message>
    <message id="mcv_func_right_click">
        <source>Right Click</source>
        <translation>Rechterklik</translation>
    </message>
    <message id="mcv_func_scroll_down">
        <source>Scroll Down</source>
        <translation>Omlaag scrollen</translation>
    </message>
    <message id="mcv_func_scroll_up">
        <source>Scroll Up</source>
        <translation>Omhoog scrollen</translation>
    </message>
    <message id="mcv_func_sys_accessibilitySettings">
        <source>Accessibility Settings</source>
        <translation>Toegankelijkheidsinstellingen</translation>
    </message>
    <message id="mcv_func_sys_castMenu">
        <source>Cast Menu</source>
        <translation>Castmenu</translation>
    </message>
    <message id="mcv_func_sys_closeWindow">
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message id="mcv_func_sys_gameBar">
        <source>Game Bar</source>
        <translation>Gamebalk</translation>
    </message>
    <message id="mcv_func_sys_lockPC">
        <source>Lock PC</source>
        <translation>Pc vergrendelen</translation>
    </message>
    <message id="mcv_func_sys_magnifier">
        <source>Magnifier</source>
        <translation>Vergrootglas</translation>
    </message>
    <message id="mcv_func_sys_runCommand">
        <source>Run Command</source>
        <translation>Opdracht uitvoeren</translation>
    </message>
    <message id="mcv_func_sys_screenRecord">
        <source>Screen Record</source>
        <translation>Schermopname</translation>
    </message>
    <message id="mcv_func_sys_screenshot">
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message id="mcv_func_sys_show_desktop">
        <source>Show Desktop</source>
        <translation>Bureaublad weergeven</translation>
    </message>
    <message id="mcv_func_sys_snipTool">
        <source>Snip Tool</source>
        <translation>Knipprogramma</translation>
    </message>
    <message id="mcv_func_sys_startLinks">
        <source>Start Links</source>
        <translation>Startkoppelingen</translation>
    </message>
    <message id="mcv_func_sys_switchWindows">
        <source>Switch Windows</source>
        <translation>Van venster wisselen</translation>
    </message>
    <message id="mcv_func_sys_taskView">
        <source>Task View</source>
        <translation>Taakweergave</translation>
    </message>
    <message id="mcv_reset_btn_alert">
        <source>The functions of all the buttons will be reset.</source>
        <translation>De functies van alle knoppen worden hersteld.</translation>
    </message>
    <message id="mcv_reset_btn_confirm">
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
</TS>
