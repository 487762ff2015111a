<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="alert_app_no_in_applications_folder">
        <source>In order to open App after device restart,the App needs to be placed in ~/Applications.</source>
        <translation>Aby se aplikace otevřela po restartu, musí být umístěna ve složce ~/Applications.</translation>
    </message>
    <message id="alert_before_change_language">
        <source>The language will be updated after application restarts! Do you want to restart immediately?</source>
        <translation>Jazyk se změní po restartu aplikace. Chcete ji restartovat hned?</translation>
    </message>
    <message id="alert_button_cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="alert_button_copy">
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message id="alert_button_done">
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message id="alert_button_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert_change_language_btn_no">
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message id="alert_change_language_btn_yes">
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message id="alert_language_not_saved_message">
        <source>The new language could not be written to the settings file, so Quorvel does not restart now. The disk may be full. Quorvel saves the choice as soon as the file can be written again; it takes effect at the next start.</source>
        <translation>Nový jazyk se nepodařilo zapsat do souboru nastavení, a proto se Quorvel teď nerestartuje. Disk je možná plný. Quorvel volbu uloží, jakmile bude možné soubor znovu zapsat; projeví se při příštím spuštění.</translation>
    </message>
    <message id="alert_language_not_saved_title">
        <source>Language not saved</source>
        <translation>Jazyk nebyl uložen</translation>
    </message>
    <message id="alert_link_not_opened_message">
        <source>No browser opened it. Copy the address into your browser:</source>
        <translation>Žádný prohlížeč jej neotevřel. Zkopírujte adresu do prohlížeče:</translation>
    </message>
    <message id="alert_link_not_opened_title">
        <source>The link could not be opened</source>
        <translation>Odkaz se nepodařilo otevřít</translation>
    </message>
    <message id="alert_profile_cannot_be_deleted">
        <source>The current Profile cannot be deleted.</source>
        <translation>Aktuální profil nelze smazat.</translation>
    </message>
    <message id="alert_profile_delete_message">
        <source>Are you sure you want to delete this Profile? It cannot be restored after being deleted.</source>
        <translation>Opravdu chcete tento profil smazat? Smazaný profil nelze obnovit.</translation>
    </message>
    <message id="alert_profile_delete_title">
        <source>Delete Profile</source>
        <translation>Smazat profil</translation>
    </message>
    <message id="alert_profile_edit">
        <source>Please specify a new name for the Profile.</source>
        <translation>Zadejte nový název profilu.</translation>
    </message>
    <message id="alert_profile_edit_placeholder">
        <source>Enter the new name here.</source>
        <translation>Sem zadejte nový název.</translation>
    </message>
    <message id="alert_profile_name_empty">
        <source>Please enter a name for the Profile.</source>
        <translation>Zadejte prosím název profilu.</translation>
    </message>
    <message id="alert_profile_name_exists">
        <source>This profile name already exists.</source>
        <translation>Profil s tímto názvem již existuje.</translation>
    </message>
    <message id="alert_profile_name_reserved">
        <source>This name belongs to a preset profile. Please choose another name.</source>
        <translation>Tento název patří přednastavenému profilu. Zvolte prosím jiný název.</translation>
    </message>
    <message id="alert_profile_no_room">
        <source>There is no room left in the settings. Please delete profiles you no longer need.</source>
        <translation>V nastavení už není místo. Odstraňte prosím profily, které už nepotřebujete.</translation>
    </message>
    <message id="alert_profile_no_room_title">
        <source>Profile not saved</source>
        <translation>Profil nebyl uložen</translation>
    </message>
    <message id="alert_quit_unsaved_message">
        <source>Some of your settings could not be written to the settings file yet. If you quit now, they are lost.</source>
        <translation>Některá vaše nastavení se zatím nepodařilo zapsat do souboru nastavení. Pokud aplikaci nyní ukončíte, budou ztracena.</translation>
    </message>
    <message id="alert_quit_unsaved_quit">
        <source>Quit and Lose Them</source>
        <translation>Ukončit a ztratit je</translation>
    </message>
    <message id="alert_quit_unsaved_stay">
        <source>Stay Open</source>
        <translation>Nechat otevřené</translation>
    </message>
    <message id="alert_quit_unsaved_title">
        <source>Quit without saving?</source>
        <translation>Ukončit bez uložení?</translation>
    </message>
    <message id="alert_relaunch_failed">
        <source>Quorvel could not restart itself. Please quit and open it again to see the new language.</source>
        <translation>Quorvel se nepodařilo restartovat. Ukončete jej a znovu otevřete, abyste viděli nový jazyk.</translation>
    </message>
    <message id="alert_set_open_app_on_restart_failed">
        <source>Operation failed</source>
        <translation>Operace se nezdařila</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_message">
        <source>Quorvel cannot save its settings to disk. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Quorvel nemůže uložit své nastavení na disk. Disk je možná plný. Quorvel je uchová, dokud je otevřený, a uloží je, jakmile bude možné soubor znovu zapsat.</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_reason">
        <source>The reason: %1</source>
        <translation>Důvod: %1</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_title">
        <source>Settings cannot be saved</source>
        <translation>Nastavení nelze uložit</translation>
    </message>
    <message id="alert_settings_not_written_message">
        <source>Your changes could not be written to the settings file. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Vaše změny se nepodařilo zapsat do souboru nastavení. Disk je možná plný. Quorvel je uchová, dokud je otevřený, a uloží je, jakmile bude možné soubor znovu zapsat.</translation>
    </message>
    <message id="alert_settings_not_written_title">
        <source>Settings not saved</source>
        <translation>Nastavení nebylo uloženo</translation>
    </message>
    <message id="alert_settings_reason_disk_full">
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message id="alert_settings_reason_folder_not_made">
        <source>The settings folder cannot be created.</source>
        <translation>Složku nastavení nelze vytvořit.</translation>
    </message>
    <message id="alert_settings_reason_not_permitted">
        <source>Quorvel may not write to the settings folder.</source>
        <translation>Quorvel nemá oprávnění zapisovat do složky nastavení.</translation>
    </message>
    <message id="alert_settings_reason_other">
        <source>The settings file cannot be written.</source>
        <translation>Soubor nastavení nelze zapsat.</translation>
    </message>
    <message id="alert_settings_reason_too_large">
        <source>The settings have grown too large to be saved.</source>
        <translation>Nastavení jsou příliš velká na to, aby se dala uložit.</translation>
    </message>
    <message id="alert_settings_reason_unread_file_kept">
        <source>The settings file could not be read, and Quorvel does not write over what it could not read.</source>
        <translation>Soubor nastavení se nepodařilo přečíst a Quorvel nepřepisuje nic, co nemohl přečíst.</translation>
    </message>
    <message id="app_settings_appearance">
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message id="app_settings_appearance_dark">
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message id="app_settings_appearance_detail">
        <source>Choose how Quorvel looks.</source>
        <translation>Zvolte, jak má Quorvel vypadat.</translation>
    </message>
    <message id="app_settings_appearance_light">
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message id="app_settings_appearance_system">
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message id="app_settings_auto_update">
        <source>Automatic updates</source>
        <translation>Automatické aktualizace</translation>
    </message>
    <message id="app_settings_auto_update_detail">
        <source>Install new versions of Quorvel in the background.</source>
        <translation>Instalovat nové verze Quorvel na pozadí.</translation>
    </message>
    <message id="app_settings_language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="app_settings_language_detail">
        <source>Takes effect when Quorvel restarts.</source>
        <translation>Projeví se po restartu Quorvel.</translation>
    </message>
    <message id="app_settings_launch_at_login">
        <source>Open at login</source>
        <translation>Otevřít po přihlášení</translation>
    </message>
    <message id="app_settings_launch_at_login_detail">
        <source>Start Quorvel when you log in to your desktop.</source>
        <translation>Spouštět Quorvel po přihlášení do plochy.</translation>
    </message>
    <message id="app_settings_off">
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message id="app_settings_on">
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message id="app_settings_title">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="blank_page_message">
        <source>Plug your headset's USB dongle into this computer and turn the headset on. It appears here as soon as it is found.</source>
        <translation>Připojte USB přijímač náhlavní soupravy k tomuto počítači a soupravu zapněte. Zobrazí se zde, jakmile bude nalezena.</translation>
    </message>
    <message id="blank_page_more_help_button">
        <source>More help</source>
        <translation>Další nápověda</translation>
    </message>
    <message id="blank_page_tip_button">
        <source>Can't find your device?</source>
        <translation>Nevidíte své zařízení?</translation>
    </message>
    <message id="blank_page_tip_text">
        <source>• Use a USB port on the computer itself rather than a hub.
• Make sure the headset is charged and switched on.
• Unplug the dongle, wait a few seconds and plug it in again.</source>
        <translation>• Použijte port USB přímo na počítači, ne rozbočovač.
• Ujistěte se, že je souprava nabitá a zapnutá.
• Odpojte přijímač, počkejte několik sekund a znovu jej připojte.</translation>
    </message>
    <message id="blank_page_tip_title">
        <source>If your device does not appear</source>
        <translation>Pokud se zařízení nezobrazí</translation>
    </message>
    <message id="blank_page_title">
        <source>No device connected</source>
        <translation>Není připojeno žádné zařízení</translation>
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
        <translation>Klávesnice Corvane</translation>
    </message>
    <message id="default_name_keyboard_pallix">
        <source>Pallix Keyboard</source>
        <translation>Klávesnice Pallix</translation>
    </message>
    <message id="default_name_keyboard_tamber">
        <source>Tamber Keyboard</source>
        <translation>Klávesnice Tamber</translation>
    </message>
    <message id="default_name_mouse_corvane">
        <source>Corvane Mice</source>
        <translation>Myš Corvane</translation>
    </message>
    <message id="default_name_mouse_tamber">
        <source>Tamber Mice</source>
        <translation>Myš Tamber</translation>
    </message>
    <message id="device_card_alert_open_headset">
        <source>Please turn on the headset</source>
        <translation>Zapněte prosím náhlavní soupravu</translation>
    </message>
    <message id="device_card_create_new_profile_btn_title">
        <source>Create New</source>
        <translation>Vytvořit nový</translation>
    </message>
    <message id="device_card_create_profile_placeholder">
        <source>New profile name</source>
        <translation>Název nového profilu</translation>
    </message>
    <message id="device_card_profile_delete_tooltip">
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message id="device_card_profile_prefix">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="device_card_profile_rename_tooltip">
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message id="device_list_tips">
        <source>Click a device to open its settings.</source>
        <translation>Kliknutím na zařízení otevřete jeho nastavení.</translation>
    </message>
    <message id="dialog_confirm_text">
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message id="hamburger_menu_home">
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message id="hamburger_menu_more">
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message id="hamburger_menu_settings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="hamburger_menu_support">
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message id="hamburger_menu_tooltip">
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message id="headset_eq_not_support_tips">
        <source>The current version does not support EQ parameter adjustment. Please upgrade to the latest version.</source>
        <translation>Aktuální verze nepodporuje úpravu ekvalizéru. Aktualizujte na nejnovější verzi.</translation>
    </message>
    <message id="headset_fw_version_invalid">
        <source>This firmware file does not fit this device.</source>
        <translation>Tento soubor firmwaru nepatří k tomuto zařízení.</translation>
    </message>
    <message id="headset_mic_open_tips">
        <source>Flip mic down to unmute.</source>
        <translation>Sklopením mikrofonu dolů zrušíte ztlumení.</translation>
    </message>
    <message id="headset_offline_tips">
        <source>Please turn on the headset</source>
        <translation>Zapněte prosím náhlavní soupravu</translation>
    </message>
    <message id="headset_profile_name_default">
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message id="headset_profile_name_gaming">
        <source>Gaming</source>
        <translation>Hraní</translation>
    </message>
    <message id="headset_profile_name_work">
        <source>Work</source>
        <translation>Práce</translation>
    </message>
    <message id="kpx_profile_name_default">
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message id="kpx_profile_name_gaming">
        <source>Gaming</source>
        <translation>Hraní</translation>
    </message>
    <message id="mcv_profile_name_default">
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message id="mcv_profile_name_gaming">
        <source>Gaming</source>
        <translation>Hraní</translation>
    </message>
    <message id="menu_about">
        <source>About Quorvel</source>
        <translation>O aplikaci Quorvel</translation>
    </message>
    <message id="menu_bring_all_to_front">
        <source>Bring All to Front</source>
        <translation>Převést vše do popředí</translation>
    </message>
    <message id="menu_close_window">
        <source>Close Window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message id="menu_copy">
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message id="menu_edit">
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message id="menu_enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Přejít na celou obrazovku</translation>
    </message>
    <message id="menu_exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Ukončit režim celé obrazovky</translation>
    </message>
    <message id="menu_file">
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message id="menu_format">
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message id="menu_help">
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message id="menu_hide">
        <source>Hide Quorvel</source>
        <translation>Skrýt Quorvel</translation>
    </message>
    <message id="menu_minimize">
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message id="menu_quit">
        <source>Quit Quorvel</source>
        <translation>Ukončit Quorvel</translation>
    </message>
    <message id="menu_quorvel_help">
        <source>Quorvel Help</source>
        <translation>Nápověda Quorvel</translation>
    </message>
    <message id="menu_show_fonts">
        <source>Show Fonts</source>
        <translation>Zobrazit písma</translation>
    </message>
    <message id="menu_show_sidebar">
        <source>Show Sidebar</source>
        <translation>Zobrazit postranní panel</translation>
    </message>
    <message id="menu_show_toolbar">
        <source>Show Toolbar</source>
        <translation>Zobrazit nástrojový panel</translation>
    </message>
    <message id="menu_undo">
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message id="menu_view">
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message id="menu_window">
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message id="menu_zoom">
        <source>Zoom</source>
        <translation>Zvětšit</translation>
    </message>
    <message id="mtb_profile_name_default">
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message id="mtb_profile_name_gaming">
        <source>Gaming</source>
        <translation>Hraní</translation>
    </message>
    <message id="text_field_length_full">
        <source>%1/%2 · max</source>
        <translation>%1/%2 · max.</translation>
    </message>
    <message id="text_field_length_limit">
        <source>A name can have up to %1 characters.</source>
        <translation>Název může mít nejvýše %1 znaků.</translation>
    </message>
</context>
</TS>
