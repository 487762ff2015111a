<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="updater_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="updater_button_install">
        <source>Install Update</source>
        <translation>Install Update</translation>
    </message>
    <message id="updater_button_install_relaunch">
        <source>Install and Relaunch</source>
        <translation>Install and Relaunch</translation>
    </message>
    <message id="updater_button_later">
        <source>Remind Me Later</source>
        <translation>Remind Me Later</translation>
    </message>
    <message id="updater_button_learn_more">
        <source>Learn More…</source>
        <translation>Learn More…</translation>
    </message>
    <message id="updater_button_skip">
        <source>Skip This Version</source>
        <translation>Skip This Version</translation>
    </message>
    <message id="updater_download_progress">
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message id="updater_downloading">
        <source>Downloading update…</source>
        <translation>Downloading update…</translation>
    </message>
    <message id="updater_error_download">
        <source>The update could not be downloaded.</source>
        <translation>The update could not be downloaded.</translation>
    </message>
    <message id="updater_error_install">
        <source>The update could not be installed. Quorvel was left as it was.</source>
        <translation>The update could not be installed. Quorvel was left as it was.</translation>
    </message>
    <message id="updater_error_signature">
        <source>The update is not signed by the maker of Quorvel and was not installed.</source>
        <translation>The update is not signed by the maker of Quorvel and was not installed.</translation>
    </message>
    <message id="updater_error_title">
        <source>Update Error!</source>
        <translation>Update Error!</translation>
    </message>
    <message id="updater_extracting">
        <source>Preparing update…</source>
        <translation>Preparing update…</translation>
    </message>
    <message id="updater_installed_next_start_message">
        <source>Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, you go on with version %2.</source>
        <translation>Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, you go on with version %2.</translation>
    </message>
    <message id="updater_installed_title">
        <source>Update Installed</source>
        <translation>Update Installed</translation>
    </message>
    <message id="updater_installing">
        <source>Installing update…</source>
        <translation>Installing update…</translation>
    </message>
    <message id="updater_new_version_message">
        <source>Quorvel %1 is now available (you have %2). Would you like to install it now?</source>
        <translation>Quorvel %1 is now available (you have %2). Would you like to install it now?</translation>
    </message>
    <message id="updater_new_version_title">
        <source>A new version of Quorvel is available!</source>
        <translation>A new version of Quorvel is available!</translation>
    </message>
    <message id="updater_offer_only_message">
        <source>Quorvel %1 is now available (you have %2). This installation is managed by your system: update it with your system's package tools.</source>
        <translation>Quorvel %1 is now available (you have %2). This installation is managed by your system: update it with your system's package tools.</translation>
    </message>
    <message id="updater_ready_message">
        <source>Quorvel will quit, install the update and open again.</source>
        <translation>Quorvel will quit, install the update and open again.</translation>
    </message>
    <message id="updater_ready_title">
        <source>Ready to Install</source>
        <translation>Ready to Install</translation>
    </message>
    <message id="updater_release_notes_failed">
        <source>The release notes could not be loaded.</source>
        <translation>The release notes could not be loaded.</translation>
    </message>
    <message id="updater_unverified_offer_message">
        <source>Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify updates itself: get the new version from its release page.</source>
        <translation>Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify updates itself: get the new version from its release page.</translation>
    </message>
</context>
</TS>
