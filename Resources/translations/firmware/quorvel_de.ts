<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="firmware_check_not_comparable">
        <source>The newest version could not be compared with the installed one.</source>
        <translation>Die neueste Version ließ sich nicht mit der installierten vergleichen.</translation>
    </message>
    <message id="firmware_check_not_started">
        <source>Could not check for updates.</source>
        <translation>Suche nach Updates nicht möglich.</translation>
    </message>
    <message id="firmware_check_server_error">
        <source>Could not check for updates: the update server answered with an error.</source>
        <translation>Suche nach Updates fehlgeschlagen: Der Update-Server hat mit einem Fehler geantwortet.</translation>
    </message>
    <message id="firmware_check_unreachable">
        <source>Could not check for updates: the update server cannot be reached. Check the network connection.</source>
        <translation>Suche nach Updates fehlgeschlagen: Der Update-Server ist nicht erreichbar. Prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message id="firmware_check_unsupported">
        <source>Updates cannot be checked on this system: the library %1 is missing or cannot be loaded.</source>
        <translation>Auf diesem System kann nicht nach Updates gesucht werden: Die Bibliothek %1 fehlt oder kann nicht geladen werden.</translation>
    </message>
    <message id="firmware_checking">
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message id="firmware_current_version">
        <source>Current version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message id="firmware_local_update">
        <source>Update from File…</source>
        <translation>Aus Datei aktualisieren…</translation>
    </message>
    <message id="firmware_mouse_no_updates">
        <source>No firmware updates are offered for this mouse.</source>
        <translation>Für diese Maus werden keine Firmware-Updates angeboten.</translation>
    </message>
    <message id="firmware_new_version">
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message id="firmware_not_checked">
        <source>Updates have not been checked yet.</source>
        <translation>Es wurde noch nicht nach Updates gesucht.</translation>
    </message>
    <message id="firmware_pick_file">
        <source>Choose a Firmware File</source>
        <translation>Firmware-Datei auswählen</translation>
    </message>
    <message id="firmware_title_dongle">
        <source>Dongle Firmware</source>
        <translation>Dongle-Firmware</translation>
    </message>
    <message id="firmware_title_headset">
        <source>Headset Firmware</source>
        <translation>Headset-Firmware</translation>
    </message>
    <message id="firmware_title_mouse">
        <source>Mouse Firmware</source>
        <translation>Maus-Firmware</translation>
    </message>
    <message id="firmware_up_to_date">
        <source>Firmware is up to date.</source>
        <translation>Die Firmware ist aktuell.</translation>
    </message>
    <message id="firmware_update_now">
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="firmware_updating">
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message id="firmware_version_unknown">
        <source>The device has not reported its firmware version yet.</source>
        <translation>Das Gerät hat seine Firmware-Version noch nicht gemeldet.</translation>
    </message>
    <message id="firmware_whats_new">
        <source>What’s new</source>
        <translation>Neuigkeiten</translation>
    </message>
</context>
</TS>
