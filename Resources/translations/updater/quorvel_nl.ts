<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="updater_button_cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="updater_button_install">
        <source>Install Update</source>
        <translation>Update installeren</translation>
    </message>
    <message id="updater_button_install_relaunch">
        <source>Install and Relaunch</source>
        <translation>Installeren en opnieuw starten</translation>
    </message>
    <message id="updater_button_later">
        <source>Remind Me Later</source>
        <translation>Later herinneren</translation>
    </message>
    <message id="updater_button_learn_more">
        <source>Learn More…</source>
        <translation>Meer informatie…</translation>
    </message>
    <message id="updater_button_skip">
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message id="updater_download_progress">
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message id="updater_downloading">
        <source>Downloading update…</source>
        <translation>Update downloaden…</translation>
    </message>
    <message id="updater_error_download">
        <source>The update could not be downloaded.</source>
        <translation>De update kon niet worden gedownload.</translation>
    </message>
    <message id="updater_error_install">
        <source>The update could not be installed. Quorvel was left as it was.</source>
        <translation>De update kon niet worden geïnstalleerd. Quorvel is ongewijzigd gebleven.</translation>
    </message>
    <message id="updater_error_signature">
        <source>The update is not signed by the maker of Quorvel and was not installed.</source>
        <translation>De update is niet ondertekend door de maker van Quorvel en is niet geïnstalleerd.</translation>
    </message>
    <message id="updater_error_title">
        <source>Update Error!</source>
        <translation>Updatefout!</translation>
    </message>
    <message id="updater_extracting">
        <source>Preparing update…</source>
        <translation>Update voorbereiden…</translation>
    </message>
    <message id="updater_installed_next_start_message">
        <source>Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, you go on with version %2.</source>
        <translation>Quorvel %1 is geïnstalleerd. Het opent de volgende keer dat u Quorvel start; tot u afsluit, werkt u verder met versie %2.</translation>
    </message>
    <message id="updater_installed_title">
        <source>Update Installed</source>
        <translation>Update geïnstalleerd</translation>
    </message>
    <message id="updater_installing">
        <source>Installing update…</source>
        <translation>Update installeren…</translation>
    </message>
    <message id="updater_new_version_message">
        <source>Quorvel %1 is now available (you have %2). Would you like to install it now?</source>
        <translation>Quorvel %1 is nu beschikbaar (u hebt %2). Wilt u het nu installeren?</translation>
    </message>
    <message id="updater_new_version_title">
        <source>A new version of Quorvel is available!</source>
        <translation>Er is een nieuwe versie van Quorvel beschikbaar!</translation>
    </message>
    <message id="updater_offer_only_message">
        <source>Quorvel %1 is now available (you have %2). This installation is managed by your system: update it with your system's package tools.</source>
        <translation>Quorvel %1 is nu beschikbaar (u hebt %2). Deze installatie wordt door uw systeem beheerd: werk deze bij met het pakketbeheer van uw systeem.</translation>
    </message>
    <message id="updater_ready_message">
        <source>Quorvel will quit, install the update and open again.</source>
        <translation>Quorvel sluit af, installeert de update en opent opnieuw.</translation>
    </message>
    <message id="updater_ready_title">
        <source>Ready to Install</source>
        <translation>Klaar om te installeren</translation>
    </message>
    <message id="updater_release_notes_failed">
        <source>The release notes could not be loaded.</source>
        <translation>De release-opmerkingen konden niet worden geladen.</translation>
    </message>
    <message id="updater_unverified_offer_message">
        <source>Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify updates itself: get the new version from its release page.</source>
        <translation>Quorvel %1 is nu beschikbaar (u hebt %2). Deze kopie van Quorvel kan updates niet zelf controleren: haal de nieuwe versie op van de releasepagina.</translation>
    </message>
</context>
</TS>
