<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="device_detail_close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="device_detail_profile_name_prefix">
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message id="feature_comments_close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="feature_comments_content">
        <source>Each card changes one setting of your device. A change is saved in the current profile and sent to the device at once, so you hear it right away. Choose another profile on the device list to switch all settings together.</source>
        <translation>Jede Karte ändert eine Einstellung Ihres Geräts. Eine Änderung wird im aktuellen Profil gespeichert und sofort an das Gerät gesendet, sodass Sie sie gleich hören. Wählen Sie in der Geräteliste ein anderes Profil, um alle Einstellungen auf einmal zu wechseln.</translation>
    </message>
    <message id="feature_comments_title">
        <source>About these settings</source>
        <translation>Über diese Einstellungen</translation>
    </message>
    <message id="navigation_back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
