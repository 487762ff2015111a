<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="firmware_check_not_comparable">
        <source>The newest version could not be compared with the installed one.</source>
        <translation>The newest version could not be compared with the installed one.</translation>
    </message>
    <message id="firmware_check_not_started">
        <source>Could not check for updates.</source>
        <translation>Could not check for updates.</translation>
    </message>
    <message id="firmware_check_server_error">
        <source>Could not check for updates: the update server answered with an error.</source>
        <translation>Could not check for updates: the update server answered with an error.</translation>
    </message>
    <message id="firmware_check_unreachable">
        <source>Could not check for updates: the update server cannot be reached. Check the network connection.</source>
        <translation>Could not check for updates: the update server cannot be reached. Check the network connection.</translation>
    </message>
    <message id="firmware_check_unsupported">
        <source>Updates cannot be checked on this system: the library %1 is missing or cannot be loaded.</source>
        <translation>Updates cannot be checked on this system: the library %1 is missing or cannot be loaded.</translation>
    </message>
    <message id="firmware_checking">
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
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
    <message id="firmware_not_checked">
        <source>Updates have not been checked yet.</source>
        <translation>Updates have not been checked yet.</translation>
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
