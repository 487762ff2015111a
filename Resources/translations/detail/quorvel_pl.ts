<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="device_detail_close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="device_detail_profile_name_prefix">
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message id="feature_comments_close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="feature_comments_content">
        <source>Each card changes one setting of your device. A change is saved in the current profile and sent to the device at once, so you hear it right away. Choose another profile on the device list to switch all settings together.</source>
        <translation>Każda karta zmienia jedno ustawienie urządzenia. Zmiana zostaje zapisana w bieżącym profilu i od razu wysłana do urządzenia, więc słychać ją natychmiast. Wybierz inny profil na liście urządzeń, aby przełączyć wszystkie ustawienia naraz.</translation>
    </message>
    <message id="feature_comments_title">
        <source>About these settings</source>
        <translation>O tych ustawieniach</translation>
    </message>
    <message id="navigation_back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
</TS>
