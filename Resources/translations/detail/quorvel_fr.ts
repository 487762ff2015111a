<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="device_detail_close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="device_detail_profile_name_prefix">
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message id="feature_comments_close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="feature_comments_content">
        <source>Each card changes one setting of your device. A change is saved in the current profile and sent to the device at once, so you hear it right away. Choose another profile on the device list to switch all settings together.</source>
        <translation>Chaque carte modifie un réglage de votre appareil. Une modification est enregistrée dans le profil actuel et envoyée aussitôt à l’appareil, vous l’entendez donc immédiatement. Choisissez un autre profil dans la liste des appareils pour changer tous les réglages d’un coup.</translation>
    </message>
    <message id="feature_comments_title">
        <source>About these settings</source>
        <translation>À propos de ces réglages</translation>
    </message>
    <message id="navigation_back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
