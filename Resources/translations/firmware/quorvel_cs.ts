<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="firmware_check_not_comparable">
        <source>The newest version could not be compared with the installed one.</source>
        <translation>Nejnovější verzi nebylo možné porovnat s nainstalovanou.</translation>
    </message>
    <message id="firmware_check_not_started">
        <source>Could not check for updates.</source>
        <translation>Aktualizace nelze zkontrolovat.</translation>
    </message>
    <message id="firmware_check_server_error">
        <source>Could not check for updates: the update server answered with an error.</source>
        <translation>Aktualizace nelze zkontrolovat: aktualizační server odpověděl chybou.</translation>
    </message>
    <message id="firmware_check_unreachable">
        <source>Could not check for updates: the update server cannot be reached. Check the network connection.</source>
        <translation>Aktualizace nelze zkontrolovat: aktualizační server není dostupný. Zkontrolujte připojení k síti.</translation>
    </message>
    <message id="firmware_check_unsupported">
        <source>Updates cannot be checked on this system: the library %1 is missing or cannot be loaded.</source>
        <translation>Na tomto systému nelze aktualizace zkontrolovat: knihovna %1 chybí nebo ji nelze načíst.</translation>
    </message>
    <message id="firmware_checking">
        <source>Checking for updates…</source>
        <translation>Hledání aktualizací…</translation>
    </message>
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
    <message id="firmware_not_checked">
        <source>Updates have not been checked yet.</source>
        <translation>Aktualizace zatím nebyly zkontrolovány.</translation>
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
