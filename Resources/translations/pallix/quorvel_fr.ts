<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="hpx_dts_option_sound">
        <source>Surround Sound Modes</source>
        <translation>Modes son surround</translation>
    </message>
    <message id="hpx_dts_option_stereo">
        <source>DTS Super Stereo Mode</source>
        <translation>Mode DTS Super Stéréo</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming1">
        <source>Gaming 1</source>
        <translation>Jeu 1</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming2">
        <source>Gaming 2</source>
        <translation>Jeu 2</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming3">
        <source>Gaming 3</source>
        <translation>Jeu 3</translation>
    </message>
    <message id="hpx_dts_sound_mode_movies_tv">
        <source>Movies and TV</source>
        <translation>Films et TV</translation>
    </message>
    <message id="hpx_dts_sound_mode_music">
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message id="hpx_dts_sound_mode_voice">
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message id="hpx_dts_stereo_mode_front">
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message id="hpx_dts_stereo_mode_traditional">
        <source>Traditional</source>
        <translation>Traditionnel</translation>
    </message>
    <message id="hpx_dts_stereo_mode_wide">
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message id="hpx_feature_card_title_spatial_audio">
        <source>Spatial Audio</source>
        <translation>Audio spatial</translation>
    </message>
    <message id="hpx_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1 appui</translation>
    </message>
    <message id="hpx_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2 appuis</translation>
    </message>
    <message id="hpx_power_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3 appuis</translation>
    </message>
    <message id="hpx_preset_eq_gaming">
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message id="hpx_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1 appui</translation>
    </message>
    <message id="hpx_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2 appuis</translation>
    </message>
    <message id="hpx_top_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3 appuis</translation>
    </message>
    <message id="hpx_touch_actions_multifunction_button">
        <source>Multifunction Button</source>
        <translation>Bouton multifonction</translation>
    </message>
    <message id="hpx_touch_actions_volume_button">
        <source>Volume Button</source>
        <translation>Bouton de volume</translation>
    </message>
    <message id="hpx_vol_btn_action_hold">
        <source>Press Hold</source>
        <translation>Appui long</translation>
    </message>
</context>
</TS>
