<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="updater_button_cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="updater_button_install">
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message id="updater_button_install_relaunch">
        <source>Install and Relaunch</source>
        <translation>Installer et relancer</translation>
    </message>
    <message id="updater_button_later">
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message id="updater_button_learn_more">
        <source>Learn More…</source>
        <translation>En savoir plus…</translation>
    </message>
    <message id="updater_button_skip">
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message id="updater_download_progress">
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="updater_downloading">
        <source>Downloading update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message id="updater_error_download">
        <source>The update could not be downloaded.</source>
        <translation>La mise à jour n’a pas pu être téléchargée.</translation>
    </message>
    <message id="updater_error_install">
        <source>The update could not be installed. Quorvel was left as it was.</source>
        <translation>La mise à jour n’a pas pu être installée. Quorvel est resté inchangé.</translation>
    </message>
    <message id="updater_error_signature">
        <source>The update is not signed by the maker of Quorvel and was not installed.</source>
        <translation>La mise à jour n’est pas signée par l’éditeur de Quorvel et n’a pas été installée.</translation>
    </message>
    <message id="updater_error_title">
        <source>Update Error!</source>
        <translation>Erreur de mise à jour !</translation>
    </message>
    <message id="updater_extracting">
        <source>Preparing update…</source>
        <translation>Préparation de la mise à jour…</translation>
    </message>
    <message id="updater_installed_next_start_message">
        <source>Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, you go on with version %2.</source>
        <translation>Quorvel %1 est installé. Il s’ouvrira au prochain démarrage de Quorvel ; d’ici là, vous continuez avec la version %2.</translation>
    </message>
    <message id="updater_installed_title">
        <source>Update Installed</source>
        <translation>Mise à jour installée</translation>
    </message>
    <message id="updater_installing">
        <source>Installing update…</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message id="updater_new_version_message">
        <source>Quorvel %1 is now available (you have %2). Would you like to install it now?</source>
        <translation>Quorvel %1 est disponible (vous avez la version %2). Voulez-vous l’installer maintenant ?</translation>
    </message>
    <message id="updater_new_version_title">
        <source>A new version of Quorvel is available!</source>
        <translation>Une nouvelle version de Quorvel est disponible !</translation>
    </message>
    <message id="updater_offer_only_message">
        <source>Quorvel %1 is now available (you have %2). This installation is managed by your system: update it with your system's package tools.</source>
        <translation>Quorvel %1 est disponible (vous avez la version %2). Cette installation est gérée par votre système : mettez-la à jour avec son gestionnaire de paquets.</translation>
    </message>
    <message id="updater_ready_message">
        <source>Quorvel will quit, install the update and open again.</source>
        <translation>Quorvel va se fermer, installer la mise à jour et se rouvrir.</translation>
    </message>
    <message id="updater_ready_title">
        <source>Ready to Install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message id="updater_release_notes_failed">
        <source>The release notes could not be loaded.</source>
        <translation>Les notes de version n’ont pas pu être chargées.</translation>
    </message>
    <message id="updater_unverified_offer_message">
        <source>Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify updates itself: get the new version from its release page.</source>
        <translation>Quorvel %1 est disponible (vous avez la version %2). Cette copie de Quorvel ne peut pas vérifier elle-même les mises à jour : téléchargez la nouvelle version depuis sa page de publication.</translation>
    </message>
</context>
</TS>
