<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="alert_app_no_in_applications_folder">
        <source>In order to open App after device restart,the App needs to be placed in ~/Applications.</source>
        <translation>Aby aplikacja uruchamiała się po ponownym uruchomieniu, musi znajdować się w folderze ~/Applications.</translation>
    </message>
    <message id="alert_before_change_language">
        <source>The language will be updated after application restarts! Do you want to restart immediately?</source>
        <translation>Język zostanie zmieniony po ponownym uruchomieniu aplikacji. Czy uruchomić ją ponownie teraz?</translation>
    </message>
    <message id="alert_button_cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="alert_button_copy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="alert_button_done">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="alert_button_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert_change_language_btn_no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="alert_change_language_btn_yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="alert_language_not_saved_message">
        <source>The new language could not be written to the settings file, so Quorvel does not restart now. The disk may be full. Quorvel saves the choice as soon as the file can be written again; it takes effect at the next start.</source>
        <translation>Nie udało się zapisać nowego języka w pliku ustawień, dlatego Quorvel nie uruchomi się teraz ponownie. Dysk może być pełny. Quorvel zapisze wybór, gdy tylko zapis pliku znów będzie możliwy; zacznie on obowiązywać przy następnym uruchomieniu.</translation>
    </message>
    <message id="alert_language_not_saved_title">
        <source>Language not saved</source>
        <translation>Język nie został zapisany</translation>
    </message>
    <message id="alert_link_not_opened_message">
        <source>No browser opened it. Copy the address into your browser:</source>
        <translation>Żadna przeglądarka go nie otworzyła. Skopiuj adres do przeglądarki:</translation>
    </message>
    <message id="alert_link_not_opened_title">
        <source>The link could not be opened</source>
        <translation>Nie udało się otworzyć linku</translation>
    </message>
    <message id="alert_profile_cannot_be_deleted">
        <source>The current Profile cannot be deleted.</source>
        <translation>Nie można usunąć bieżącego profilu.</translation>
    </message>
    <message id="alert_profile_delete_message">
        <source>Are you sure you want to delete this Profile? It cannot be restored after being deleted.</source>
        <translation>Czy na pewno chcesz usunąć ten profil? Po usunięciu nie można go przywrócić.</translation>
    </message>
    <message id="alert_profile_delete_title">
        <source>Delete Profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message id="alert_profile_edit">
        <source>Please specify a new name for the Profile.</source>
        <translation>Podaj nową nazwę profilu.</translation>
    </message>
    <message id="alert_profile_edit_placeholder">
        <source>Enter the new name here.</source>
        <translation>Wpisz tutaj nową nazwę.</translation>
    </message>
    <message id="alert_profile_name_empty">
        <source>Please enter a name for the Profile.</source>
        <translation>Wpisz nazwę profilu.</translation>
    </message>
    <message id="alert_profile_name_exists">
        <source>This profile name already exists.</source>
        <translation>Profil o tej nazwie już istnieje.</translation>
    </message>
    <message id="alert_profile_name_reserved">
        <source>This name belongs to a preset profile. Please choose another name.</source>
        <translation>Ta nazwa należy do profilu predefiniowanego. Wybierz inną nazwę.</translation>
    </message>
    <message id="alert_profile_no_room">
        <source>There is no room left in the settings. Please delete profiles you no longer need.</source>
        <translation>W ustawieniach nie ma już miejsca. Usuń profile, których już nie potrzebujesz.</translation>
    </message>
    <message id="alert_profile_no_room_title">
        <source>Profile not saved</source>
        <translation>Profil nie został zapisany</translation>
    </message>
    <message id="alert_quit_unsaved_message">
        <source>Some of your settings could not be written to the settings file yet. If you quit now, they are lost.</source>
        <translation>Części ustawień nie udało się jeszcze zapisać w pliku ustawień. Jeśli zakończysz teraz, zostaną utracone.</translation>
    </message>
    <message id="alert_quit_unsaved_quit">
        <source>Quit and Lose Them</source>
        <translation>Zakończ i utrać</translation>
    </message>
    <message id="alert_quit_unsaved_stay">
        <source>Stay Open</source>
        <translation>Pozostaw otwarty</translation>
    </message>
    <message id="alert_quit_unsaved_title">
        <source>Quit without saving?</source>
        <translation>Zakończyć bez zapisywania?</translation>
    </message>
    <message id="alert_relaunch_failed">
        <source>Quorvel could not restart itself. Please quit and open it again to see the new language.</source>
        <translation>Nie udało się ponownie uruchomić Quorvel. Zamknij aplikację i otwórz ją ponownie, aby zobaczyć nowy język.</translation>
    </message>
    <message id="alert_set_open_app_on_restart_failed">
        <source>Operation failed</source>
        <translation>Operacja nie powiodła się</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_message">
        <source>Quorvel cannot save its settings to disk. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Quorvel nie może zapisać ustawień na dysku. Dysk może być pełny. Quorvel przechowuje je, dopóki jest otwarty, i zapisze je, gdy tylko zapis pliku znów będzie możliwy.</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_reason">
        <source>The reason: %1</source>
        <translation>Przyczyna: %1</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_title">
        <source>Settings cannot be saved</source>
        <translation>Nie można zapisać ustawień</translation>
    </message>
    <message id="alert_settings_not_written_message">
        <source>Your changes could not be written to the settings file. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Nie udało się zapisać zmian w pliku ustawień. Dysk może być pełny. Quorvel przechowuje je, dopóki jest otwarty, i zapisze je, gdy tylko zapis pliku znów będzie możliwy.</translation>
    </message>
    <message id="alert_settings_not_written_title">
        <source>Settings not saved</source>
        <translation>Ustawienia nie zostały zapisane</translation>
    </message>
    <message id="alert_settings_reason_disk_full">
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message id="alert_settings_reason_folder_not_made">
        <source>The settings folder cannot be created.</source>
        <translation>Nie można utworzyć folderu ustawień.</translation>
    </message>
    <message id="alert_settings_reason_not_permitted">
        <source>Quorvel may not write to the settings folder.</source>
        <translation>Quorvel nie ma uprawnień do zapisu w folderze ustawień.</translation>
    </message>
    <message id="alert_settings_reason_other">
        <source>The settings file cannot be written.</source>
        <translation>Nie można zapisać pliku ustawień.</translation>
    </message>
    <message id="alert_settings_reason_too_large">
        <source>The settings have grown too large to be saved.</source>
        <translation>Ustawienia stały się zbyt duże, aby je zapisać.</translation>
    </message>
    <message id="alert_settings_reason_unread_file_kept">
        <source>The settings file could not be read, and Quorvel does not write over what it could not read.</source>
        <translation>Nie udało się odczytać pliku ustawień, a Quorvel nie nadpisuje tego, czego nie mógł odczytać.</translation>
    </message>
    <message id="app_settings_appearance">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="app_settings_appearance_dark">
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message id="app_settings_appearance_detail">
        <source>Choose how Quorvel looks.</source>
        <translation>Wybierz wygląd Quorvel.</translation>
    </message>
    <message id="app_settings_appearance_light">
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message id="app_settings_appearance_system">
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message id="app_settings_auto_update">
        <source>Automatic updates</source>
        <translation>Automatyczne aktualizacje</translation>
    </message>
    <message id="app_settings_auto_update_detail">
        <source>Install new versions of Quorvel in the background.</source>
        <translation>Instaluj nowe wersje Quorvel w tle.</translation>
    </message>
    <message id="app_settings_language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="app_settings_language_detail">
        <source>Takes effect when Quorvel restarts.</source>
        <translation>Zmiana zacznie obowiązywać po ponownym uruchomieniu Quorvel.</translation>
    </message>
    <message id="app_settings_launch_at_login">
        <source>Open at login</source>
        <translation>Otwieraj po zalogowaniu</translation>
    </message>
    <message id="app_settings_launch_at_login_detail">
        <source>Start Quorvel when you log in to your desktop.</source>
        <translation>Uruchamiaj Quorvel po zalogowaniu do pulpitu.</translation>
    </message>
    <message id="app_settings_off">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="app_settings_on">
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message id="app_settings_title">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="blank_page_message">
        <source>Plug your headset's USB dongle into this computer and turn the headset on. It appears here as soon as it is found.</source>
        <translation>Podłącz odbiornik USB zestawu słuchawkowego do tego komputera i włącz słuchawki. Pojawią się tutaj, gdy tylko zostaną wykryte.</translation>
    </message>
    <message id="blank_page_more_help_button">
        <source>More help</source>
        <translation>Więcej pomocy</translation>
    </message>
    <message id="blank_page_tip_button">
        <source>Can't find your device?</source>
        <translation>Nie widzisz swojego urządzenia?</translation>
    </message>
    <message id="blank_page_tip_text">
        <source>• Use a USB port on the computer itself rather than a hub.
• Make sure the headset is charged and switched on.
• Unplug the dongle, wait a few seconds and plug it in again.</source>
        <translation>• Użyj portu USB komputera zamiast koncentratora.
• Upewnij się, że zestaw słuchawkowy jest naładowany i włączony.
• Odłącz odbiornik, odczekaj kilka sekund i podłącz go ponownie.</translation>
    </message>
    <message id="blank_page_tip_title">
        <source>If your device does not appear</source>
        <translation>Jeśli urządzenie się nie pojawia</translation>
    </message>
    <message id="blank_page_title">
        <source>No device connected</source>
        <translation>Brak podłączonego urządzenia</translation>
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
        <translation>Klawiatura Corvane</translation>
    </message>
    <message id="default_name_keyboard_pallix">
        <source>Pallix Keyboard</source>
        <translation>Klawiatura Pallix</translation>
    </message>
    <message id="default_name_keyboard_tamber">
        <source>Tamber Keyboard</source>
        <translation>Klawiatura Tamber</translation>
    </message>
    <message id="default_name_mouse_corvane">
        <source>Corvane Mice</source>
        <translation>Mysz Corvane</translation>
    </message>
    <message id="default_name_mouse_tamber">
        <source>Tamber Mice</source>
        <translation>Mysz Tamber</translation>
    </message>
    <message id="device_card_alert_open_headset">
        <source>Please turn on the headset</source>
        <translation>Włącz zestaw słuchawkowy</translation>
    </message>
    <message id="device_card_create_new_profile_btn_title">
        <source>Create New</source>
        <translation>Utwórz nowy</translation>
    </message>
    <message id="device_card_create_profile_placeholder">
        <source>New profile name</source>
        <translation>Nazwa nowego profilu</translation>
    </message>
    <message id="device_card_profile_delete_tooltip">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="device_card_profile_prefix">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="device_card_profile_rename_tooltip">
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message id="device_list_tips">
        <source>Click a device to open its settings.</source>
        <translation>Kliknij urządzenie, aby otworzyć jego ustawienia.</translation>
    </message>
    <message id="dialog_confirm_text">
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message id="hamburger_menu_home">
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message id="hamburger_menu_more">
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message id="hamburger_menu_settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="hamburger_menu_support">
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message id="hamburger_menu_tooltip">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="headset_eq_not_support_tips">
        <source>The current version does not support EQ parameter adjustment. Please upgrade to the latest version.</source>
        <translation>Bieżąca wersja nie obsługuje regulacji korektora. Zaktualizuj do najnowszej wersji.</translation>
    </message>
    <message id="headset_fw_version_invalid">
        <source>This firmware file does not fit this device.</source>
        <translation>Ten plik oprogramowania nie pasuje do tego urządzenia.</translation>
    </message>
    <message id="headset_mic_open_tips">
        <source>Flip mic down to unmute.</source>
        <translation>Opuść mikrofon, aby go włączyć.</translation>
    </message>
    <message id="headset_offline_tips">
        <source>Please turn on the headset</source>
        <translation>Włącz zestaw słuchawkowy</translation>
    </message>
    <message id="headset_profile_name_default">
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message id="headset_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gry</translation>
    </message>
    <message id="headset_profile_name_work">
        <source>Work</source>
        <translation>Praca</translation>
    </message>
    <message id="kpx_profile_name_default">
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message id="kpx_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gry</translation>
    </message>
    <message id="mcv_profile_name_default">
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message id="mcv_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gry</translation>
    </message>
    <message id="menu_about">
        <source>About Quorvel</source>
        <translation>O Quorvel</translation>
    </message>
    <message id="menu_bring_all_to_front">
        <source>Bring All to Front</source>
        <translation>Przenieś wszystko na wierzch</translation>
    </message>
    <message id="menu_close_window">
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message id="menu_copy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="menu_edit">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="menu_enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Włącz pełny ekran</translation>
    </message>
    <message id="menu_exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Wyłącz pełny ekran</translation>
    </message>
    <message id="menu_file">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="menu_format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="menu_help">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="menu_hide">
        <source>Hide Quorvel</source>
        <translation>Ukryj Quorvel</translation>
    </message>
    <message id="menu_minimize">
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="menu_quit">
        <source>Quit Quorvel</source>
        <translation>Zakończ Quorvel</translation>
    </message>
    <message id="menu_quorvel_help">
        <source>Quorvel Help</source>
        <translation>Pomoc Quorvel</translation>
    </message>
    <message id="menu_show_fonts">
        <source>Show Fonts</source>
        <translation>Pokaż czcionki</translation>
    </message>
    <message id="menu_show_sidebar">
        <source>Show Sidebar</source>
        <translation>Pokaż pasek boczny</translation>
    </message>
    <message id="menu_show_toolbar">
        <source>Show Toolbar</source>
        <translation>Pokaż pasek narzędzi</translation>
    </message>
    <message id="menu_undo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="menu_view">
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message id="menu_window">
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message id="menu_zoom">
        <source>Zoom</source>
        <translation>Powiększ</translation>
    </message>
    <message id="mtb_profile_name_default">
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message id="mtb_profile_name_gaming">
        <source>Gaming</source>
        <translation>Gry</translation>
    </message>
    <message id="text_field_length_full">
        <source>%1/%2 · max</source>
        <translation>%1/%2 · maks.</translation>
    </message>
    <message id="text_field_length_limit">
        <source>A name can have up to %1 characters.</source>
        <translation>Nazwa może mieć najwyżej %1 znaków.</translation>
    </message>
</context>
</TS>
