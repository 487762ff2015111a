<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="headset_ENC_off">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="headset_ENC_strongest_level">
        <source>Highest</source>
        <translation>Najwyższy</translation>
    </message>
    <message id="headset_touch_controls_mute">
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message id="hrd_feature_card_title_enc">
        <source>ENC Level</source>
        <translation>Poziom ENC</translation>
    </message>
    <message id="hrd_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x dotknięcie</translation>
    </message>
    <message id="hrd_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x dotknięcie</translation>
    </message>
    <message id="hrd_power_btn_action_hold">
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message id="hrd_power_hold_target_title">
        <source>Power On/Off</source>
        <translation>Wł./Wył.</translation>
    </message>
    <message id="hrd_preset_eq_gaming">
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message id="hrd_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x dotknięcie</translation>
    </message>
    <message id="hrd_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x dotknięcie</translation>
    </message>
    <message id="hrd_top_btn_action_hold">
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message id="hrd_touch_actions_power_button">
        <source>Power Button</source>
        <translation>Przycisk zasilania</translation>
    </message>
    <message id="hrd_touch_actions_top_button">
        <source>Top Button</source>
        <translation>Górny przycisk</translation>
    </message>
    <message id="hrd_touch_actions_volume_rocker">
        <source>Volume Rocker</source>
        <translation>Przycisk głośności</translation>
    </message>
    <message id="hrd_touch_controls_answer_hang_up">
        <source>Answer / HangUp</source>
        <translation>Odbierz / Rozłącz</translation>
    </message>
    <message id="hrd_touch_controls_drag_tips">
        <source>Choose a scene, then drag a function onto a button action.</source>
        <translation>Wybierz scenę, a potem przeciągnij funkcję na akcję przycisku.</translation>
    </message>
    <message id="hrd_touch_controls_reject_call">
        <source>Reject Call</source>
        <translation>Odrzuć połączenie</translation>
    </message>
    <message id="hrd_touch_controls_reset">
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message id="hrd_touch_controls_reset_no">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="hrd_touch_controls_reset_question">
        <source>Give every button of both scenes its default function again?</source>
        <translation>Przywrócić domyślne funkcje wszystkich przycisków w obu scenach?</translation>
    </message>
    <message id="hrd_touch_controls_reset_yes">
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message id="hrd_usage_scene_call">
        <source>Call Controls</source>
        <translation>Sterowanie połączeniami</translation>
    </message>
    <message id="hrd_usage_scene_media">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_1x_tap">
        <source>Vol - 1x Tap</source>
        <translation>Gł. - 1x dotknięcie</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_hold">
        <source>Vol - Hold</source>
        <translation>Gł. - przytrzymanie</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_1x_tap">
        <source>Vol + 1x Tap</source>
        <translation>Gł. + 1x dotknięcie</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_hold">
        <source>Vol + Hold</source>
        <translation>Gł. + przytrzymanie</translation>
    </message>
</context>
</TS>
