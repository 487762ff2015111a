<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="device_detail_close">
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message id="device_detail_profile_name_prefix">
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message id="feature_comments_close">
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message id="feature_comments_content">
        <source>Each card changes one setting of your device. A change is saved in the current profile and sent to the device at once, so you hear it right away. Choose another profile on the device list to switch all settings together.</source>
        <translation>Každá karta mění jedno nastavení zařízení. Změna se uloží do aktuálního profilu a hned se odešle do zařízení, takže ji uslyšíte okamžitě. Chcete-li přepnout všechna nastavení najednou, zvolte v seznamu zařízení jiný profil.</translation>
    </message>
    <message id="feature_comments_title">
        <source>About these settings</source>
        <translation>O těchto nastaveních</translation>
    </message>
    <message id="navigation_back">
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
</TS>
