<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="headset_ENC_off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="headset_ENC_strongest_level">
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message id="headset_touch_controls_mute">
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message id="hrd_feature_card_title_enc">
        <source>ENC Level</source>
        <translation>ENC-Stufe</translation>
    </message>
    <message id="hrd_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x Tippen</translation>
    </message>
    <message id="hrd_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x Tippen</translation>
    </message>
    <message id="hrd_power_btn_action_hold">
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message id="hrd_power_hold_target_title">
        <source>Power On/Off</source>
        <translation>Ein/Aus</translation>
    </message>
    <message id="hrd_preset_eq_gaming">
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message id="hrd_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x Tippen</translation>
    </message>
    <message id="hrd_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x Tippen</translation>
    </message>
    <message id="hrd_top_btn_action_hold">
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message id="hrd_touch_actions_power_button">
        <source>Power Button</source>
        <translation>Ein/Aus-Taste</translation>
    </message>
    <message id="hrd_touch_actions_top_button">
        <source>Top Button</source>
        <translation>Obere Taste</translation>
    </message>
    <message id="hrd_touch_actions_volume_rocker">
        <source>Volume Rocker</source>
        <translation>Lautstärkewippe</translation>
    </message>
    <message id="hrd_touch_controls_answer_hang_up">
        <source>Answer / HangUp</source>
        <translation>Annehmen / Auflegen</translation>
    </message>
    <message id="hrd_touch_controls_drag_tips">
        <source>Choose a scene, then drag a function onto a button action.</source>
        <translation>Wählen Sie eine Szene und ziehen Sie dann eine Funktion auf eine Tastenaktion.</translation>
    </message>
    <message id="hrd_touch_controls_reject_call">
        <source>Reject Call</source>
        <translation>Anruf ablehnen</translation>
    </message>
    <message id="hrd_touch_controls_reset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="hrd_touch_controls_reset_no">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="hrd_touch_controls_reset_question">
        <source>Give every button of both scenes its default function again?</source>
        <translation>Alle Tasten beider Szenen auf ihre Standardfunktion zurücksetzen?</translation>
    </message>
    <message id="hrd_touch_controls_reset_yes">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="hrd_usage_scene_call">
        <source>Call Controls</source>
        <translation>Anrufsteuerung</translation>
    </message>
    <message id="hrd_usage_scene_media">
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_1x_tap">
        <source>Vol - 1x Tap</source>
        <translation>Lautst. - 1x Tippen</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_hold">
        <source>Vol - Hold</source>
        <translation>Lautst. - Halten</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_1x_tap">
        <source>Vol + 1x Tap</source>
        <translation>Lautst. + 1x Tippen</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_hold">
        <source>Vol + Hold</source>
        <translation>Lautst. + Halten</translation>
    </message>
</context>
</TS>
