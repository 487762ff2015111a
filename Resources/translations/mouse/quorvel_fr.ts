<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="mouse_btn_settings_hint">
        <source>Drag a function from the list onto a button of the mouse or onto its box.</source>
        <translation>Faites glisser une fonction de la liste sur un bouton de la souris ou sur sa case.</translation>
    </message>
    <message id="mouse_btn_settings_title">
        <source>Button Functions</source>
        <translation>Fonctions des boutons</translation>
    </message>
    <message id="mouse_button_backward">
        <source>Back Button</source>
        <translation>Bouton précédent</translation>
    </message>
    <message id="mouse_button_dpi">
        <source>DPI Button</source>
        <translation>Bouton DPI</translation>
    </message>
    <message id="mouse_button_forward">
        <source>Forward Button</source>
        <translation>Bouton suivant</translation>
    </message>
    <message id="mouse_button_left">
        <source>Left Button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message id="mouse_button_lf">
        <source>Side Button 1</source>
        <translation>Bouton latéral 1</translation>
    </message>
    <message id="mouse_button_lr">
        <source>Side Button 2</source>
        <translation>Bouton latéral 2</translation>
    </message>
    <message id="mouse_button_right">
        <source>Right Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message id="mouse_button_wheel">
        <source>Wheel Button</source>
        <translation>Bouton de la molette</translation>
    </message>
    <message id="mouse_cursor_dpi_title">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="mouse_cursor_rate_title">
        <source>Polling Rate</source>
        <translation>Taux de rapport</translation>
    </message>
    <message id="mouse_dpi_settings_hint">
        <source>Click the track to add a stage, up to eight. Drag a stage along the track to change it, or down off the track to delete it.</source>
        <translation>Cliquez sur la piste pour ajouter un niveau, jusqu’à huit. Faites glisser un niveau le long de la piste pour le modifier, ou vers le bas hors de la piste pour le supprimer.</translation>
    </message>
    <message id="mouse_dpi_settings_title">
        <source>DPI Stages</source>
        <translation>Niveaux DPI</translation>
    </message>
    <message id="mouse_wheel_speed_title">
        <source>Scroll Speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
</context>
</TS>
