<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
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
