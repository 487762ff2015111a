<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="updater_button_cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="updater_button_install">
        <source>Install Update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message id="updater_button_install_relaunch">
        <source>Install and Relaunch</source>
        <translation>Zainstaluj i uruchom ponownie</translation>
    </message>
    <message id="updater_button_later">
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message id="updater_button_learn_more">
        <source>Learn More…</source>
        <translation>Więcej informacji…</translation>
    </message>
    <message id="updater_button_skip">
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message id="updater_download_progress">
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message id="updater_downloading">
        <source>Downloading update…</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message id="updater_error_download">
        <source>The update could not be downloaded.</source>
        <translation>Nie udało się pobrać aktualizacji.</translation>
    </message>
    <message id="updater_error_install">
        <source>The update could not be installed. Quorvel was left as it was.</source>
        <translation>Nie udało się zainstalować aktualizacji. Quorvel pozostał bez zmian.</translation>
    </message>
    <message id="updater_error_signature">
        <source>The update is not signed by the maker of Quorvel and was not installed.</source>
        <translation>Aktualizacja nie jest podpisana przez producenta Quorvel i nie została zainstalowana.</translation>
    </message>
    <message id="updater_error_title">
        <source>Update Error!</source>
        <translation>Błąd aktualizacji!</translation>
    </message>
    <message id="updater_extracting">
        <source>Preparing update…</source>
        <translation>Przygotowywanie aktualizacji…</translation>
    </message>
    <message id="updater_installed_next_start_message">
        <source>Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, you go on with version %2.</source>
        <translation>Quorvel %1 jest zainstalowany. Otworzy się przy następnym uruchomieniu Quorvel; do zamknięcia pracujesz dalej w wersji %2.</translation>
    </message>
    <message id="updater_installed_title">
        <source>Update Installed</source>
        <translation>Aktualizacja zainstalowana</translation>
    </message>
    <message id="updater_installing">
        <source>Installing update…</source>
        <translation>Instalowanie aktualizacji…</translation>
    </message>
    <message id="updater_new_version_message">
        <source>Quorvel %1 is now available (you have %2). Would you like to install it now?</source>
        <translation>Quorvel %1 jest już dostępny (masz %2). Czy zainstalować go teraz?</translation>
    </message>
    <message id="updater_new_version_title">
        <source>A new version of Quorvel is available!</source>
        <translation>Dostępna jest nowa wersja Quorvel!</translation>
    </message>
    <message id="updater_offer_only_message">
        <source>Quorvel %1 is now available (you have %2). This installation is managed by your system: update it with your system's package tools.</source>
        <translation>Quorvel %1 jest już dostępny (masz %2). Ta instalacja jest zarządzana przez system: zaktualizuj ją menedżerem pakietów systemu.</translation>
    </message>
    <message id="updater_ready_message">
        <source>Quorvel will quit, install the update and open again.</source>
        <translation>Quorvel zostanie zamknięty, zainstaluje aktualizację i uruchomi się ponownie.</translation>
    </message>
    <message id="updater_ready_title">
        <source>Ready to Install</source>
        <translation>Gotowe do instalacji</translation>
    </message>
    <message id="updater_release_notes_failed">
        <source>The release notes could not be loaded.</source>
        <translation>Nie udało się wczytać informacji o wydaniu.</translation>
    </message>
    <message id="updater_unverified_offer_message">
        <source>Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify updates itself: get the new version from its release page.</source>
        <translation>Quorvel %1 jest już dostępny (masz %2). Ta kopia Quorvel nie może sama weryfikować aktualizacji: pobierz nową wersję z jej strony wydania.</translation>
    </message>
</context>
</TS>
