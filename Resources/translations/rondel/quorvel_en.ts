<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="headset_ENC_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="headset_ENC_strongest_level">
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message id="headset_touch_controls_mute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="hrd_feature_card_title_enc">
        <source>ENC Level</source>
        <translation>ENC Level</translation>
    </message>
    <message id="hrd_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x Tap</translation>
    </message>
    <message id="hrd_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x Tap</translation>
    </message>
    <message id="hrd_power_btn_action_hold">
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message id="hrd_power_hold_target_title">
        <source>Power On/Off</source>
        <translation>Power On/Off</translation>
    </message>
    <message id="hrd_preset_eq_gaming">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="hrd_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x Tap</translation>
    </message>
    <message id="hrd_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x Tap</translation>
    </message>
    <message id="hrd_top_btn_action_hold">
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message id="hrd_touch_actions_power_button">
        <source>Power Button</source>
        <translation>Power Button</translation>
    </message>
    <message id="hrd_touch_actions_top_button">
        <source>Top Button</source>
        <translation>Top Button</translation>
    </message>
    <message id="hrd_touch_actions_volume_rocker">
        <source>Volume Rocker</source>
        <translation>Volume Rocker</translation>
    </message>
    <message id="hrd_touch_controls_answer_hang_up">
        <source>Answer / HangUp</source>
        <translation>Answer / HangUp</translation>
    </message>
    <message id="hrd_touch_controls_drag_tips">
        <source>Choose a scene, then drag a function onto a button action.</source>
        <translation>Choose a scene, then drag a function onto a button action.</translation>
    </message>
    <message id="hrd_touch_controls_reject_call">
        <source>Reject Call</source>
        <translation>Reject Call</translation>
    </message>
    <message id="hrd_touch_controls_reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="hrd_touch_controls_reset_no">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="hrd_touch_controls_reset_question">
        <source>Give every button of both scenes its default function again?</source>
        <translation>Give every button of both scenes its default function again?</translation>
    </message>
    <message id="hrd_touch_controls_reset_yes">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="hrd_usage_scene_call">
        <source>Call Controls</source>
        <translation>Call Controls</translation>
    </message>
    <message id="hrd_usage_scene_media">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_1x_tap">
        <source>Vol - 1x Tap</source>
        <translation>Vol - 1x Tap</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_hold">
        <source>Vol - Hold</source>
        <translation>Vol - Hold</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_1x_tap">
        <source>Vol + 1x Tap</source>
        <translation>Vol + 1x Tap</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_hold">
        <source>Vol + Hold</source>
        <translation>Vol + Hold</translation>
    </message>
</context>
</TS>
