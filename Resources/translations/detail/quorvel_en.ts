<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="device_detail_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="device_detail_profile_name_prefix">
        <source>Profile:</source>
        <translation>Profile:</translation>
    </message>
    <message id="feature_comments_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="feature_comments_content">
        <source>Each card changes one setting of your device. A change is saved in the current profile and sent to the device at once, so you hear it right away. Choose another profile on the device list to switch all settings together.</source>
        <translation>Each card changes one setting of your device. A change is saved in the current profile and sent to the device at once, so you hear it right away. Choose another profile on the device list to switch all settings together.</translation>
    </message>
    <message id="feature_comments_title">
        <source>About these settings</source>
        <translation>About these settings</translation>
    </message>
    <message id="navigation_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
