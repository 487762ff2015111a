<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="headset_ENC_off">
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message id="headset_ENC_strongest_level">
        <source>Highest</source>
        <translation>Nejvyšší</translation>
    </message>
    <message id="headset_touch_controls_mute">
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message id="hrd_feature_card_title_enc">
        <source>ENC Level</source>
        <translation>Úroveň ENC</translation>
    </message>
    <message id="hrd_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x klepnutí</translation>
    </message>
    <message id="hrd_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x klepnutí</translation>
    </message>
    <message id="hrd_power_btn_action_hold">
        <source>Hold</source>
        <translation>Podržení</translation>
    </message>
    <message id="hrd_power_hold_target_title">
        <source>Power On/Off</source>
        <translation>Zapnout/Vypnout</translation>
    </message>
    <message id="hrd_preset_eq_gaming">
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message id="hrd_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x klepnutí</translation>
    </message>
    <message id="hrd_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x klepnutí</translation>
    </message>
    <message id="hrd_top_btn_action_hold">
        <source>Hold</source>
        <translation>Podržení</translation>
    </message>
    <message id="hrd_touch_actions_power_button">
        <source>Power Button</source>
        <translation>Tlačítko napájení</translation>
    </message>
    <message id="hrd_touch_actions_top_button">
        <source>Top Button</source>
        <translation>Horní tlačítko</translation>
    </message>
    <message id="hrd_touch_actions_volume_rocker">
        <source>Volume Rocker</source>
        <translation>Kolébka hlasitosti</translation>
    </message>
    <message id="hrd_touch_controls_answer_hang_up">
        <source>Answer / HangUp</source>
        <translation>Přijmout / Zavěsit</translation>
    </message>
    <message id="hrd_touch_controls_drag_tips">
        <source>Choose a scene, then drag a function onto a button action.</source>
        <translation>Vyberte scénu a pak přetáhněte funkci na akci tlačítka.</translation>
    </message>
    <message id="hrd_touch_controls_reject_call">
        <source>Reject Call</source>
        <translation>Odmítnout hovor</translation>
    </message>
    <message id="hrd_touch_controls_reset">
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message id="hrd_touch_controls_reset_no">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="hrd_touch_controls_reset_question">
        <source>Give every button of both scenes its default function again?</source>
        <translation>Vrátit všem tlačítkům obou scén výchozí funkce?</translation>
    </message>
    <message id="hrd_touch_controls_reset_yes">
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message id="hrd_usage_scene_call">
        <source>Call Controls</source>
        <translation>Ovládání hovorů</translation>
    </message>
    <message id="hrd_usage_scene_media">
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_1x_tap">
        <source>Vol - 1x Tap</source>
        <translation>Hlas. - 1x klepnutí</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_hold">
        <source>Vol - Hold</source>
        <translation>Hlas. - podržení</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_1x_tap">
        <source>Vol + 1x Tap</source>
        <translation>Hlas. + 1x klepnutí</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_hold">
        <source>Vol + Hold</source>
        <translation>Hlas. + podržení</translation>
    </message>
</context>
</TS>
