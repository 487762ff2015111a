<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert_button_open_system_settings">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="alert_microphone_permission_denied_content">
        <source>Quorvel may not record from the microphone. Check that a microphone is connected and not muted, and that the sound server uses it as its input (see your desktop’s sound settings).</source>
        <translation>Quorvel may not record from the microphone. Check that a microphone is connected and not muted, and that the sound server uses it as its input (see your desktop’s sound settings).</translation>
    </message>
    <message id="alert_microphone_permission_denied_title">
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message id="headset_button_controls_last_track">
        <source>Previous Track</source>
        <translation>Previous Track</translation>
    </message>
    <message id="headset_button_controls_none">
        <source>Disable Button</source>
        <translation>Disable Button</translation>
    </message>
    <message id="headset_button_default">
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message id="headset_eq_mode_custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="headset_eq_reset_btn_title">
        <source>Reset to Default</source>
        <translation>Reset to Default</translation>
    </message>
    <message id="headset_eq_segment_125">
        <source>125</source>
        <translation>125</translation>
    </message>
    <message id="headset_eq_segment_16k">
        <source>16k</source>
        <translation>16k</translation>
    </message>
    <message id="headset_eq_segment_1k">
        <source>1k</source>
        <translation>1k</translation>
    </message>
    <message id="headset_eq_segment_2k">
        <source>2k</source>
        <translation>2k</translation>
    </message>
    <message id="headset_eq_segment_32">
        <source>32</source>
        <translation>32</translation>
    </message>
    <message id="headset_eq_segment_4k">
        <source>4k</source>
        <translation>4k</translation>
    </message>
    <message id="headset_eq_segment_500">
        <source>500</source>
        <translation>500</translation>
    </message>
    <message id="headset_eq_segment_64">
        <source>64</source>
        <translation>64</translation>
    </message>
    <message id="headset_eq_segment_8k">
        <source>8k</source>
        <translation>8k</translation>
    </message>
    <message id="headset_feature_card_title_hear_yourself">
        <source>Hear Yourself</source>
        <translation>Hear Yourself</translation>
    </message>
    <message id="headset_feature_card_title_mic_level">
        <source>Mic Level</source>
        <translation>Mic Level</translation>
    </message>
    <message id="headset_feature_card_title_safe_hearing">
        <source>Safe Hearing</source>
        <translation>Safe Hearing</translation>
    </message>
    <message id="headset_feature_card_title_sound_EQs">
        <source>Sound EQs</source>
        <translation>Sound EQs</translation>
    </message>
    <message id="headset_feature_card_title_sound_eq_levels">
        <source>EQ Levels</source>
        <translation>EQ Levels</translation>
    </message>
    <message id="headset_feature_card_title_test_mic">
        <source>Test Mic</source>
        <translation>Test Mic</translation>
    </message>
    <message id="headset_feature_card_title_touch_controls">
        <source>Touch Controls</source>
        <translation>Touch Controls</translation>
    </message>
    <message id="headset_feature_card_title_voice_eq">
        <source>Your Voice EQ</source>
        <translation>Your Voice EQ</translation>
    </message>
    <message id="headset_feature_card_title_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="headset_feature_hear_yourself_suffix_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="headset_feature_safe_hearing_title_suffix_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="headset_feature_spatial_audio_title_suffix_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="headset_hear_yourself_loudest_level">
        <source>Loudest</source>
        <translation>Loudest</translation>
    </message>
    <message id="headset_hear_yourself_off_level">
        <source>Hear Yourself Off</source>
        <translation>Hear Yourself Off</translation>
    </message>
    <message id="headset_mic_loudest_level">
        <source>Loudest</source>
        <translation>Loudest</translation>
    </message>
    <message id="headset_mic_quietest_level">
        <source>Quietest</source>
        <translation>Quietest</translation>
    </message>
    <message id="headset_preset_eq_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="headset_preset_eq_music">
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message id="headset_safe_hearing_limit_85dB">
        <source>85dB Limit</source>
        <translation>85dB Limit</translation>
    </message>
    <message id="headset_safe_hearing_limit_95dB">
        <source>95dB Limit</source>
        <translation>95dB Limit</translation>
    </message>
    <message id="headset_safe_hearing_no_limit">
        <source>No Volume Limit</source>
        <translation>No Volume Limit</translation>
    </message>
    <message id="headset_sound_eq_louder_level">
        <source>Louder</source>
        <translation>Louder</translation>
    </message>
    <message id="headset_sound_eq_quieter_level">
        <source>Quieter</source>
        <translation>Quieter</translation>
    </message>
    <message id="headset_spatial_audio_dynamic">
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message id="headset_spatial_audio_dynamic_subtitle">
        <source>The sound stage moves with the game or film.</source>
        <translation>The sound stage moves with the game or film.</translation>
    </message>
    <message id="headset_spatial_audio_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="headset_spatial_audio_off_subtitle">
        <source>Plain stereo, as the source plays it.</source>
        <translation>Plain stereo, as the source plays it.</translation>
    </message>
    <message id="headset_spatial_audio_static">
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message id="headset_spatial_audio_static_subtitle">
        <source>The sound stage stays in place around you.</source>
        <translation>The sound stage stays in place around you.</translation>
    </message>
    <message id="headset_touch_controls_Google_Siri">
        <source>Google / Siri</source>
        <translation>Google / Siri</translation>
    </message>
    <message id="headset_touch_controls_Hear_Yourself">
        <source>Hear Yourself</source>
        <translation>Hear Yourself</translation>
    </message>
    <message id="headset_touch_controls_drag_tips">
        <source>Drag a control onto a tap to assign it.</source>
        <translation>Drag a control onto a tap to assign it.</translation>
    </message>
    <message id="headset_touch_controls_last_track">
        <source>Last Track</source>
        <translation>Last Track</translation>
    </message>
    <message id="headset_touch_controls_next_track">
        <source>Next Track</source>
        <translation>Next Track</translation>
    </message>
    <message id="headset_touch_controls_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="headset_touch_controls_play_pause">
        <source>Play / Pause</source>
        <translation>Play / Pause</translation>
    </message>
    <message id="headset_touch_controls_reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="headset_touch_controls_reset_no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="headset_touch_controls_reset_question">
        <source>Restore the default touch controls?</source>
        <translation>Restore the default touch controls?</translation>
    </message>
    <message id="headset_touch_controls_reset_yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="headset_touch_controls_switch_EQ">
        <source>Switch EQ</source>
        <translation>Switch EQ</translation>
    </message>
    <message id="headset_touch_controls_volume_down">
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message id="headset_touch_controls_volume_up">
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message id="headset_touchs_1x_tap">
        <source>1x Tap</source>
        <translation>1x Tap</translation>
    </message>
    <message id="headset_touchs_2x_tap">
        <source>2x Tap</source>
        <translation>2x Tap</translation>
    </message>
    <message id="headset_touchs_3x_tap">
        <source>3x Tap</source>
        <translation>3x Tap</translation>
    </message>
    <message id="headset_voice_eq_kind_bass">
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message id="headset_voice_eq_kind_highs">
        <source>Highs</source>
        <translation>Highs</translation>
    </message>
    <message id="headset_voice_eq_kind_mids">
        <source>Mids</source>
        <translation>Mids</translation>
    </message>
    <message id="headset_voice_eq_louder_level">
        <source>Louder</source>
        <translation>Louder</translation>
    </message>
    <message id="headset_voice_eq_nochange_level">
        <source>No Change</source>
        <translation>No Change</translation>
    </message>
    <message id="headset_voice_eq_quieter_level">
        <source>Quieter</source>
        <translation>Quieter</translation>
    </message>
    <message id="headset_voice_play_paused">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="headset_voice_playing">
        <source>Playing</source>
        <translation>Playing</translation>
    </message>
    <message id="headset_voice_prepare_to_play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="headset_voice_record_new">
        <source>Record New</source>
        <translation>Record New</translation>
    </message>
    <message id="headset_voice_recording">
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message id="headset_voice_recording_not_start">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="headset_volume_max_level">
        <source>Max Volume</source>
        <translation>Max Volume</translation>
    </message>
    <message id="headset_volume_min_level">
        <source>Min Volume</source>
        <translation>Min Volume</translation>
    </message>
    <message id="headset_volume_no_sound_server">
        <source>No sound server is running.</source>
        <translation>No sound server is running.</translation>
    </message>
</context>
</TS>
