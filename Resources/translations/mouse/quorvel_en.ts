<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="mouse_btn_settings_hint">
        <source>Drag a function from the list onto a button of the mouse or onto its box.</source>
        <translation>Drag a function from the list onto a button of the mouse or onto its box.</translation>
    </message>
    <message id="mouse_btn_settings_title">
        <source>Button Functions</source>
        <translation>Button Functions</translation>
    </message>
    <message id="mouse_button_backward">
        <source>Back Button</source>
        <translation>Back Button</translation>
    </message>
    <message id="mouse_button_dpi">
        <source>DPI Button</source>
        <translation>DPI Button</translation>
    </message>
    <message id="mouse_button_forward">
        <source>Forward Button</source>
        <translation>Forward Button</translation>
    </message>
    <message id="mouse_button_left">
        <source>Left Button</source>
        <translation>Left Button</translation>
    </message>
    <message id="mouse_button_lf">
        <source>Side Button 1</source>
        <translation>Side Button 1</translation>
    </message>
    <message id="mouse_button_lr">
        <source>Side Button 2</source>
        <translation>Side Button 2</translation>
    </message>
    <message id="mouse_button_right">
        <source>Right Button</source>
        <translation>Right Button</translation>
    </message>
    <message id="mouse_button_wheel">
        <source>Wheel Button</source>
        <translation>Wheel Button</translation>
    </message>
    <message id="mouse_cursor_dpi_title">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mouse_cursor_rate_title">
        <source>Polling Rate</source>
        <translation>Polling Rate</translation>
    </message>
    <message id="mouse_dpi_settings_hint">
        <source>Click the track to add a stage, up to eight. Drag a stage along the track to change it, or down off the track to delete it.</source>
        <translation>Click the track to add a stage, up to eight. Drag a stage along the track to change it, or down off the track to delete it.</translation>
    </message>
    <message id="mouse_dpi_settings_title">
        <source>DPI Stages</source>
        <translation>DPI Stages</translation>
    </message>
    <message id="mouse_wheel_speed_title">
        <source>Scroll Speed</source>
        <translation>Scroll Speed</translation>
    </message>
</context>
</TS>
