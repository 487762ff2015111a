<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="hpx_dts_option_sound">
        <source>Surround Sound Modes</source>
        <translation>Tryby dźwięku przestrzennego</translation>
    </message>
    <message id="hpx_dts_option_stereo">
        <source>DTS Super Stereo Mode</source>
        <translation>Tryb DTS Super Stereo</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming1">
        <source>Gaming 1</source>
        <translation>Gry 1</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming2">
        <source>Gaming 2</source>
        <translation>Gry 2</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming3">
        <source>Gaming 3</source>
        <translation>Gry 3</translation>
    </message>
    <message id="hpx_dts_sound_mode_movies_tv">
        <source>Movies and TV</source>
        <translation>Filmy i TV</translation>
    </message>
    <message id="hpx_dts_sound_mode_music">
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message id="hpx_dts_sound_mode_voice">
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message id="hpx_dts_stereo_mode_front">
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message id="hpx_dts_stereo_mode_traditional">
        <source>Traditional</source>
        <translation>Tradycyjny</translation>
    </message>
    <message id="hpx_dts_stereo_mode_wide">
        <source>Wide</source>
        <translation>Szeroki</translation>
    </message>
    <message id="hpx_feature_card_title_spatial_audio">
        <source>Spatial Audio</source>
        <translation>Dźwięk przestrzenny</translation>
    </message>
    <message id="hpx_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x dotknięcie</translation>
    </message>
    <message id="hpx_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x dotknięcie</translation>
    </message>
    <message id="hpx_power_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3x dotknięcie</translation>
    </message>
    <message id="hpx_preset_eq_gaming">
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message id="hpx_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x dotknięcie</translation>
    </message>
    <message id="hpx_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x dotknięcie</translation>
    </message>
    <message id="hpx_top_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3x dotknięcie</translation>
    </message>
    <message id="hpx_touch_actions_multifunction_button">
        <source>Multifunction Button</source>
        <translation>Przycisk wielofunkcyjny</translation>
    </message>
    <message id="hpx_touch_actions_volume_button">
        <source>Volume Button</source>
        <translation>Przycisk głośności</translation>
    </message>
    <message id="hpx_vol_btn_action_hold">
        <source>Press Hold</source>
        <translation>Naciśnij i przytrzymaj</translation>
    </message>
</context>
</TS>
