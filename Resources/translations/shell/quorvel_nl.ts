<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="alert_app_no_in_applications_folder">
        <source>In order to open App after device restart,the App needs to be placed in ~/Applications.</source>
        <translation>Om de app na een herstart te openen, moet de app in ~/Applications staan.</translation>
    </message>
    <message id="alert_before_change_language">
        <source>The language will be updated after application restarts! Do you want to restart immediately?</source>
        <translation>De taal wordt bijgewerkt nadat de app opnieuw is gestart. Wilt u nu opnieuw starten?</translation>
    </message>
    <message id="alert_button_cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="alert_button_copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="alert_button_done">
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message id="alert_button_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert_change_language_btn_no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="alert_change_language_btn_yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="alert_language_not_saved_message">
        <source>The new language could not be written to the settings file, so Quorvel does not restart now. The disk may be full. Quorvel saves the choice as soon as the file can be written again; it takes effect at the next start.</source>
        <translation>De nieuwe taal kon niet in het instellingenbestand worden geschreven, dus Quorvel start nu niet opnieuw. Mogelijk is de schijf vol. Quorvel slaat de keuze op zodra het bestand weer kan worden geschreven; ze geldt vanaf de volgende start.</translation>
    </message>
    <message id="alert_language_not_saved_title">
        <source>Language not saved</source>
        <translation>Taal niet opgeslagen</translation>
    </message>
    <message id="alert_link_not_opened_message">
        <source>No browser opened it. Copy the address into your browser:</source>
        <translation>Geen browser heeft hem geopend. Kopieer het adres naar uw browser:</translation>
    </message>
    <message id="alert_link_not_opened_title">
        <source>The link could not be opened</source>
        <translation>De link kon niet worden geopend</translation>
    </message>
    <message id="alert_profile_cannot_be_deleted">
        <source>The current Profile cannot be deleted.</source>
        <translation>Het huidige profiel kan niet worden verwijderd.</translation>
    </message>
    <message id="alert_profile_delete_message">
        <source>Are you sure you want to delete this Profile? It cannot be restored after being deleted.</source>
        <translation>Weet u zeker dat u dit profiel wilt verwijderen? Een verwijderd profiel kan niet worden hersteld.</translation>
    </message>
    <message id="alert_profile_delete_title">
        <source>Delete Profile</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message id="alert_profile_edit">
        <source>Please specify a new name for the Profile.</source>
        <translation>Geef een nieuwe naam op voor het profiel.</translation>
    </message>
    <message id="alert_profile_edit_placeholder">
        <source>Enter the new name here.</source>
        <translation>Voer hier de nieuwe naam in.</translation>
    </message>
    <message id="alert_profile_name_empty">
        <source>Please enter a name for the Profile.</source>
        <translation>Voer een naam voor het profiel in.</translation>
    </message>
    <message id="alert_profile_name_exists">
        <source>This profile name already exists.</source>
        <translation>Deze profielnaam bestaat al.</translation>
    </message>
    <message id="alert_profile_name_reserved">
        <source>This name belongs to a preset profile. Please choose another name.</source>
        <translation>Deze naam hoort bij een vooraf ingesteld profiel. Kies een andere naam.</translation>
    </message>
    <message id="alert_profile_no_room">
        <source>There is no room left in the settings. Please delete profiles you no longer need.</source>
        <translation>Er is geen ruimte meer in de instellingen. Verwijder profielen die u niet meer nodig hebt.</translation>
    </message>
    <message id="alert_profile_no_room_title">
        <source>Profile not saved</source>
        <translation>Profiel niet opgeslagen</translation>
    </message>
    <message id="alert_quit_unsaved_message">
        <source>Some of your settings could not be written to the settings file yet. If you quit now, they are lost.</source>
        <translation>Sommige van uw instellingen konden nog niet in het instellingenbestand worden geschreven. Als u nu stopt, gaan ze verloren.</translation>
    </message>
    <message id="alert_quit_unsaved_quit">
        <source>Quit and Lose Them</source>
        <translation>Stoppen en kwijtraken</translation>
    </message>
    <message id="alert_quit_unsaved_stay">
        <source>Stay Open</source>
        <translation>Open laten</translation>
    </message>
    <message id="alert_quit_unsaved_title">
        <source>Quit without saving?</source>
        <translation>Stoppen zonder op te slaan?</translation>
    </message>
    <message id="alert_relaunch_failed">
        <source>Quorvel could not restart itself. Please quit and open it again to see the new language.</source>
        <translation>Quorvel kon zichzelf niet opnieuw starten. Sluit Quorvel en open het opnieuw om de nieuwe taal te zien.</translation>
    </message>
    <message id="alert_set_open_app_on_restart_failed">
        <source>Operation failed</source>
        <translation>Bewerking mislukt</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_message">
        <source>Quorvel cannot save its settings to disk. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Quorvel kan zijn instellingen niet op schijf opslaan. Mogelijk is de schijf vol. Quorvel bewaart ze zolang het geopend is en slaat ze op zodra het bestand weer kan worden geschreven.</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_reason">
        <source>The reason: %1</source>
        <translation>De reden: %1</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_title">
        <source>Settings cannot be saved</source>
        <translation>Instellingen kunnen niet worden opgeslagen</translation>
    </message>
    <message id="alert_settings_not_written_message">
        <source>Your changes could not be written to the settings file. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Uw wijzigingen konden niet in het instellingenbestand worden geschreven. Mogelijk is de schijf vol. Quorvel bewaart ze zolang het geopend is en slaat ze op zodra het bestand weer kan worden geschreven.</translation>
    </message>
    <message id="alert_settings_not_written_title">
        <source>Settings not saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message id="alert_settings_reason_disk_full">
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message id="alert_settings_reason_folder_not_made">
        <source>The settings folder cannot be created.</source>
        <translation>De instellingenmap kan niet worden aangemaakt.</translation>
    </message>
    <message id="alert_settings_reason_not_permitted">
        <source>Quorvel may not write to the settings folder.</source>
        <translation>Quorvel mag niet in de instellingenmap schrijven.</translation>
    </message>
    <message id="alert_settings_reason_other">
        <source>The settings file cannot be written.</source>
        <translation>Het instellingenbestand kan niet worden geschreven.</translation>
    </message>
    <message id="alert_settings_reason_too_large">
        <source>The settings have grown too large to be saved.</source>
        <translation>De instellingen zijn te groot geworden om te worden opgeslagen.</translation>
    </message>
    <message id="alert_settings_reason_unread_file_kept">
        <source>The settings file could not be read, and Quorvel does not write over what it could not read.</source>
        <translation>Het instellingenbestand kon niet worden gelezen, en Quorvel overschrijft niets wat het niet kon lezen.</translation>
    </message>
    <message id="app_settings_appearance">
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message id="app_settings_appearance_dark">
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message id="app_settings_appearance_detail">
        <source>Choose how Quorvel looks.</source>
        <translation>Kies hoe Quorvel eruitziet.</translation>
    </message>
    <message id="app_settings_appearance_light">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="app_settings_appearance_system">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="app_settings_auto_update">
        <source>Automatic updates</source>
        <translation>Automatische updates</translation>
    </message>
    <message id="app_settings_auto_update_detail">
        <source>Install new versions of Quorvel in the background.</source>
        <translation>Nieuwe versies van Quorvel op de achtergrond installeren.</translation>
    </message>
    <message id="app_settings_language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="app_settings_language_detail">
        <source>Takes effect when Quorvel restarts.</source>
        <translation>Wordt actief wanneer Quorvel opnieuw start.</translation>
    </message>
    <message id="app_settings_launch_at_login">
        <source>Open at login</source>
        <translation>Openen bij inloggen</translation>
    </message>
    <message id="app_settings_launch_at_login_detail">
        <source>Start Quorvel when you log in to your desktop.</source>
        <translation>Quorvel starten wanneer u inlogt op uw bureaublad.</translation>
    </message>
    <message id="app_settings_off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="app_settings_on">
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message id="app_settings_title">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="blank_page_message">
        <source>Plug your headset's USB dongle into this computer and turn the headset on. It appears here as soon as it is found.</source>
        <translation>Steek de USB-dongle van uw headset in deze computer en zet de headset aan. Hij verschijnt hier zodra hij is gevonden.</translation>
    </message>
    <message id="blank_page_more_help_button">
        <source>More help</source>
        <translation>Meer hulp</translation>
    </message>
    <message id="blank_page_tip_button">
        <source>Can't find your device?</source>
        <translation>Apparaat niet gevonden?</translation>
    </message>
    <message id="blank_page_tip_text">
        <source>• Use a USB port on the computer itself rather than a hub.
• Make sure the headset is charged and switched on.
• Unplug the dongle, wait a few seconds and plug it in again.</source>
        <translation>• Gebruik een USB-poort van de computer zelf in plaats van een hub.
• Zorg dat de headset is opgeladen en aanstaat.
• Koppel de dongle los, wacht een paar seconden en sluit hem opnieuw aan.</translation>
    </message>
    <message id="blank_page_tip_title">
        <source>If your device does not appear</source>
        <translation>Als uw apparaat niet verschijnt</translation>
    </message>
    <message id="blank_page_title">
        <source>No device connected</source>
        <translation>Geen apparaat verbonden</translation>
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
        <translation>Corvane Toetsenbord</translation>
    </message>
    <message id="default_name_keyboard_pallix">
        <source>Pallix Keyboard</source>
        <translation>Pallix Toetsenbord</translation>
    </message>
    <message id="default_name_keyboard_tamber">
        <source>Tamber Keyboard</source>
        <translation>Tamber Toetsenbord</translation>
    </message>
    <message id="default_name_mouse_corvane">
        <source>Corvane Mice</source>
        <translation>Corvane Muis</translation>
    </message>
    <message id="default_name_mouse_tamber">
        <source>Tamber Mice</source>
        <translation>Tamber Muis</translation>
    </message>
    <message id="device_card_alert_open_headset">
        <source>Please turn on the headset</source>
        <translation>Zet de headset aan</translation>
    </message>
    <message id="device_card_create_new_profile_btn_title">
        <source>Create New</source>
        <translation>Nieuw maken</translation>
    </message>
    <message id="device_card_create_profile_placeholder">
        <source>New profile name</source>
        <translation>Naam nieuw profiel</translation>
    </message>
    <message id="device_card_profile_delete_tooltip">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="device_card_profile_prefix">
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message id="device_card_profile_rename_tooltip">
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message id="device_list_tips">
        <source>Click a device to open its settings.</source>
        <translation>Klik op een apparaat om de instellingen te openen.</translation>
    </message>
    <message id="dialog_confirm_text">
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message id="hamburger_menu_home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hamburger_menu_more">
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message id="hamburger_menu_settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="hamburger_menu_support">
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message id="hamburger_menu_tooltip">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="headset_eq_not_support_tips">
        <source>The current version does not support EQ parameter adjustment. Please upgrade to the latest version.</source>
        <translation>De huidige versie ondersteunt geen EQ-aanpassingen. Werk bij naar de nieuwste versie.</translation>
    </message>
    <message id="headset_fw_version_invalid">
        <source>This firmware file does not fit this device.</source>
        <translation>Dit firmwarebestand past niet bij dit apparaat.</translation>
    </message>
    <message id="headset_mic_open_tips">
        <source>Flip mic down to unmute.</source>
        <translation>Klap de microfoon omlaag om het dempen op te heffen.</translation>
    </message>
    <message id="headset_offline_tips">
        <source>Please turn on the headset</source>
        <translation>Zet de headset aan</translation>
    </message>
    <message id="headset_profile_name_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="headset_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gamen</translation>
    </message>
    <message id="headset_profile_name_work">
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message id="kpx_profile_name_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="kpx_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gamen</translation>
    </message>
    <message id="mcv_profile_name_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="mcv_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gamen</translation>
    </message>
    <message id="menu_about">
        <source>About Quorvel</source>
        <translation>Over Quorvel</translation>
    </message>
    <message id="menu_bring_all_to_front">
        <source>Bring All to Front</source>
        <translation>Alles op voorgrond plaatsen</translation>
    </message>
    <message id="menu_close_window">
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message id="menu_copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="menu_edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="menu_enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Schermvullende weergave activeren</translation>
    </message>
    <message id="menu_exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Schermvullende weergave deactiveren</translation>
    </message>
    <message id="menu_file">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="menu_format">
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message id="menu_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="menu_hide">
        <source>Hide Quorvel</source>
        <translation>Quorvel verbergen</translation>
    </message>
    <message id="menu_minimize">
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message id="menu_quit">
        <source>Quit Quorvel</source>
        <translation>Quorvel afsluiten</translation>
    </message>
    <message id="menu_quorvel_help">
        <source>Quorvel Help</source>
        <translation>Quorvel-help</translation>
    </message>
    <message id="menu_show_fonts">
        <source>Show Fonts</source>
        <translation>Lettertypen tonen</translation>
    </message>
    <message id="menu_show_sidebar">
        <source>Show Sidebar</source>
        <translation>Navigatiekolom tonen</translation>
    </message>
    <message id="menu_show_toolbar">
        <source>Show Toolbar</source>
        <translation>Knoppenbalk tonen</translation>
    </message>
    <message id="menu_undo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="menu_view">
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message id="menu_window">
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message id="menu_zoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="mtb_profile_name_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="mtb_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gamen</translation>
    </message>
    <message id="text_field_length_full">
        <source>%1/%2 · max</source>
        <translation>%1/%2 · max.</translation>
    </message>
    <message id="text_field_length_limit">
        <source>A name can have up to %1 characters.</source>
        <translation>Een naam kan maximaal %1 tekens lang zijn.</translation>
    </message>
</context>
</TS>
