<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="mcv_func_backward">
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message id="mcv_func_browser_back">
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message id="mcv_func_browser_forward">
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message id="mcv_func_browser_home">
        <source>Home</source>
        <translation>Domovská stránka</translation>
    </message>
    <message id="mcv_func_browser_refresh">
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message id="mcv_func_browser_search">
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message id="mcv_func_browser_stop">
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message id="mcv_func_category_browser">
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message id="mcv_func_category_custom">
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message id="mcv_func_category_dpi">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mcv_func_category_media">
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message id="mcv_func_category_mouse">
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message id="mcv_func_category_quick_launch">
        <source>Quick Launch</source>
        <translation>Rychlé spuštění</translation>
    </message>
    <message id="mcv_func_category_system">
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message id="mcv_func_custom">
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message id="mcv_func_disabled_button">
        <source>Disable Button</source>
        <translation>Vypnout tlačítko</translation>
    </message>
    <message id="mcv_func_double_click">
        <source>Double Click</source>
        <translation>Dvojklik</translation>
    </message>
    <message id="mcv_func_dpi_cycle">
        <source>DPI Cycle</source>
        <translation>Přepínání DPI</translation>
    </message>
    <message id="mcv_func_dpi_down">
        <source>DPI Down</source>
        <translation>Snížit DPI</translation>
    </message>
    <message id="mcv_func_dpi_shift">
        <source>DPI Shift</source>
        <translation>Dočasné DPI</translation>
    </message>
    <message id="mcv_func_dpi_up">
        <source>DPI Up</source>
        <translation>Zvýšit DPI</translation>
    </message>
    <message id="mcv_func_forward">
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message id="mcv_func_left_click">
        <source>Left Click</source>
        <translation>Levé kliknutí</translation>
    </message>
    <message id="mcv_func_media_mute">
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message id="mcv_func_media_next_track">
        <source>Next Track</source>
        <translation>Další skladba</translation>
    </message>
    <message id="mcv_func_media_playpause">
        <source>Play / Pause</source>
        <translation>Přehrát / Pauza</translation>
    </message>
    <message id="mcv_func_media_previoustrack">
        <source>Previous Track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message id="mcv_func_media_volumedown">
        <source>Volume Down</source>
        <translation>Zeslabit</translation>
    </message>
    <message id="mcv_func_media_volumeup">
        <source>Volume Up</source>
        <translation>Zesílit</translation>
    </message>
    <message id="mcv_func_mid_click">
        <source>Middle Click</source>
        <translation>Prostřední kliknutí</translation>
    </message>
    <message id="mcv_func_quick_launch_calculator">
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message id="mcv_func_quick_launch_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="mcv_func_quick_launch_file_explorer">
        <source>File Explorer</source>
        <translation>Průzkumník souborů</translation>
    </message>
    <message id="mcv_func_quick_launch_settings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="mcv_func_rapid_clicker">
        <source>Rapid Click</source>
        <translation>Rychlé klikání</translation>
    </message>
    <message id="mcv_func_right_click">
        <source>Right Click</source>
        <translation>Pravé kliknutí</translation>
    </message>
    <message id="mcv_func_scroll_down">
        <source>Scroll Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message id="mcv_func_scroll_up">
        <source>Scroll Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message id="mcv_func_sys_accessibilitySettings">
        <source>Accessibility Settings</source>
        <translation>Nastavení přístupnosti</translation>
    </message>
    <message id="mcv_func_sys_castMenu">
        <source>Cast Menu</source>
        <translation>Nabídka přenosu</translation>
    </message>
    <message id="mcv_func_sys_closeWindow">
        <source>Close Window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message id="mcv_func_sys_gameBar">
        <source>Game Bar</source>
        <translation>Herní panel</translation>
    </message>
    <message id="mcv_func_sys_lockPC">
        <source>Lock PC</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message id="mcv_func_sys_magnifier">
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message id="mcv_func_sys_runCommand">
        <source>Run Command</source>
        <translation>Spustit příkaz</translation>
    </message>
    <message id="mcv_func_sys_screenRecord">
        <source>Screen Record</source>
        <translation>Záznam obrazovky</translation>
    </message>
    <message id="mcv_func_sys_screenshot">
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message id="mcv_func_sys_show_desktop">
        <source>Show Desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message id="mcv_func_sys_snipTool">
        <source>Snip Tool</source>
        <translation>Výstřižky</translation>
    </message>
    <message id="mcv_func_sys_startLinks">
        <source>Start Links</source>
        <translation>Úvodní odkazy</translation>
    </message>
    <message id="mcv_func_sys_switchWindows">
        <source>Switch Windows</source>
        <translation>Přepnout okna</translation>
    </message>
    <message id="mcv_func_sys_taskView">
        <source>Task View</source>
        <translation>Zobrazení úloh</translation>
    </message>
    <message id="mcv_reset_btn_alert">
        <source>The functions of all the buttons will be reset.</source>
        <translation>Funkce všech tlačítek budou obnoveny.</translation>
    </message>
    <message id="mcv_reset_btn_confirm">
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
</context>
</TS>
