<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="firmware_current_version">
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message id="firmware_local_update">
        <source>Update from File…</source>
        <translation>Update from File…</translation>
    </message>
    <message id="firmware_mouse_no_updates">
        <source>No firmware updates are offered for this mouse.</source>
        <translation>No firmware updates are offered for this mouse.</translation>
    </message>
    <message id="firmware_new_version">
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
    <message id="firmware_pick_file">
        <source>Choose a Firmware File</source>
        <translation>Choose a Firmware File</translation>
    </message>
    <message id="firmware_title_dongle">
        <source>Dongle Firmware</source>
        <translation>Dongle Firmware</translation>
    </message>
    <message id="firmware_title_headset">
        <source>Headset Firmware</source>
        <translation>Headset Firmware</translation>
    </message>
    <message id="firmware_title_mouse">
        <source>Mouse Firmware</source>
        <translation>Mouse Firmware</translation>
    </message>
    <message id="firmware_up_to_date">
        <source>Firmware is up to date.</source>
        <translation>Firmware is up to date.</translation>
    </message>
    <message id="firmware_update_now">
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message id="firmware_updating">
        <source>Updating…</source>
        <translation>Updating…</translation>
    </message>
    <message id="firmware_version_unknown">
        <source>The device has not reported its firmware version yet.</source>
        <translation>The device has not reported its firmware version yet.</translation>
    </message>
    <message id="firmware_whats_new">
        <source>What’s new</source>
        <translation>What’s new</translation>
    </message>
</context>
</TS>
