<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="kb_actuation_card_header_title">
        <source>Select key(s) to apply a feature, or click for more infomation:</source>
        <translation>Select key(s) to apply a feature, or click for more infomation:</translation>
    </message>
    <message id="kb_actuation_feature_card_title">
        <source>Switch Settings</source>
        <translation>Switch Settings</translation>
    </message>
    <message id="kb_actuation_point_desc">
        <source>Actuation distance lets you change how far a key must be pressed to activate it. 

Use a small actuation distance for hair-trigger inputs, or a large one to make a key isn’t easy to accidentally press</source>
        <translation>Actuation distance lets you change how far a key must be pressed to activate it. 

Use a small actuation distance for hair-trigger inputs, or a large one to make a key isn’t easy to accidentally press</translation>
    </message>
    <message id="kb_actuation_point_title">
        <source>Actuation Distance</source>
        <translation>Actuation Distance</translation>
    </message>
    <message id="kb_dynamic_keystroke_desc">
        <source>Dynamic keystroke lets you trigger multiple actions in a single keypress. </source>
        <translation>Dynamic keystroke lets you trigger multiple actions in a single keypress. </translation>
    </message>
    <message id="kb_dynamic_keystroke_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamic Keystroke</translation>
    </message>
    <message id="kb_multikey_interactions_desc">
        <source>Multi-key interactions lets you optimize key selection when pressing two keys quickly. Select any two keys to apply</source>
        <translation>Multi-key interactions lets you optimize key selection when pressing two keys quickly. Select any two keys to apply</translation>
    </message>
    <message id="kb_multikey_interactions_title">
        <source>Multi-Key Interactions</source>
        <translation>Multi-Key Interactions</translation>
    </message>
    <message id="kb_rapid_trigger_desc">
        <source>Rapid trigger takes place after the key's actuation point is reached. The set sensitivity determines how far you will need to release the key to reset, and press to reach actuation.</source>
        <translation>Rapid trigger takes place after the key's actuation point is reached. The set sensitivity determines how far you will need to release the key to reset, and press to reach actuation.</translation>
    </message>
    <message id="kb_rapid_trigger_title">
        <source>Rapid Trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message id="kpx_key_func_brightness_down">
        <source>Brightness Down</source>
        <translation>Brightness Down</translation>
    </message>
    <message id="kpx_key_func_brightness_up">
        <source>Brightness Up</source>
        <translation>Brightness Up</translation>
    </message>
    <message id="kpx_key_func_browser_back">
        <source>Browser Back</source>
        <translation>Browser Back</translation>
    </message>
    <message id="kpx_key_func_browser_forward">
        <source>Browser Forward</source>
        <translation>Browser Forward</translation>
    </message>
    <message id="kpx_key_func_browser_home">
        <source>Browser Home</source>
        <translation>Browser Home</translation>
    </message>
    <message id="kpx_key_func_browser_refresh">
        <source>Browser Refresh</source>
        <translation>Browser Refresh</translation>
    </message>
    <message id="kpx_key_func_browser_search">
        <source>Browser Search</source>
        <translation>Browser Search</translation>
    </message>
    <message id="kpx_key_func_browser_stop">
        <source>Browser Stop</source>
        <translation>Browser Stop</translation>
    </message>
    <message id="kpx_key_func_calculator">
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message id="kpx_key_func_cast_menu">
        <source>Cast Menu</source>
        <translation>Cast Menu</translation>
    </message>
    <message id="kpx_key_func_close_window">
        <source>Close Window</source>
        <translation>Close Window</translation>
    </message>
    <message id="kpx_key_func_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="kpx_key_func_cut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="kpx_key_func_disable_button">
        <source>Disable Button</source>
        <translation>Disable Button</translation>
    </message>
    <message id="kpx_key_func_email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="kpx_key_func_find">
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message id="kpx_key_func_game_bar">
        <source>Game Bar</source>
        <translation>Game Bar</translation>
    </message>
    <message id="kpx_key_func_group_browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="kpx_key_func_group_input">
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message id="kpx_key_func_group_lighting">
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message id="kpx_key_func_group_macros">
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message id="kpx_key_func_group_media">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="kpx_key_func_group_quickLaunch">
        <source>Quick Launch</source>
        <translation>Quick Launch</translation>
    </message>
    <message id="kpx_key_func_group_shortcuts">
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message id="kpx_key_func_group_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="kpx_key_func_left_click">
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message id="kpx_key_func_lock_pc">
        <source>Lock PC</source>
        <translation>Lock PC</translation>
    </message>
    <message id="kpx_key_func_magnifier">
        <source>Magnifier</source>
        <translation>Magnifier</translation>
    </message>
    <message id="kpx_key_func_media_mute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="kpx_key_func_media_next_track">
        <source>Next Track</source>
        <translation>Next Track</translation>
    </message>
    <message id="kpx_key_func_media_play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="kpx_key_func_media_previous_track">
        <source>Previous Track</source>
        <translation>Previous Track</translation>
    </message>
    <message id="kpx_key_func_media_vol_down">
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message id="kpx_key_func_media_vol_up">
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message id="kpx_key_func_middle_click">
        <source>Middle Click</source>
        <translation>Middle Click</translation>
    </message>
    <message id="kpx_key_func_nextLighting_mode">
        <source>Next Lighting Mode</source>
        <translation>Next Lighting Mode</translation>
    </message>
    <message id="kpx_key_func_paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="kpx_key_func_pc">
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message id="kpx_key_func_previous_lighting_mode">
        <source>Previous Lighting Mode</source>
        <translation>Previous Lighting Mode</translation>
    </message>
    <message id="kpx_key_func_print">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="kpx_key_func_redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="kpx_key_func_repid_click">
        <source>Repid Click</source>
        <translation>Repid Click</translation>
    </message>
    <message id="kpx_key_func_right_click">
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message id="kpx_key_func_run_command">
        <source>Run Command</source>
        <translation>Run Command</translation>
    </message>
    <message id="kpx_key_func_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="kpx_key_func_screen_record">
        <source>Screen Record</source>
        <translation>Screen Record</translation>
    </message>
    <message id="kpx_key_func_screenshot">
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message id="kpx_key_func_select_all">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="kpx_key_func_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="kpx_key_func_show_desktop">
        <source>Show Desktop</source>
        <translation>Show Desktop</translation>
    </message>
    <message id="kpx_key_func_snip_tool">
        <source>Snip Tool</source>
        <translation>Snip Tool</translation>
    </message>
    <message id="kpx_key_func_speed_down">
        <source>Speed Down</source>
        <translation>Speed Down</translation>
    </message>
    <message id="kpx_key_func_speed_up">
        <source>Speed Up</source>
        <translation>Speed Up</translation>
    </message>
    <message id="kpx_key_func_start_links">
        <source>Start Links</source>
        <translation>Start Links</translation>
    </message>
    <message id="kpx_key_func_start_menu">
        <source>Start Menu</source>
        <translation>Start Menu</translation>
    </message>
    <message id="kpx_key_func_switch_windows">
        <source>Switch Windows</source>
        <translation>Switch Windows</translation>
    </message>
    <message id="kpx_key_func_task_manager">
        <source>Task Manager</source>
        <translation>Task Manager</translation>
    </message>
    <message id="kpx_key_func_task_view">
        <source>Task View</source>
        <translation>Task View</translation>
    </message>
    <message id="kpx_key_func_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="kpx_key_func_win_lock">
        <source>Win Lock</source>
        <translation>Win Lock</translation>
    </message>
    <message id="kpx_key_funcs_card_title">
        <source>Key Functions</source>
        <translation>Key Functions</translation>
    </message>
    <message id="kpx_key_multi_select_count_suffix">
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message id="kpx_macro_add">
        <source>+</source>
        <translation>+</translation>
    </message>
    <message id="kpx_macro_editor_delay">
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message id="kpx_macro_editor_delay_custom">
        <source>Custom (ms)</source>
        <translation>Custom (ms)</translation>
    </message>
    <message id="kpx_macro_editor_delay_ms">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="kpx_macro_editor_exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="kpx_macro_editor_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="kpx_macro_editor_name_placeholder">
        <source>Macro name</source>
        <translation>Macro name</translation>
    </message>
    <message id="kpx_macro_editor_record">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="kpx_macro_editor_record_hint">
        <source>Press Record, type the keys of the macro, then press Stop or Save.</source>
        <translation>Press Record, type the keys of the macro, then press Stop or Save.</translation>
    </message>
    <message id="kpx_macro_editor_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="kpx_macro_editor_steps">
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message id="kpx_macro_editor_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="kpx_macro_editor_title">
        <source>Macro Editor</source>
        <translation>Macro Editor</translation>
    </message>
    <message id="kpx_macro_editor_type">
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_1">
        <source>This macro has been modified but not saved. Exiting will discard all the modified contents.</source>
        <translation>This macro has been modified but not saved. Exiting will discard all the modified contents.</translation>
    </message>
    <message id="kpx_macro_exit_editor_alert_2">
        <source>This macro has not been saved. Exiting the editor will discard this macro.</source>
        <translation>This macro has not been saved. Exiting the editor will discard this macro.</translation>
    </message>
    <message id="kpx_macro_recorder_stop_hint">
        <source>Hold Esc to stop recording</source>
        <translation>Hold Esc to stop recording</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_down">
        <source>Key Down</source>
        <translation>Key Down</translation>
    </message>
    <message id="kpx_macro_recorder_unit_key_up">
        <source>Key Up</source>
        <translation>Key Up</translation>
    </message>
    <message id="kpx_macro_save_alert_1">
        <source>This macro is incomplete. Please complete it.</source>
        <translation>This macro is incomplete. Please complete it.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_id">
        <source>The list of saved macros is damaged.</source>
        <translation>The list of saved macros is damaged.</translation>
    </message>
    <message id="kpx_macro_save_alert_no_room">
        <source>There is no room left in the settings. Please shorten the macro or delete profiles you no longer need.</source>
        <translation>There is no room left in the settings. Please shorten the macro or delete profiles you no longer need.</translation>
    </message>
    <message id="kpx_macro_save_alert_title">
        <source>Macro not saved</source>
        <translation>Macro not saved</translation>
    </message>
    <message id="kpx_macro_type_no_repeat">
        <source>No Repeat</source>
        <translation>No Repeat</translation>
    </message>
    <message id="kpx_macro_type_repeat_until_pressed_again">
        <source>Repeat Until Pressed Again</source>
        <translation>Repeat Until Pressed Again</translation>
    </message>
    <message id="kpx_macro_type_repeat_while_pressed">
        <source>Repeat While Pressed</source>
        <translation>Repeat While Pressed</translation>
    </message>
    <message id="kpx_switch_clear_selection">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="kpx_switch_distance_alert">
        <source>Invalid Value</source>
        <translation>Invalid Value</translation>
    </message>
    <message id="kpx_switch_distance_caption">
        <source>Actuation point</source>
        <translation>Actuation point</translation>
    </message>
    <message id="kpx_switch_distance_mixed">
        <source>Mixed</source>
        <translation>Mixed</translation>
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
        <translation>Edit Keystroke</translation>
    </message>
    <message id="kpx_switch_kds_card_title">
        <source>Dynamic Keystroke</source>
        <translation>Dynamic Keystroke</translation>
    </message>
    <message id="kpx_switch_kds_deep">
        <source>Deep</source>
        <translation>Deep</translation>
    </message>
    <message id="kpx_switch_kds_full_press">
        <source>Full Press</source>
        <translation>Full Press</translation>
    </message>
    <message id="kpx_switch_kds_full_release">
        <source>Full Release</source>
        <translation>Full Release</translation>
    </message>
    <message id="kpx_switch_kds_partial_press">
        <source>Partial Press</source>
        <translation>Partial Press</translation>
    </message>
    <message id="kpx_switch_kds_partial_release">
        <source>Partial Release</source>
        <translation>Partial Release</translation>
    </message>
    <message id="kpx_switch_kds_shallow">
        <source>Shallow</source>
        <translation>Shallow</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap">
        <source>Rapid Tap</source>
        <translation>Rapid Tap</translation>
    </message>
    <message id="kpx_switch_mki_rapid_tap_desc">
        <source>Switching between the two keys releases the other one at once.</source>
        <translation>Switching between the two keys releases the other one at once.</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap">
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message id="kpx_switch_mki_snap_tap_desc">
        <source>Of the two keys held at once, the last pressed wins.</source>
        <translation>Of the two keys held at once, the last pressed wins.</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_continuous">
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_mixed">
        <source>Mixed</source>
        <translation>Mixed</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity">
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message id="kpx_switch_rapid_trigger_sensitivity_alert">
        <source>Invalid Value</source>
        <translation>Invalid Value</translation>
    </message>
    <message id="kpx_switch_select_all">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="kpx_switch_sensitivity_mixed">
        <source>Mixed</source>
        <translation>Mixed</translation>
    </message>
</context>
</TS>
