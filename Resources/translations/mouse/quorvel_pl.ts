<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="mouse_btn_settings_hint">
        <source>Drag a function from the list onto a button of the mouse or onto its box.</source>
        <translation>Przeciągnij funkcję z listy na przycisk myszy lub na jego pole.</translation>
    </message>
    <message id="mouse_btn_settings_title">
        <source>Button Functions</source>
        <translation>Funkcje przycisków</translation>
    </message>
    <message id="mouse_button_backward">
        <source>Back Button</source>
        <translation>Przycisk Wstecz</translation>
    </message>
    <message id="mouse_button_dpi">
        <source>DPI Button</source>
        <translation>Przycisk DPI</translation>
    </message>
    <message id="mouse_button_forward">
        <source>Forward Button</source>
        <translation>Przycisk Dalej</translation>
    </message>
    <message id="mouse_button_left">
        <source>Left Button</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message id="mouse_button_lf">
        <source>Side Button 1</source>
        <translation>Przycisk boczny 1</translation>
    </message>
    <message id="mouse_button_lr">
        <source>Side Button 2</source>
        <translation>Przycisk boczny 2</translation>
    </message>
    <message id="mouse_button_right">
        <source>Right Button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message id="mouse_button_wheel">
        <source>Wheel Button</source>
        <translation>Przycisk kółka</translation>
    </message>
    <message id="mouse_cursor_dpi_title">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mouse_cursor_rate_title">
        <source>Polling Rate</source>
        <translation>Częstotliwość odpytywania</translation>
    </message>
    <message id="mouse_dpi_settings_hint">
        <source>Click the track to add a stage, up to eight. Drag a stage along the track to change it, or down off the track to delete it.</source>
        <translation>Kliknij ścieżkę, aby dodać poziom, maksymalnie osiem. Przeciągnij poziom wzdłuż ścieżki, aby go zmienić, lub w dół poza ścieżkę, aby go usunąć.</translation>
    </message>
    <message id="mouse_dpi_settings_title">
        <source>DPI Stages</source>
        <translation>Poziomy DPI</translation>
    </message>
    <message id="mouse_wheel_speed_title">
        <source>Scroll Speed</source>
        <translation>Szybkość przewijania</translation>
    </message>
</context>
</TS>
