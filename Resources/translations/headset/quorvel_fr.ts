<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="alert_button_open_system_settings">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="alert_microphone_permission_denied_content">
        <source>Quorvel may not record from the microphone. Check that a microphone is connected and not muted, and that the sound server uses it as its input (see your desktop’s sound settings).</source>
        <translation>Quorvel ne peut pas enregistrer depuis le micro. Vérifiez qu’un micro est branché et non coupé, et que le serveur de son l’utilise comme entrée (voir les réglages du son de votre bureau).</translation>
    </message>
    <message id="alert_microphone_permission_denied_title">
        <source>Permission denied</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message id="headset_button_controls_last_track">
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message id="headset_button_controls_none">
        <source>Disable Button</source>
        <translation>Désactiver le bouton</translation>
    </message>
    <message id="headset_button_default">
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message id="headset_eq_mode_custom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="headset_eq_reset_btn_title">
        <source>Reset to Default</source>
        <translation>Rétablir par défaut</translation>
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
        <translation>Retour de voix</translation>
    </message>
    <message id="headset_feature_card_title_mic_level">
        <source>Mic Level</source>
        <translation>Niveau du micro</translation>
    </message>
    <message id="headset_feature_card_title_safe_hearing">
        <source>Safe Hearing</source>
        <translation>Écoute sécurisée</translation>
    </message>
    <message id="headset_feature_card_title_sound_EQs">
        <source>Sound EQs</source>
        <translation>EQ sonores</translation>
    </message>
    <message id="headset_feature_card_title_sound_eq_levels">
        <source>EQ Levels</source>
        <translation>Niveaux EQ</translation>
    </message>
    <message id="headset_feature_card_title_test_mic">
        <source>Test Mic</source>
        <translation>Tester le micro</translation>
    </message>
    <message id="headset_feature_card_title_touch_controls">
        <source>Touch Controls</source>
        <translation>Commandes tactiles</translation>
    </message>
    <message id="headset_feature_card_title_voice_eq">
        <source>Your Voice EQ</source>
        <translation>EQ de votre voix</translation>
    </message>
    <message id="headset_feature_card_title_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="headset_feature_hear_yourself_suffix_off">
        <source>Off</source>
        <translation>désactivé</translation>
    </message>
    <message id="headset_feature_safe_hearing_title_suffix_off">
        <source>Off</source>
        <translation>désactivée</translation>
    </message>
    <message id="headset_feature_spatial_audio_title_suffix_off">
        <source>Off</source>
        <translation>désactivé</translation>
    </message>
    <message id="headset_hear_yourself_loudest_level">
        <source>Loudest</source>
        <translation>Le plus fort</translation>
    </message>
    <message id="headset_hear_yourself_off_level">
        <source>Hear Yourself Off</source>
        <translation>Retour de voix désactivé</translation>
    </message>
    <message id="headset_mic_loudest_level">
        <source>Loudest</source>
        <translation>Le plus fort</translation>
    </message>
    <message id="headset_mic_quietest_level">
        <source>Quietest</source>
        <translation>Le plus faible</translation>
    </message>
    <message id="headset_preset_eq_gaming">
        <source>Gaming</source>
        <translation>Jeu</translation>
    </message>
    <message id="headset_preset_eq_music">
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message id="headset_safe_hearing_limit_85dB">
        <source>85dB Limit</source>
        <translation>Limite 85 dB</translation>
    </message>
    <message id="headset_safe_hearing_limit_95dB">
        <source>95dB Limit</source>
        <translation>Limite 95 dB</translation>
    </message>
    <message id="headset_safe_hearing_no_limit">
        <source>No Volume Limit</source>
        <translation>Aucune limite de volume</translation>
    </message>
    <message id="headset_sound_eq_louder_level">
        <source>Louder</source>
        <translation>Plus fort</translation>
    </message>
    <message id="headset_sound_eq_quieter_level">
        <source>Quieter</source>
        <translation>Plus doux</translation>
    </message>
    <message id="headset_spatial_audio_dynamic">
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message id="headset_spatial_audio_dynamic_subtitle">
        <source>The sound stage moves with the game or film.</source>
        <translation>La scène sonore suit le jeu ou le film.</translation>
    </message>
    <message id="headset_spatial_audio_off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="headset_spatial_audio_off_subtitle">
        <source>Plain stereo, as the source plays it.</source>
        <translation>Stéréo simple, telle que la source la diffuse.</translation>
    </message>
    <message id="headset_spatial_audio_static">
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message id="headset_spatial_audio_static_subtitle">
        <source>The sound stage stays in place around you.</source>
        <translation>La scène sonore reste fixe autour de vous.</translation>
    </message>
    <message id="headset_touch_controls_Google_Siri">
        <source>Google / Siri</source>
        <translation>Google / Siri</translation>
    </message>
    <message id="headset_touch_controls_Hear_Yourself">
        <source>Hear Yourself</source>
        <translation>Retour de voix</translation>
    </message>
    <message id="headset_touch_controls_drag_tips">
        <source>Drag a control onto a tap to assign it.</source>
        <translation>Faites glisser une fonction sur un appui pour l’attribuer.</translation>
    </message>
    <message id="headset_touch_controls_last_track">
        <source>Last Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message id="headset_touch_controls_next_track">
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message id="headset_touch_controls_none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="headset_touch_controls_play_pause">
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message id="headset_touch_controls_reset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="headset_touch_controls_reset_no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="headset_touch_controls_reset_question">
        <source>Restore the default touch controls?</source>
        <translation>Rétablir les commandes tactiles par défaut ?</translation>
    </message>
    <message id="headset_touch_controls_reset_yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="headset_touch_controls_switch_EQ">
        <source>Switch EQ</source>
        <translation>Changer d’EQ</translation>
    </message>
    <message id="headset_touch_controls_volume_down">
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message id="headset_touch_controls_volume_up">
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message id="headset_touchs_1x_tap">
        <source>1x Tap</source>
        <translation>1 appui</translation>
    </message>
    <message id="headset_touchs_2x_tap">
        <source>2x Tap</source>
        <translation>2 appuis</translation>
    </message>
    <message id="headset_touchs_3x_tap">
        <source>3x Tap</source>
        <translation>3 appuis</translation>
    </message>
    <message id="headset_voice_eq_kind_bass">
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message id="headset_voice_eq_kind_highs">
        <source>Highs</source>
        <translation>Aigus</translation>
    </message>
    <message id="headset_voice_eq_kind_mids">
        <source>Mids</source>
        <translation>Médiums</translation>
    </message>
    <message id="headset_voice_eq_louder_level">
        <source>Louder</source>
        <translation>Plus fort</translation>
    </message>
    <message id="headset_voice_eq_nochange_level">
        <source>No Change</source>
        <translation>Inchangé</translation>
    </message>
    <message id="headset_voice_eq_quieter_level">
        <source>Quieter</source>
        <translation>Plus doux</translation>
    </message>
    <message id="headset_voice_play_paused">
        <source>Pause</source>
        <translation>En pause</translation>
    </message>
    <message id="headset_voice_playing">
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message id="headset_voice_prepare_to_play">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="headset_voice_record_new">
        <source>Record New</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message id="headset_voice_recording">
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="headset_voice_recording_not_start">
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="headset_volume_max_level">
        <source>Max Volume</source>
        <translation>Volume max.</translation>
    </message>
    <message id="headset_volume_min_level">
        <source>Min Volume</source>
        <translation>Volume min.</translation>
    </message>
    <message id="headset_volume_no_sound_server">
        <source>No sound server is running.</source>
        <translation>Aucun serveur de son n’est lancé.</translation>
    </message>
</context>
</TS>
