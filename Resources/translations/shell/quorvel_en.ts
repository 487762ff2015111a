<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert_app_no_in_applications_folder">
        <source>In order to open App after device restart,the App needs to be placed in ~/Applications.</source>
        <translation>In order to open App after device restart,the App needs to be placed in ~/Applications.</translation>
    </message>
    <message id="alert_before_change_language">
        <source>The language will be updated after application restarts! Do you want to restart immediately?</source>
        <translation>The language will be updated after application restarts! Do you want to restart immediately?</translation>
    </message>
    <message id="alert_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="alert_button_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="alert_button_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="alert_button_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert_change_language_btn_no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="alert_change_language_btn_yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="alert_language_not_saved_message">
        <source>The new language could not be written to the settings file, so Quorvel does not restart now. The disk may be full. Quorvel saves the choice as soon as the file can be written again; it takes effect at the next start.</source>
        <translation>The new language could not be written to the settings file, so Quorvel does not restart now. The disk may be full. Quorvel saves the choice as soon as the file can be written again; it takes effect at the next start.</translation>
    </message>
    <message id="alert_language_not_saved_title">
        <source>Language not saved</source>
        <translation>Language not saved</translation>
    </message>
    <message id="alert_link_not_opened_message">
        <source>No browser opened it. Copy the address into your browser:</source>
        <translation>No browser opened it. Copy the address into your browser:</translation>
    </message>
    <message id="alert_link_not_opened_title">
        <source>The link could not be opened</source>
        <translation>The link could not be opened</translation>
    </message>
    <message id="alert_profile_cannot_be_deleted">
        <source>The current Profile cannot be deleted.</source>
        <translation>The current Profile cannot be deleted.</translation>
    </message>
    <message id="alert_profile_delete_message">
        <source>Are you sure you want to delete this Profile? It cannot be restored after being deleted.</source>
        <translation>Are you sure you want to delete this Profile? It cannot be restored after being deleted.</translation>
    </message>
    <message id="alert_profile_delete_title">
        <source>Delete Profile</source>
        <translation>Delete Profile</translation>
    </message>
    <message id="alert_profile_edit">
        <source>Please specify a new name for the Profile.</source>
        <translation>Please specify a new name for the Profile.</translation>
    </message>
    <message id="alert_profile_edit_placeholder">
        <source>Enter the new name here.</source>
        <translation>Enter the new name here.</translation>
    </message>
    <message id="alert_profile_name_empty">
        <source>Please enter a name for the Profile.</source>
        <translation>Please enter a name for the Profile.</translation>
    </message>
    <message id="alert_profile_name_exists">
        <source>This profile name already exists.</source>
        <translation>This profile name already exists.</translation>
    </message>
    <message id="alert_profile_name_reserved">
        <source>This name belongs to a preset profile. Please choose another name.</source>
        <translation>This name belongs to a preset profile. Please choose another name.</translation>
    </message>
    <message id="alert_profile_no_room">
        <source>There is no room left in the settings. Please delete profiles you no longer need.</source>
        <translation>There is no room left in the settings. Please delete profiles you no longer need.</translation>
    </message>
    <message id="alert_profile_no_room_title">
        <source>Profile not saved</source>
        <translation>Profile not saved</translation>
    </message>
    <message id="alert_quit_unsaved_message">
        <source>Some of your settings could not be written to the settings file yet. If you quit now, they are lost.</source>
        <translation>Some of your settings could not be written to the settings file yet. If you quit now, they are lost.</translation>
    </message>
    <message id="alert_quit_unsaved_quit">
        <source>Quit and Lose Them</source>
        <translation>Quit and Lose Them</translation>
    </message>
    <message id="alert_quit_unsaved_stay">
        <source>Stay Open</source>
        <translation>Stay Open</translation>
    </message>
    <message id="alert_quit_unsaved_title">
        <source>Quit without saving?</source>
        <translation>Quit without saving?</translation>
    </message>
    <message id="alert_relaunch_failed">
        <source>Quorvel could not restart itself. Please quit and open it again to see the new language.</source>
        <translation>Quorvel could not restart itself. Please quit and open it again to see the new language.</translation>
    </message>
    <message id="alert_set_open_app_on_restart_failed">
        <source>Operation failed</source>
        <translation>Operation failed</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_message">
        <source>Quorvel cannot save its settings to disk. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Quorvel cannot save its settings to disk. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_reason">
        <source>The reason: %1</source>
        <translation>The reason: %1</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_title">
        <source>Settings cannot be saved</source>
        <translation>Settings cannot be saved</translation>
    </message>
    <message id="alert_settings_not_written_message">
        <source>Your changes could not be written to the settings file. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Your changes could not be written to the settings file. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</translation>
    </message>
    <message id="alert_settings_not_written_title">
        <source>Settings not saved</source>
        <translation>Settings not saved</translation>
    </message>
    <message id="alert_settings_reason_disk_full">
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message id="alert_settings_reason_folder_not_made">
        <source>The settings folder cannot be created.</source>
        <translation>The settings folder cannot be created.</translation>
    </message>
    <message id="alert_settings_reason_not_permitted">
        <source>Quorvel may not write to the settings folder.</source>
        <translation>Quorvel may not write to the settings folder.</translation>
    </message>
    <message id="alert_settings_reason_other">
        <source>The settings file cannot be written.</source>
        <translation>The settings file cannot be written.</translation>
    </message>
    <message id="alert_settings_reason_too_large">
        <source>The settings have grown too large to be saved.</source>
        <translation>The settings have grown too large to be saved.</translation>
    </message>
    <message id="alert_settings_reason_unread_file_kept">
        <source>The settings file could not be read, and Quorvel does not write over what it could not read.</source>
        <translation>The settings file could not be read, and Quorvel does not write over what it could not read.</translation>
    </message>
    <message id="app_settings_appearance">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="app_settings_appearance_dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="app_settings_appearance_detail">
        <source>Choose how Quorvel looks.</source>
        <translation>Choose how Quorvel looks.</translation>
    </message>
    <message id="app_settings_appearance_light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="app_settings_appearance_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="app_settings_auto_update">
        <source>Automatic updates</source>
        <translation>Automatic updates</translation>
    </message>
    <message id="app_settings_auto_update_detail">
        <source>Install new versions of Quorvel in the background.</source>
        <translation>Install new versions of Quorvel in the background.</translation>
    </message>
    <message id="app_settings_language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="app_settings_language_detail">
        <source>Takes effect when Quorvel restarts.</source>
        <translation>Takes effect when Quorvel restarts.</translation>
    </message>
    <message id="app_settings_launch_at_login">
        <source>Open at login</source>
        <translation>Open at login</translation>
    </message>
    <message id="app_settings_launch_at_login_detail">
        <source>Start Quorvel when you log in to your desktop.</source>
        <translation>Start Quorvel when you log in to your desktop.</translation>
    </message>
    <message id="app_settings_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="app_settings_on">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="app_settings_title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="blank_page_message">
        <source>Plug your headset's USB dongle into this computer and turn the headset on. It appears here as soon as it is found.</source>
        <translation>Plug your headset's USB dongle into this computer and turn the headset on. It appears here as soon as it is found.</translation>
    </message>
    <message id="blank_page_more_help_button">
        <source>More help</source>
        <translation>More help</translation>
    </message>
    <message id="blank_page_tip_button">
        <source>Can't find your device?</source>
        <translation>Can't find your device?</translation>
    </message>
    <message id="blank_page_tip_text">
        <source>• Use a USB port on the computer itself rather than a hub.
• Make sure the headset is charged and switched on.
• Unplug the dongle, wait a few seconds and plug it in again.</source>
        <translation>• Use a USB port on the computer itself rather than a hub.
• Make sure the headset is charged and switched on.
• Unplug the dongle, wait a few seconds and plug it in again.</translation>
    </message>
    <message id="blank_page_tip_title">
        <source>If your device does not appear</source>
        <translation>If your device does not appear</translation>
    </message>
    <message id="blank_page_title">
        <source>No device connected</source>
        <translation>No device connected</translation>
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
        <translation>Corvane Keyboard</translation>
    </message>
    <message id="default_name_keyboard_pallix">
        <source>Pallix Keyboard</source>
        <translation>Pallix Keyboard</translation>
    </message>
    <message id="default_name_keyboard_tamber">
        <source>Tamber Keyboard</source>
        <translation>Tamber Keyboard</translation>
    </message>
    <message id="default_name_mouse_corvane">
        <source>Corvane Mice</source>
        <translation>Corvane Mice</translation>
    </message>
    <message id="default_name_mouse_tamber">
        <source>Tamber Mice</source>
        <translation>Tamber Mice</translation>
    </message>
    <message id="device_card_alert_open_headset">
        <source>Please turn on the headset</source>
        <translation>Please turn on the headset</translation>
    </message>
    <message id="device_card_create_new_profile_btn_title">
        <source>Create New</source>
        <translation>Create New</translation>
    </message>
    <message id="device_card_create_profile_placeholder">
        <source>New profile name</source>
        <translation>New profile name</translation>
    </message>
    <message id="device_card_profile_delete_tooltip">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="device_card_profile_prefix">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="device_card_profile_rename_tooltip">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="device_list_tips">
        <source>Click a device to open its settings.</source>
        <translation>Click a device to open its settings.</translation>
    </message>
    <message id="dialog_confirm_text">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="hamburger_menu_home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hamburger_menu_more">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="hamburger_menu_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="hamburger_menu_support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="hamburger_menu_tooltip">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="headset_eq_not_support_tips">
        <source>The current version does not support EQ parameter adjustment. Please upgrade to the latest version.</source>
        <translation>The current version does not support EQ parameter adjustment. Please upgrade to the latest version.</translation>
    </message>
    <message id="headset_fw_version_invalid">
        <source>This firmware file does not fit this device.</source>
        <translation>This firmware file does not fit this device.</translation>
    </message>
    <message id="headset_mic_open_tips">
        <source>Flip mic down to unmute.</source>
        <translation>Flip mic down to unmute.</translation>
    </message>
    <message id="headset_offline_tips">
        <source>Please turn on the headset</source>
        <translation>Please turn on the headset</translation>
    </message>
    <message id="headset_profile_name_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="headset_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="headset_profile_name_work">
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message id="kpx_profile_name_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="kpx_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="mcv_profile_name_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="mcv_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="menu_about">
        <source>About Quorvel</source>
        <translation>About Quorvel</translation>
    </message>
    <message id="menu_bring_all_to_front">
        <source>Bring All to Front</source>
        <translation>Bring All to Front</translation>
    </message>
    <message id="menu_close_window">
        <source>Close Window</source>
        <translation>Close Window</translation>
    </message>
    <message id="menu_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="menu_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="menu_enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Enter Full Screen</translation>
    </message>
    <message id="menu_exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Exit Full Screen</translation>
    </message>
    <message id="menu_file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="menu_format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="menu_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="menu_hide">
        <source>Hide Quorvel</source>
        <translation>Hide Quorvel</translation>
    </message>
    <message id="menu_minimize">
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="menu_quit">
        <source>Quit Quorvel</source>
        <translation>Quit Quorvel</translation>
    </message>
    <message id="menu_quorvel_help">
        <source>Quorvel Help</source>
        <translation>Quorvel Help</translation>
    </message>
    <message id="menu_show_fonts">
        <source>Show Fonts</source>
        <translation>Show Fonts</translation>
    </message>
    <message id="menu_show_sidebar">
        <source>Show Sidebar</source>
        <translation>Show Sidebar</translation>
    </message>
    <message id="menu_show_toolbar">
        <source>Show Toolbar</source>
        <translation>Show Toolbar</translation>
    </message>
    <message id="menu_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="menu_view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="menu_window">
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message id="menu_zoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="mtb_profile_name_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="mtb_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message id="text_field_length_full">
        <source>%1/%2 · max</source>
        <translation>%1/%2 · max</translation>
    </message>
    <message id="text_field_length_limit">
        <source>A name can have up to %1 characters.</source>
        <translation>A name can have up to %1 characters.</translation>
    </message>
</context>
</TS>
