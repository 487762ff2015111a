<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="alert_app_no_in_applications_folder">
        <source>In order to open App after device restart,the App needs to be placed in ~/Applications.</source>
        <translation>Damit die App nach einem Neustart geöffnet werden kann, muss sie im Ordner ~/Applications liegen.</translation>
    </message>
    <message id="alert_before_change_language">
        <source>The language will be updated after application restarts! Do you want to restart immediately?</source>
        <translation>Die Sprache wird nach einem Neustart der Anwendung geändert. Möchten Sie jetzt neu starten?</translation>
    </message>
    <message id="alert_button_cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="alert_button_copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="alert_button_done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="alert_button_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert_change_language_btn_no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="alert_change_language_btn_yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="alert_language_not_saved_message">
        <source>The new language could not be written to the settings file, so Quorvel does not restart now. The disk may be full. Quorvel saves the choice as soon as the file can be written again; it takes effect at the next start.</source>
        <translation>Die neue Sprache konnte nicht in die Einstellungsdatei geschrieben werden, daher startet Quorvel jetzt nicht neu. Möglicherweise ist der Datenträger voll. Quorvel speichert die Auswahl, sobald das wieder möglich ist; sie gilt ab dem nächsten Start.</translation>
    </message>
    <message id="alert_language_not_saved_title">
        <source>Language not saved</source>
        <translation>Sprache nicht gespeichert</translation>
    </message>
    <message id="alert_link_not_opened_message">
        <source>No browser opened it. Copy the address into your browser:</source>
        <translation>Kein Browser hat ihn geöffnet. Kopieren Sie die Adresse in Ihren Browser:</translation>
    </message>
    <message id="alert_link_not_opened_title">
        <source>The link could not be opened</source>
        <translation>Der Link konnte nicht geöffnet werden</translation>
    </message>
    <message id="alert_profile_cannot_be_deleted">
        <source>The current Profile cannot be deleted.</source>
        <translation>Das aktuelle Profil kann nicht gelöscht werden.</translation>
    </message>
    <message id="alert_profile_delete_message">
        <source>Are you sure you want to delete this Profile? It cannot be restored after being deleted.</source>
        <translation>Möchten Sie dieses Profil wirklich löschen? Gelöschte Profile können nicht wiederhergestellt werden.</translation>
    </message>
    <message id="alert_profile_delete_title">
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message id="alert_profile_edit">
        <source>Please specify a new name for the Profile.</source>
        <translation>Bitte geben Sie einen neuen Namen für das Profil ein.</translation>
    </message>
    <message id="alert_profile_edit_placeholder">
        <source>Enter the new name here.</source>
        <translation>Neuen Namen hier eingeben.</translation>
    </message>
    <message id="alert_profile_name_empty">
        <source>Please enter a name for the Profile.</source>
        <translation>Bitte geben Sie einen Namen für das Profil ein.</translation>
    </message>
    <message id="alert_profile_name_exists">
        <source>This profile name already exists.</source>
        <translation>Dieser Profilname ist bereits vorhanden.</translation>
    </message>
    <message id="alert_profile_name_reserved">
        <source>This name belongs to a preset profile. Please choose another name.</source>
        <translation>Dieser Name gehört zu einem voreingestellten Profil. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="alert_profile_no_room">
        <source>There is no room left in the settings. Please delete profiles you no longer need.</source>
        <translation>In den Einstellungen ist kein Platz mehr frei. Bitte löschen Sie Profile, die Sie nicht mehr benötigen.</translation>
    </message>
    <message id="alert_profile_no_room_title">
        <source>Profile not saved</source>
        <translation>Profil nicht gespeichert</translation>
    </message>
    <message id="alert_quit_unsaved_message">
        <source>Some of your settings could not be written to the settings file yet. If you quit now, they are lost.</source>
        <translation>Einige Ihrer Einstellungen konnten noch nicht in die Einstellungsdatei geschrieben werden. Wenn Sie Quorvel jetzt beenden, gehen sie verloren.</translation>
    </message>
    <message id="alert_quit_unsaved_quit">
        <source>Quit and Lose Them</source>
        <translation>Beenden und verwerfen</translation>
    </message>
    <message id="alert_quit_unsaved_stay">
        <source>Stay Open</source>
        <translation>Geöffnet lassen</translation>
    </message>
    <message id="alert_quit_unsaved_title">
        <source>Quit without saving?</source>
        <translation>Ohne Speichern beenden?</translation>
    </message>
    <message id="alert_relaunch_failed">
        <source>Quorvel could not restart itself. Please quit and open it again to see the new language.</source>
        <translation>Quorvel konnte sich nicht neu starten. Bitte beenden Sie Quorvel und öffnen Sie es erneut, um die neue Sprache zu sehen.</translation>
    </message>
    <message id="alert_set_open_app_on_restart_failed">
        <source>Operation failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_message">
        <source>Quorvel cannot save its settings to disk. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Quorvel kann seine Einstellungen nicht auf dem Datenträger speichern. Möglicherweise ist der Datenträger voll. Quorvel behält sie, solange es geöffnet ist, und speichert sie, sobald das wieder möglich ist.</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_reason">
        <source>The reason: %1</source>
        <translation>Der Grund: %1</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_title">
        <source>Settings cannot be saved</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message id="alert_settings_not_written_message">
        <source>Your changes could not be written to the settings file. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Ihre Änderungen konnten nicht in die Einstellungsdatei geschrieben werden. Möglicherweise ist der Datenträger voll. Quorvel behält sie, solange es geöffnet ist, und speichert sie, sobald das wieder möglich ist.</translation>
    </message>
    <message id="alert_settings_not_written_title">
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message id="alert_settings_reason_disk_full">
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message id="alert_settings_reason_folder_not_made">
        <source>The settings folder cannot be created.</source>
        <translation>Der Einstellungsordner kann nicht angelegt werden.</translation>
    </message>
    <message id="alert_settings_reason_not_permitted">
        <source>Quorvel may not write to the settings folder.</source>
        <translation>Quorvel darf nicht in den Einstellungsordner schreiben.</translation>
    </message>
    <message id="alert_settings_reason_other">
        <source>The settings file cannot be written.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message id="alert_settings_reason_too_large">
        <source>The settings have grown too large to be saved.</source>
        <translation>Die Einstellungen sind zu groß geworden, um gespeichert zu werden.</translation>
    </message>
    <message id="alert_settings_reason_unread_file_kept">
        <source>The settings file could not be read, and Quorvel does not write over what it could not read.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden, und Quorvel überschreibt nichts, was es nicht lesen konnte.</translation>
    </message>
    <message id="app_settings_appearance">
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="app_settings_appearance_dark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="app_settings_appearance_detail">
        <source>Choose how Quorvel looks.</source>
        <translation>Wählen Sie das Aussehen von Quorvel.</translation>
    </message>
    <message id="app_settings_appearance_light">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="app_settings_appearance_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="app_settings_auto_update">
        <source>Automatic updates</source>
        <translation>Automatische Updates</translation>
    </message>
    <message id="app_settings_auto_update_detail">
        <source>Install new versions of Quorvel in the background.</source>
        <translation>Neue Versionen von Quorvel im Hintergrund installieren.</translation>
    </message>
    <message id="app_settings_language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="app_settings_language_detail">
        <source>Takes effect when Quorvel restarts.</source>
        <translation>Wird nach einem Neustart von Quorvel wirksam.</translation>
    </message>
    <message id="app_settings_launch_at_login">
        <source>Open at login</source>
        <translation>Bei Anmeldung öffnen</translation>
    </message>
    <message id="app_settings_launch_at_login_detail">
        <source>Start Quorvel when you log in to your desktop.</source>
        <translation>Quorvel beim Anmelden am Desktop starten.</translation>
    </message>
    <message id="app_settings_off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="app_settings_on">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="app_settings_title">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="blank_page_message">
        <source>Plug your headset's USB dongle into this computer and turn the headset on. It appears here as soon as it is found.</source>
        <translation>Stecken Sie den USB-Dongle Ihres Headsets in diesen Computer und schalten Sie das Headset ein. Es erscheint hier, sobald es gefunden wird.</translation>
    </message>
    <message id="blank_page_more_help_button">
        <source>More help</source>
        <translation>Weitere Hilfe</translation>
    </message>
    <message id="blank_page_tip_button">
        <source>Can't find your device?</source>
        <translation>Gerät wird nicht gefunden?</translation>
    </message>
    <message id="blank_page_tip_text">
        <source>• Use a USB port on the computer itself rather than a hub.
• Make sure the headset is charged and switched on.
• Unplug the dongle, wait a few seconds and plug it in again.</source>
        <translation>• Verwenden Sie einen USB-Anschluss direkt am Computer statt eines Hubs.
• Achten Sie darauf, dass das Headset geladen und eingeschaltet ist.
• Ziehen Sie den Dongle ab, warten Sie einige Sekunden und stecken Sie ihn wieder ein.</translation>
    </message>
    <message id="blank_page_tip_title">
        <source>If your device does not appear</source>
        <translation>Wenn Ihr Gerät nicht erscheint</translation>
    </message>
    <message id="blank_page_title">
        <source>No device connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message id="default_name_headset_corvane">
        <source>Corvane Wireless</source>
        <translation>Corvane Wireless</translation>
    </message>
    <message id="default_name_headset_pallix">
        <source>Pallix Wireless</source>
        <translation>Pallix Wireless</translation>
    </message>
    <message id="default_name_headset_rondel3">
        <source>Rondel 3</source>
        <translation>Rondel 3</translation>
    </message>
    <message id="default_name_headset_tamber">
        <source>Tamber</source>
        <translation>Tamber</translation>
    </message>
    <message id="default_name_keyboard_corvane">
        <source>Corvane Keyboard</source>
        <translation>Corvane Tastatur</translation>
    </message>
    <message id="default_name_keyboard_pallix">
        <source>Pallix Keyboard</source>
        <translation>Pallix Tastatur</translation>
    </message>
    <message id="default_name_keyboard_tamber">
        <source>Tamber Keyboard</source>
        <translation>Tamber Tastatur</translation>
    </message>
    <message id="default_name_mouse_corvane">
        <source>Corvane Mice</source>
        <translation>Corvane Maus</translation>
    </message>
    <message id="default_name_mouse_tamber">
        <source>Tamber Mice</source>
        <translation>Tamber Maus</translation>
    </message>
    <message id="device_card_alert_open_headset">
        <source>Please turn on the headset</source>
        <translation>Bitte schalten Sie das Headset ein</translation>
    </message>
    <message id="device_card_create_new_profile_btn_title">
        <source>Create New</source>
        <translation>Neu erstellen</translation>
    </message>
    <message id="device_card_create_profile_placeholder">
        <source>New profile name</source>
        <translation>Name des neuen Profils</translation>
    </message>
    <message id="device_card_profile_delete_tooltip">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="device_card_profile_prefix">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="device_card_profile_rename_tooltip">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="device_list_tips">
        <source>Click a device to open its settings.</source>
        <translation>Klicken Sie auf ein Gerät, um seine Einstellungen zu öffnen.</translation>
    </message>
    <message id="dialog_confirm_text">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="hamburger_menu_home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="hamburger_menu_more">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message id="hamburger_menu_settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="hamburger_menu_support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="hamburger_menu_tooltip">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="headset_eq_not_support_tips">
        <source>The current version does not support EQ parameter adjustment. Please upgrade to the latest version.</source>
        <translation>Die aktuelle Version unterstützt keine EQ-Einstellungen. Bitte aktualisieren Sie auf die neueste Version.</translation>
    </message>
    <message id="headset_fw_version_invalid">
        <source>This firmware file does not fit this device.</source>
        <translation>Diese Firmware-Datei passt nicht zu diesem Gerät.</translation>
    </message>
    <message id="headset_mic_open_tips">
        <source>Flip mic down to unmute.</source>
        <translation>Klappen Sie das Mikrofon herunter, um die Stummschaltung aufzuheben.</translation>
    </message>
    <message id="headset_offline_tips">
        <source>Please turn on the headset</source>
        <translation>Bitte schalten Sie das Headset ein</translation>
    </message>
    <message id="headset_profile_name_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="headset_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="headset_profile_name_work">
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message id="kpx_profile_name_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="kpx_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="mcv_profile_name_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="mcv_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="menu_about">
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message id="menu_bring_all_to_front">
        <source>Bring All to Front</source>
        <translation>Alle nach vorne bringen</translation>
    </message>
    <message id="menu_close_window">
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message id="menu_copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="menu_edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="menu_enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Vollbildmodus aktivieren</translation>
    </message>
    <message id="menu_exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Vollbildmodus beenden</translation>
    </message>
    <message id="menu_file">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="menu_format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="menu_help">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="menu_hide">
        <source>Hide Quorvel</source>
        <translation>Quorvel ausblenden</translation>
    </message>
    <message id="menu_minimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="menu_quit">
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
    <message id="menu_quorvel_help">
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message id="menu_show_fonts">
        <source>Show Fonts</source>
        <translation>Schriften einblenden</translation>
    </message>
    <message id="menu_show_sidebar">
        <source>Show Sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message id="menu_show_toolbar">
        <source>Show Toolbar</source>
        <translation>Symbolleiste einblenden</translation>
    </message>
    <message id="menu_undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="menu_view">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="menu_window">
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message id="menu_zoom">
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message id="mtb_profile_name_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="mtb_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="text_field_length_full">
        <source>%1/%2 · max</source>
        <translation>%1/%2 · max.</translation>
    </message>
    <message id="text_field_length_limit">
        <source>A name can have up to %1 characters.</source>
        <translation>Ein Name kann bis zu %1 Zeichen lang sein.</translation>
    </message>
</context>
</TS>
