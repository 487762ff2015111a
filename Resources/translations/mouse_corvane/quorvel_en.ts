<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="mcv_func_backward">
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message id="mcv_func_browser_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="mcv_func_browser_forward">
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message id="mcv_func_browser_home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="mcv_func_browser_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="mcv_func_browser_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="mcv_func_browser_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="mcv_func_category_browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="mcv_func_category_custom">
        <source>Custom</source>
        <translation>Custom</translation>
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
        <translation>Mouse</translation>
    </message>
    <message id="mcv_func_category_quick_launch">
        <source>Quick Launch</source>
        <translation>Quick Launch</translation>
    </message>
    <message id="mcv_func_category_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="mcv_func_custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="mcv_func_disabled_button">
        <source>Disable Button</source>
        <translation>Disable Button</translation>
    </message>
    <message id="mcv_func_double_click">
        <source>Double Click</source>
        <translation>Double Click</translation>
    </message>
    <message id="mcv_func_dpi_cycle">
        <source>DPI Cycle</source>
        <translation>DPI Cycle</translation>
    </message>
    <message id="mcv_func_dpi_down">
        <source>DPI Down</source>
        <translation>DPI Down</translation>
    </message>
    <message id="mcv_func_dpi_shift">
        <source>DPI Shift</source>
        <translation>DPI Shift</translation>
    </message>
    <message id="mcv_func_dpi_up">
        <source>DPI Up</source>
        <translation>DPI Up</translation>
    </message>
    <message id="mcv_func_forward">
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message id="mcv_func_left_click">
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message id="mcv_func_media_mute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="mcv_func_media_next_track">
        <source>Next Track</source>
        <translation>Next Track</translation>
    </message>
    <message id="mcv_func_media_playpause">
        <source>Play / Pause</source>
        <translation>Play / Pause</translation>
    </message>
    <message id="mcv_func_media_previoustrack">
        <source>Previous Track</source>
        <translation>Previous Track</translation>
    </message>
    <message id="mcv_func_media_volumedown">
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message id="mcv_func_media_volumeup">
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message id="mcv_func_mid_click">
        <source>Middle Click</source>
        <translation>Middle Click</translation>
    </message>
    <message id="mcv_func_quick_launch_calculator">
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message id="mcv_func_quick_launch_email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="mcv_func_quick_launch_file_explorer">
        <source>File Explorer</source>
        <translation>File Explorer</translation>
    </message>
    <message id="mcv_func_quick_launch_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="mcv_func_rapid_clicker">
        <source>Rapid Click</source>
        <translation>Rapid Click</translation>
    </message>
    <message id="mcv_func_right_click">
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message id="mcv_func_scroll_down">
        <source>Scroll Down</source>
        <translation>Scroll Down</translation>
    </message>
    <message id="mcv_func_scroll_up">
        <source>Scroll Up</source>
        <translation>Scroll Up</translation>
    </message>
    <message id="mcv_func_sys_accessibilitySettings">
        <source>Accessibility Settings</source>
        <translation>Accessibility Settings</translation>
    </message>
    <message id="mcv_func_sys_castMenu">
        <source>Cast Menu</source>
        <translation>Cast Menu</translation>
    </message>
    <message id="mcv_func_sys_closeWindow">
        <source>Close Window</source>
        <translation>Close Window</translation>
    </message>
    <message id="mcv_func_sys_gameBar">
        <source>Game Bar</source>
        <translation>Game Bar</translation>
    </message>
    <message id="mcv_func_sys_lockPC">
        <source>Lock PC</source>
        <translation>Lock PC</translation>
    </message>
    <message id="mcv_func_sys_magnifier">
        <source>Magnifier</source>
        <translation>Magnifier</translation>
    </message>
    <message id="mcv_func_sys_runCommand">
        <source>Run Command</source>
        <translation>Run Command</translation>
    </message>
    <message id="mcv_func_sys_screenRecord">
        <source>Screen Record</source>
        <translation>Screen Record</translation>
    </message>
    <message id="mcv_func_sys_screenshot">
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message id="mcv_func_sys_show_desktop">
        <source>Show Desktop</source>
        <translation>Show Desktop</translation>
    </message>
    <message id="mcv_func_sys_snipTool">
        <source>Snip Tool</source>
        <translation>Snip Tool</translation>
    </message>
    <message id="mcv_func_sys_startLinks">
        <source>Start Links</source>
        <translation>Start Links</translation>
    </message>
    <message id="mcv_func_sys_switchWindows">
        <source>Switch Windows</source>
        <translation>Switch Windows</translation>
    </message>
    <message id="mcv_func_sys_taskView">
        <source>Task View</source>
        <translation>Task View</translation>
    </message>
    <message id="mcv_reset_btn_alert">
        <source>The functions of all the buttons will be reset.</source>
        <translation>The functions of all the buttons will be reset.</translation>
    </message>
    <message id="mcv_reset_btn_confirm">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
</TS>
