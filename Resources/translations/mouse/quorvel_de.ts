<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="mouse_btn_settings_hint">
        <source>Drag a function from the list onto a button of the mouse or onto its box.</source>
        <translation>Ziehen Sie eine Funktion aus der Liste auf eine Taste der Maus oder auf ihr Feld.</translation>
    </message>
    <message id="mouse_btn_settings_title">
        <source>Button Functions</source>
        <translation>Tastenfunktionen</translation>
    </message>
    <message id="mouse_button_backward">
        <source>Back Button</source>
        <translation>Zurücktaste</translation>
    </message>
    <message id="mouse_button_dpi">
        <source>DPI Button</source>
        <translation>DPI-Taste</translation>
    </message>
    <message id="mouse_button_forward">
        <source>Forward Button</source>
        <translation>Vorwärtstaste</translation>
    </message>
    <message id="mouse_button_left">
        <source>Left Button</source>
        <translation>Linke Taste</translation>
    </message>
    <message id="mouse_button_lf">
        <source>Side Button 1</source>
        <translation>Seitentaste 1</translation>
    </message>
    <message id="mouse_button_lr">
        <source>Side Button 2</source>
        <translation>Seitentaste 2</translation>
    </message>
    <message id="mouse_button_right">
        <source>Right Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message id="mouse_button_wheel">
        <source>Wheel Button</source>
        <translation>Mausradtaste</translation>
    </message>
    <message id="mouse_cursor_dpi_title">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mouse_cursor_rate_title">
        <source>Polling Rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message id="mouse_dpi_settings_hint">
        <source>Click the track to add a stage, up to eight. Drag a stage along the track to change it, or down off the track to delete it.</source>
        <translation>Klicken Sie auf die Leiste, um eine Stufe hinzuzufügen, bis zu acht. Ziehen Sie eine Stufe entlang der Leiste, um sie zu ändern, oder nach unten von der Leiste, um sie zu löschen.</translation>
    </message>
    <message id="mouse_dpi_settings_title">
        <source>DPI Stages</source>
        <translation>DPI-Stufen</translation>
    </message>
    <message id="mouse_wheel_speed_title">
        <source>Scroll Speed</source>
        <translation>Scrollgeschwindigkeit</translation>
    </message>
</context>
</TS>
