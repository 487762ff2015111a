<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="hpx_dts_option_sound">
        <source>Surround Sound Modes</source>
        <translation>Režimy prostorového zvuku</translation>
    </message>
    <message id="hpx_dts_option_stereo">
        <source>DTS Super Stereo Mode</source>
        <translation>Režim DTS Super Stereo</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming1">
        <source>Gaming 1</source>
        <translation>Hraní 1</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming2">
        <source>Gaming 2</source>
        <translation>Hraní 2</translation>
    </message>
    <message id="hpx_dts_sound_mode_gaming3">
        <source>Gaming 3</source>
        <translation>Hraní 3</translation>
    </message>
    <message id="hpx_dts_sound_mode_movies_tv">
        <source>Movies and TV</source>
        <translation>Filmy a TV</translation>
    </message>
    <message id="hpx_dts_sound_mode_music">
        <source>Music</source>
        <translation>Hudba</translation>
    </message>
    <message id="hpx_dts_sound_mode_voice">
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message id="hpx_dts_stereo_mode_front">
        <source>Front</source>
        <translation>Přední</translation>
    </message>
    <message id="hpx_dts_stereo_mode_traditional">
        <source>Traditional</source>
        <translation>Tradiční</translation>
    </message>
    <message id="hpx_dts_stereo_mode_wide">
        <source>Wide</source>
        <translation>Široký</translation>
    </message>
    <message id="hpx_feature_card_title_spatial_audio">
        <source>Spatial Audio</source>
        <translation>Prostorový zvuk</translation>
    </message>
    <message id="hpx_power_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x klepnutí</translation>
    </message>
    <message id="hpx_power_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x klepnutí</translation>
    </message>
    <message id="hpx_power_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3x klepnutí</translation>
    </message>
    <message id="hpx_preset_eq_gaming">
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message id="hpx_top_btn_action_1x_tap">
        <source>1x Tap</source>
        <translation>1x klepnutí</translation>
    </message>
    <message id="hpx_top_btn_action_2x_tap">
        <source>2x Tap</source>
        <translation>2x klepnutí</translation>
    </message>
    <message id="hpx_top_btn_action_3x_tap">
        <source>3x Tap</source>
        <translation>3x klepnutí</translation>
    </message>
    <message id="hpx_touch_actions_multifunction_button">
        <source>Multifunction Button</source>
        <translation>Multifunkční tlačítko</translation>
    </message>
    <message id="hpx_touch_actions_volume_button">
        <source>Volume Button</source>
        <translation>Tlačítko hlasitosti</translation>
    </message>
    <message id="hpx_vol_btn_action_hold">
        <source>Press Hold</source>
        <translation>Stisknout a podržet</translation>
    </message>
</context>
</TS>
