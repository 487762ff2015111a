<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="firmware_check_not_comparable">
        <source>The newest version could not be compared with the installed one.</source>
        <translation>Nie udało się porównać najnowszej wersji z zainstalowaną.</translation>
    </message>
    <message id="firmware_check_not_started">
        <source>Could not check for updates.</source>
        <translation>Nie można sprawdzić aktualizacji.</translation>
    </message>
    <message id="firmware_check_server_error">
        <source>Could not check for updates: the update server answered with an error.</source>
        <translation>Nie można sprawdzić aktualizacji: serwer aktualizacji odpowiedział błędem.</translation>
    </message>
    <message id="firmware_check_unreachable">
        <source>Could not check for updates: the update server cannot be reached. Check the network connection.</source>
        <translation>Nie można sprawdzić aktualizacji: serwer aktualizacji jest nieosiągalny. Sprawdź połączenie sieciowe.</translation>
    </message>
    <message id="firmware_check_unsupported">
        <source>Updates cannot be checked on this system: the library %1 is missing or cannot be loaded.</source>
        <translation>Na tym systemie nie można sprawdzić aktualizacji: brak biblioteki %1 lub nie można jej załadować.</translation>
    </message>
    <message id="firmware_checking">
        <source>Checking for updates…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message id="firmware_current_version">
        <source>Current version</source>
        <translation>Bieżąca wersja</translation>
    </message>
    <message id="firmware_local_update">
        <source>Update from File…</source>
        <translation>Aktualizuj z pliku…</translation>
    </message>
    <message id="firmware_mouse_no_updates">
        <source>No firmware updates are offered for this mouse.</source>
        <translation>Dla tej myszy nie są oferowane aktualizacje oprogramowania.</translation>
    </message>
    <message id="firmware_new_version">
        <source>New version available</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message id="firmware_not_checked">
        <source>Updates have not been checked yet.</source>
        <translation>Aktualizacje nie zostały jeszcze sprawdzone.</translation>
    </message>
    <message id="firmware_pick_file">
        <source>Choose a Firmware File</source>
        <translation>Wybierz plik oprogramowania</translation>
    </message>
    <message id="firmware_title_dongle">
        <source>Dongle Firmware</source>
        <translation>Oprogramowanie odbiornika</translation>
    </message>
    <message id="firmware_title_headset">
        <source>Headset Firmware</source>
        <translation>Oprogramowanie słuchawek</translation>
    </message>
    <message id="firmware_title_mouse">
        <source>Mouse Firmware</source>
        <translation>Oprogramowanie myszy</translation>
    </message>
    <message id="firmware_up_to_date">
        <source>Firmware is up to date.</source>
        <translation>Oprogramowanie jest aktualne.</translation>
    </message>
    <message id="firmware_update_now">
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message id="firmware_updating">
        <source>Updating…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message id="firmware_version_unknown">
        <source>The device has not reported its firmware version yet.</source>
        <translation>Urządzenie nie podało jeszcze wersji oprogramowania.</translation>
    </message>
    <message id="firmware_whats_new">
        <source>What’s new</source>
        <translation>Co nowego</translation>
    </message>
</context>
</TS>
