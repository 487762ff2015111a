<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="htb_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1 appui</translation>
    </message>
    <message id="htb_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2 appuis</translation>
    </message>
    <message id="htb_power_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3 appuis</translation>
    </message>
    <message id="htb_preset_eq_gaming">
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message id="htb_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1 appui</translation>
    </message>
    <message id="htb_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2 appuis</translation>
    </message>
    <message id="htb_top_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3 appuis</translation>
    </message>
    <message id="htb_touch_actions_multifunction_button">
        <source>Multifunction Button</source>
        <translation>Bouton multifonction</translation>
    </message>
    <message id="htb_touch_actions_volume_button">
        <source>Volume Button</source>
        <translation>Bouton de volume</translation>
    </message>
    <message id="htb_vol_btn_action_hold">
        <source>Press Hold</source>
        <translation>Appui long</translation>
    </message>
</context>
</TS>
