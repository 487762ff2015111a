<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="device_detail_close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="device_detail_profile_name_prefix">
        <source>Profile:</source>
        <translation>Profiel:</translation>
    </message>
    <message id="feature_comments_close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="feature_comments_content">
        <source>Each card changes one setting of your device. A change is saved in the current profile and sent to the device at once, so you hear it right away. Choose another profile on the device list to switch all settings together.</source>
        <translation>Elke kaart wijzigt één instelling van uw apparaat. Een wijziging wordt in het huidige profiel opgeslagen en meteen naar het apparaat gestuurd, zodat u die direct hoort. Kies een ander profiel in de apparatenlijst om alle instellingen tegelijk te wisselen.</translation>
    </message>
    <message id="feature_comments_title">
        <source>About these settings</source>
        <translation>Over deze instellingen</translation>
    </message>
    <message id="navigation_back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
</TS>
