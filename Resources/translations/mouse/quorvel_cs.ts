<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="mouse_btn_settings_hint">
        <source>Drag a function from the list onto a button of the mouse or onto its box.</source>
        <translation>Přetáhněte funkci ze seznamu na tlačítko myši nebo na jeho pole.</translation>
    </message>
    <message id="mouse_btn_settings_title">
        <source>Button Functions</source>
        <translation>Funkce tlačítek</translation>
    </message>
    <message id="mouse_button_backward">
        <source>Back Button</source>
        <translation>Tlačítko Zpět</translation>
    </message>
    <message id="mouse_button_dpi">
        <source>DPI Button</source>
        <translation>Tlačítko DPI</translation>
    </message>
    <message id="mouse_button_forward">
        <source>Forward Button</source>
        <translation>Tlačítko Vpřed</translation>
    </message>
    <message id="mouse_button_left">
        <source>Left Button</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message id="mouse_button_lf">
        <source>Side Button 1</source>
        <translation>Boční tlačítko 1</translation>
    </message>
    <message id="mouse_button_lr">
        <source>Side Button 2</source>
        <translation>Boční tlačítko 2</translation>
    </message>
    <message id="mouse_button_right">
        <source>Right Button</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message id="mouse_button_wheel">
        <source>Wheel Button</source>
        <translation>Tlačítko kolečka</translation>
    </message>
    <message id="mouse_cursor_dpi_title">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mouse_cursor_rate_title">
        <source>Polling Rate</source>
        <translation>Frekvence dotazování</translation>
    </message>
    <message id="mouse_dpi_settings_hint">
        <source>Click the track to add a stage, up to eight. Drag a stage along the track to change it, or down off the track to delete it.</source>
        <translation>Kliknutím na dráhu přidáte stupeň, nejvýše osm. Tažením stupně po dráze jej změníte, tažením dolů mimo dráhu jej smažete.</translation>
    </message>
    <message id="mouse_dpi_settings_title">
        <source>DPI Stages</source>
        <translation>Stupně DPI</translation>
    </message>
    <message id="mouse_wheel_speed_title">
        <source>Scroll Speed</source>
        <translation>Rychlost posouvání</translation>
    </message>
</context>
</TS>
