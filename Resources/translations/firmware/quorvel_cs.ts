<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="firmware_current_version">
        <source>Current version</source>
        <translation>Aktuální verze</translation>
    </message>
    <message id="firmware_local_update">
        <source>Update from File…</source>
        <translation>Aktualizovat ze souboru…</translation>
    </message>
    <message id="firmware_mouse_no_updates">
        <source>No firmware updates are offered for this mouse.</source>
        <translation>Pro tuto myš nejsou nabízeny aktualizace firmwaru.</translation>
    </message>
    <message id="firmware_new_version">
        <source>New version available</source>
        <translation>Je k dispozici nová verze</translation>
    </message>
    <message id="firmware_pick_file">
        <source>Choose a Firmware File</source>
        <translation>Vyberte soubor firmwaru</translation>
    </message>
    <message id="firmware_title_dongle">
        <source>Dongle Firmware</source>
        <translation>Firmware přijímače</translation>
    </message>
    <message id="firmware_title_headset">
        <source>Headset Firmware</source>
        <translation>Firmware sluchátek</translation>
    </message>
    <message id="firmware_title_mouse">
        <source>Mouse Firmware</source>
        <translation>Firmware myši</translation>
    </message>
    <message id="firmware_up_to_date">
        <source>Firmware is up to date.</source>
        <translation>Firmware je aktuální.</translation>
    </message>
    <message id="firmware_update_now">
        <source>Update Now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message id="firmware_updating">
        <source>Updating…</source>
        <translation>Aktualizace…</translation>
    </message>
    <message id="firmware_version_unknown">
        <source>The device has not reported its firmware version yet.</source>
        <translation>Zařízení zatím neoznámilo verzi firmwaru.</translation>
    </message>
    <message id="firmware_whats_new">
        <source>What’s new</source>
        <translation>Co je nového</translation>
    </message>
</context>
</TS>
