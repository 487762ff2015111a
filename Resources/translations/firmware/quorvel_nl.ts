<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="firmware_check_not_comparable">
        <source>The newest version could not be compared with the installed one.</source>
        <translation>De nieuwste versie kon niet met de geïnstalleerde worden vergeleken.</translation>
    </message>
    <message id="firmware_check_not_started">
        <source>Could not check for updates.</source>
        <translation>Kan niet op updates controleren.</translation>
    </message>
    <message id="firmware_check_server_error">
        <source>Could not check for updates: the update server answered with an error.</source>
        <translation>Kan niet op updates controleren: de updateserver gaf een foutmelding.</translation>
    </message>
    <message id="firmware_check_unreachable">
        <source>Could not check for updates: the update server cannot be reached. Check the network connection.</source>
        <translation>Kan niet op updates controleren: de updateserver is niet bereikbaar. Controleer de netwerkverbinding.</translation>
    </message>
    <message id="firmware_check_unsupported">
        <source>Updates cannot be checked on this system: the library %1 is missing or cannot be loaded.</source>
        <translation>Op dit systeem kan niet op updates worden gecontroleerd: de bibliotheek %1 ontbreekt of kan niet worden geladen.</translation>
    </message>
    <message id="firmware_checking">
        <source>Checking for updates…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message id="firmware_current_version">
        <source>Current version</source>
        <translation>Huidige versie</translation>
    </message>
    <message id="firmware_local_update">
        <source>Update from File…</source>
        <translation>Bijwerken vanuit bestand…</translation>
    </message>
    <message id="firmware_mouse_no_updates">
        <source>No firmware updates are offered for this mouse.</source>
        <translation>Voor deze muis worden geen firmware-updates aangeboden.</translation>
    </message>
    <message id="firmware_new_version">
        <source>New version available</source>
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message id="firmware_not_checked">
        <source>Updates have not been checked yet.</source>
        <translation>Er is nog niet op updates gecontroleerd.</translation>
    </message>
    <message id="firmware_pick_file">
        <source>Choose a Firmware File</source>
        <translation>Kies een firmwarebestand</translation>
    </message>
    <message id="firmware_title_dongle">
        <source>Dongle Firmware</source>
        <translation>Donglefirmware</translation>
    </message>
    <message id="firmware_title_headset">
        <source>Headset Firmware</source>
        <translation>Headsetfirmware</translation>
    </message>
    <message id="firmware_title_mouse">
        <source>Mouse Firmware</source>
        <translation>Muisfirmware</translation>
    </message>
    <message id="firmware_up_to_date">
        <source>Firmware is up to date.</source>
        <translation>De firmware is up-to-date.</translation>
    </message>
    <message id="firmware_update_now">
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message id="firmware_updating">
        <source>Updating…</source>
        <translation>Bijwerken…</translation>
    </message>
    <message id="firmware_version_unknown">
        <source>The device has not reported its firmware version yet.</source>
        <translation>Het apparaat heeft zijn firmwareversie nog niet doorgegeven.</translation>
    </message>
    <message id="firmware_whats_new">
        <source>What’s new</source>
        <translation>Wat is er nieuw</translation>
    </message>
</context>
</TS>
