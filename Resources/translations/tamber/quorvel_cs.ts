<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="htb_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x klepnutí</translation>
    </message>
    <message id="htb_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x klepnutí</translation>
    </message>
    <message id="htb_power_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3x klepnutí</translation>
    </message>
    <message id="htb_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x klepnutí</translation>
    </message>
    <message id="htb_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x klepnutí</translation>
    </message>
    <message id="htb_top_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3x klepnutí</translation>
    </message>
    <message id="htb_touch_actions_multifunction_button">
        <source>Multifunction Button</source>
        <translation>Multifunkční tlačítko</translation>
    </message>
    <message id="htb_touch_actions_volume_button">
        <source>Volume Button</source>
        <translation>Tlačítko hlasitosti</translation>
    </message>
    <message id="htb_vol_btn_action_hold">
        <source>Press Hold</source>
        <translation>Stisknout a podržet</translation>
    </message>
</context>
</TS>
