<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="updater_button_cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="updater_button_install">
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message id="updater_button_install_relaunch">
        <source>Install and Relaunch</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message id="updater_button_later">
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message id="updater_button_learn_more">
        <source>Learn More…</source>
        <translation>Mehr erfahren…</translation>
    </message>
    <message id="updater_button_skip">
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message id="updater_download_progress">
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message id="updater_downloading">
        <source>Downloading update…</source>
        <translation>Update wird geladen…</translation>
    </message>
    <message id="updater_error_download">
        <source>The update could not be downloaded.</source>
        <translation>Das Update konnte nicht geladen werden.</translation>
    </message>
    <message id="updater_error_install">
        <source>The update could not be installed. Quorvel was left as it was.</source>
        <translation>Das Update konnte nicht installiert werden. Quorvel bleibt unverändert.</translation>
    </message>
    <message id="updater_error_signature">
        <source>The update is not signed by the maker of Quorvel and was not installed.</source>
        <translation>Das Update ist nicht vom Hersteller von Quorvel signiert und wurde nicht installiert.</translation>
    </message>
    <message id="updater_error_title">
        <source>Update Error!</source>
        <translation>Update-Fehler!</translation>
    </message>
    <message id="updater_extracting">
        <source>Preparing update…</source>
        <translation>Update wird vorbereitet…</translation>
    </message>
    <message id="updater_installed_next_start_message">
        <source>Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, you go on with version %2.</source>
        <translation>Quorvel %1 ist installiert. Es öffnet sich, wenn Sie Quorvel das nächste Mal starten; bis Sie es beenden, arbeiten Sie mit Version %2 weiter.</translation>
    </message>
    <message id="updater_installed_title">
        <source>Update Installed</source>
        <translation>Update installiert</translation>
    </message>
    <message id="updater_installing">
        <source>Installing update…</source>
        <translation>Update wird installiert…</translation>
    </message>
    <message id="updater_new_version_message">
        <source>Quorvel %1 is now available (you have %2). Would you like to install it now?</source>
        <translation>Quorvel %1 ist jetzt verfügbar (Sie haben %2). Möchten Sie es jetzt installieren?</translation>
    </message>
    <message id="updater_new_version_title">
        <source>A new version of Quorvel is available!</source>
        <translation>Eine neue Version von Quorvel ist verfügbar!</translation>
    </message>
    <message id="updater_offer_only_message">
        <source>Quorvel %1 is now available (you have %2). This installation is managed by your system: update it with your system's package tools.</source>
        <translation>Quorvel %1 ist jetzt verfügbar (Sie haben %2). Diese Installation wird vom System verwaltet: Aktualisieren Sie sie mit der Paketverwaltung Ihres Systems.</translation>
    </message>
    <message id="updater_ready_message">
        <source>Quorvel will quit, install the update and open again.</source>
        <translation>Quorvel wird beendet, installiert das Update und öffnet sich erneut.</translation>
    </message>
    <message id="updater_ready_title">
        <source>Ready to Install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message id="updater_release_notes_failed">
        <source>The release notes could not be loaded.</source>
        <translation>Die Versionshinweise konnten nicht geladen werden.</translation>
    </message>
    <message id="updater_unverified_offer_message">
        <source>Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify updates itself: get the new version from its release page.</source>
        <translation>Quorvel %1 ist jetzt verfügbar (Sie haben %2). Diese Kopie von Quorvel kann Updates nicht selbst prüfen: Laden Sie die neue Version von ihrer Release-Seite herunter.</translation>
    </message>
</context>
</TS>
