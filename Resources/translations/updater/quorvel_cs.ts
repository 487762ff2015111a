<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="updater_button_cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="updater_button_install">
        <source>Install Update</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message id="updater_button_install_relaunch">
        <source>Install and Relaunch</source>
        <translation>Nainstalovat a znovu spustit</translation>
    </message>
    <message id="updater_button_later">
        <source>Remind Me Later</source>
        <translation>Připomenout později</translation>
    </message>
    <message id="updater_button_learn_more">
        <source>Learn More…</source>
        <translation>Další informace…</translation>
    </message>
    <message id="updater_button_skip">
        <source>Skip This Version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message id="updater_download_progress">
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message id="updater_downloading">
        <source>Downloading update…</source>
        <translation>Stahování aktualizace…</translation>
    </message>
    <message id="updater_error_download">
        <source>The update could not be downloaded.</source>
        <translation>Aktualizaci se nepodařilo stáhnout.</translation>
    </message>
    <message id="updater_error_install">
        <source>The update could not be installed. Quorvel was left as it was.</source>
        <translation>Aktualizaci se nepodařilo nainstalovat. Quorvel zůstal beze změny.</translation>
    </message>
    <message id="updater_error_signature">
        <source>The update is not signed by the maker of Quorvel and was not installed.</source>
        <translation>Aktualizace není podepsána výrobcem Quorvel a nebyla nainstalována.</translation>
    </message>
    <message id="updater_error_title">
        <source>Update Error!</source>
        <translation>Chyba aktualizace!</translation>
    </message>
    <message id="updater_extracting">
        <source>Preparing update…</source>
        <translation>Příprava aktualizace…</translation>
    </message>
    <message id="updater_installed_next_start_message">
        <source>Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, you go on with version %2.</source>
        <translation>Quorvel %1 je nainstalován. Otevře se při příštím spuštění Quorvel; dokud aplikaci neukončíte, pracujete dál ve verzi %2.</translation>
    </message>
    <message id="updater_installed_title">
        <source>Update Installed</source>
        <translation>Aktualizace nainstalována</translation>
    </message>
    <message id="updater_installing">
        <source>Installing update…</source>
        <translation>Instalace aktualizace…</translation>
    </message>
    <message id="updater_new_version_message">
        <source>Quorvel %1 is now available (you have %2). Would you like to install it now?</source>
        <translation>Quorvel %1 je nyní k dispozici (máte %2). Chcete jej nainstalovat hned?</translation>
    </message>
    <message id="updater_new_version_title">
        <source>A new version of Quorvel is available!</source>
        <translation>Je k dispozici nová verze Quorvel!</translation>
    </message>
    <message id="updater_offer_only_message">
        <source>Quorvel %1 is now available (you have %2). This installation is managed by your system: update it with your system's package tools.</source>
        <translation>Quorvel %1 je nyní k dispozici (máte %2). Tuto instalaci spravuje systém: aktualizujte ji správcem balíčků systému.</translation>
    </message>
    <message id="updater_ready_message">
        <source>Quorvel will quit, install the update and open again.</source>
        <translation>Quorvel se ukončí, nainstaluje aktualizaci a znovu se otevře.</translation>
    </message>
    <message id="updater_ready_title">
        <source>Ready to Install</source>
        <translation>Připraveno k instalaci</translation>
    </message>
    <message id="updater_release_notes_failed">
        <source>The release notes could not be loaded.</source>
        <translation>Poznámky k vydání se nepodařilo načíst.</translation>
    </message>
    <message id="updater_unverified_offer_message">
        <source>Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify updates itself: get the new version from its release page.</source>
        <translation>Quorvel %1 je nyní k dispozici (máte %2). Tato kopie aplikace Quorvel nemůže sama ověřovat aktualizace: stáhněte si novou verzi z její stránky vydání.</translation>
    </message>
</context>
</TS>
