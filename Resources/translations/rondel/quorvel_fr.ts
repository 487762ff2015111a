<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="headset_ENC_off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="headset_ENC_strongest_level">
        <source>Highest</source>
        <translation>Maximum</translation>
    </message>
    <message id="headset_touch_controls_mute">
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message id="hrd_feature_card_title_enc">
        <source>ENC Level</source>
        <translation>Niveau ENC</translation>
    </message>
    <message id="hrd_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1 appui</translation>
    </message>
    <message id="hrd_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2 appuis</translation>
    </message>
    <message id="hrd_power_btn_action_hold">
        <source>Hold</source>
        <translation>Appui long</translation>
    </message>
    <message id="hrd_power_hold_target_title">
        <source>Power On/Off</source>
        <translation>Marche/Arrêt</translation>
    </message>
    <message id="hrd_preset_eq_gaming">
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message id="hrd_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1 appui</translation>
    </message>
    <message id="hrd_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2 appuis</translation>
    </message>
    <message id="hrd_top_btn_action_hold">
        <source>Hold</source>
        <translation>Appui long</translation>
    </message>
    <message id="hrd_touch_actions_power_button">
        <source>Power Button</source>
        <translation>Bouton marche</translation>
    </message>
    <message id="hrd_touch_actions_top_button">
        <source>Top Button</source>
        <translation>Bouton supérieur</translation>
    </message>
    <message id="hrd_touch_actions_volume_rocker">
        <source>Volume Rocker</source>
        <translation>Bascule de volume</translation>
    </message>
    <message id="hrd_touch_controls_answer_hang_up">
        <source>Answer / HangUp</source>
        <translation>Répondre / Raccrocher</translation>
    </message>
    <message id="hrd_touch_controls_drag_tips">
        <source>Choose a scene, then drag a function onto a button action.</source>
        <translation>Choisissez une scène, puis faites glisser une fonction sur une action de bouton.</translation>
    </message>
    <message id="hrd_touch_controls_reject_call">
        <source>Reject Call</source>
        <translation>Refuser l’appel</translation>
    </message>
    <message id="hrd_touch_controls_reset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="hrd_touch_controls_reset_no">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="hrd_touch_controls_reset_question">
        <source>Give every button of both scenes its default function again?</source>
        <translation>Rendre à chaque bouton des deux scènes sa fonction par défaut ?</translation>
    </message>
    <message id="hrd_touch_controls_reset_yes">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="hrd_usage_scene_call">
        <source>Call Controls</source>
        <translation>Contrôle des appels</translation>
    </message>
    <message id="hrd_usage_scene_media">
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_1x_tap">
        <source>Vol - 1x Tap</source>
        <translation>Vol - 1 appui</translation>
    </message>
    <message id="hrd_vol_minus_btn_action_hold">
        <source>Vol - Hold</source>
        <translation>Vol - appui long</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_1x_tap">
        <source>Vol + 1x Tap</source>
        <translation>Vol + 1 appui</translation>
    </message>
    <message id="hrd_vol_plus_btn_action_hold">
        <source>Vol + Hold</source>
        <translation>Vol + appui long</translation>
    </message>
</context>
</TS>
