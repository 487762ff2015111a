<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="mouse_btn_settings_hint">
        <source>Drag a function from the list onto a button of the mouse or onto its box.</source>
        <translation>Sleep een functie uit de lijst naar een knop van de muis of naar het vak ervan.</translation>
    </message>
    <message id="mouse_btn_settings_title">
        <source>Button Functions</source>
        <translation>Knopfuncties</translation>
    </message>
    <message id="mouse_button_backward">
        <source>Back Button</source>
        <translation>Terugknop</translation>
    </message>
    <message id="mouse_button_dpi">
        <source>DPI Button</source>
        <translation>DPI-knop</translation>
    </message>
    <message id="mouse_button_forward">
        <source>Forward Button</source>
        <translation>Vooruitknop</translation>
    </message>
    <message id="mouse_button_left">
        <source>Left Button</source>
        <translation>Linkerknop</translation>
    </message>
    <message id="mouse_button_lf">
        <source>Side Button 1</source>
        <translation>Zijknop 1</translation>
    </message>
    <message id="mouse_button_lr">
        <source>Side Button 2</source>
        <translation>Zijknop 2</translation>
    </message>
    <message id="mouse_button_right">
        <source>Right Button</source>
        <translation>Rechterknop</translation>
    </message>
    <message id="mouse_button_wheel">
        <source>Wheel Button</source>
        <translation>Scrollwielknop</translation>
    </message>
    <message id="mouse_cursor_dpi_title">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mouse_cursor_rate_title">
        <source>Polling Rate</source>
        <translation>Pollingfrequentie</translation>
    </message>
    <message id="mouse_dpi_settings_hint">
        <source>Click the track to add a stage, up to eight. Drag a stage along the track to change it, or down off the track to delete it.</source>
        <translation>Klik op de balk om een stand toe te voegen, tot acht. Sleep een stand langs de balk om hem te wijzigen, of omlaag van de balk om hem te verwijderen.</translation>
    </message>
    <message id="mouse_dpi_settings_title">
        <source>DPI Stages</source>
        <translation>DPI-standen</translation>
    </message>
    <message id="mouse_wheel_speed_title">
        <source>Scroll Speed</source>
        <translation>Scrollsnelheid</translation>
    </message>
</context>
</TS>
