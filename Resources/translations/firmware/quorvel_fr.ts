<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="firmware_check_not_comparable">
        <source>The newest version could not be compared with the installed one.</source>
        <translation>La dernière version n’a pas pu être comparée à celle installée.</translation>
    </message>
    <message id="firmware_check_not_started">
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message id="firmware_check_server_error">
        <source>Could not check for updates: the update server answered with an error.</source>
        <translation>Impossible de rechercher des mises à jour : le serveur de mise à jour a répondu par une erreur.</translation>
    </message>
    <message id="firmware_check_unreachable">
        <source>Could not check for updates: the update server cannot be reached. Check the network connection.</source>
        <translation>Impossible de rechercher des mises à jour : le serveur de mise à jour est injoignable. Vérifiez la connexion réseau.</translation>
    </message>
    <message id="firmware_check_unsupported">
        <source>Updates cannot be checked on this system: the library %1 is missing or cannot be loaded.</source>
        <translation>Impossible de rechercher des mises à jour sur ce système : la bibliothèque %1 est absente ou ne peut pas être chargée.</translation>
    </message>
    <message id="firmware_checking">
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message id="firmware_current_version">
        <source>Current version</source>
        <translation>Version actuelle</translation>
    </message>
    <message id="firmware_local_update">
        <source>Update from File…</source>
        <translation>Mettre à jour depuis un fichier…</translation>
    </message>
    <message id="firmware_mouse_no_updates">
        <source>No firmware updates are offered for this mouse.</source>
        <translation>Aucune mise à jour du firmware n’est proposée pour cette souris.</translation>
    </message>
    <message id="firmware_new_version">
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message id="firmware_not_checked">
        <source>Updates have not been checked yet.</source>
        <translation>Les mises à jour n’ont pas encore été vérifiées.</translation>
    </message>
    <message id="firmware_pick_file">
        <source>Choose a Firmware File</source>
        <translation>Choisir un fichier de firmware</translation>
    </message>
    <message id="firmware_title_dongle">
        <source>Dongle Firmware</source>
        <translation>Firmware du dongle</translation>
    </message>
    <message id="firmware_title_headset">
        <source>Headset Firmware</source>
        <translation>Firmware du casque</translation>
    </message>
    <message id="firmware_title_mouse">
        <source>Mouse Firmware</source>
        <translation>Firmware de la souris</translation>
    </message>
    <message id="firmware_up_to_date">
        <source>Firmware is up to date.</source>
        <translation>Le firmware est à jour.</translation>
    </message>
    <message id="firmware_update_now">
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="firmware_updating">
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message id="firmware_version_unknown">
        <source>The device has not reported its firmware version yet.</source>
        <translation>L’appareil n’a pas encore indiqué sa version de firmware.</translation>
    </message>
    <message id="firmware_whats_new">
        <source>What’s new</source>
        <translation>Nouveautés</translation>
    </message>
</context>
</TS>
