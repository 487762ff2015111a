<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="alert_app_no_in_applications_folder">
        <source>In order to open App after device restart,the App needs to be placed in ~/Applications.</source>
        <translation>Pour ouvrir l’app après un redémarrage, elle doit se trouver dans ~/Applications.</translation>
    </message>
    <message id="alert_before_change_language">
        <source>The language will be updated after application restarts! Do you want to restart immediately?</source>
        <translation>La langue sera modifiée au redémarrage de l’application. Voulez-vous redémarrer maintenant ?</translation>
    </message>
    <message id="alert_button_cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="alert_button_copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="alert_button_done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="alert_button_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert_change_language_btn_no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="alert_change_language_btn_yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="alert_language_not_saved_message">
        <source>The new language could not be written to the settings file, so Quorvel does not restart now. The disk may be full. Quorvel saves the choice as soon as the file can be written again; it takes effect at the next start.</source>
        <translation>La nouvelle langue n’a pas pu être écrite dans le fichier des réglages, Quorvel ne redémarre donc pas maintenant. Le disque est peut-être plein. Quorvel enregistre ce choix dès que le fichier peut de nouveau être écrit ; il prendra effet au prochain démarrage.</translation>
    </message>
    <message id="alert_language_not_saved_title">
        <source>Language not saved</source>
        <translation>Langue non enregistrée</translation>
    </message>
    <message id="alert_link_not_opened_message">
        <source>No browser opened it. Copy the address into your browser:</source>
        <translation>Aucun navigateur ne l’a ouvert. Copiez l’adresse dans votre navigateur :</translation>
    </message>
    <message id="alert_link_not_opened_title">
        <source>The link could not be opened</source>
        <translation>Le lien n’a pas pu être ouvert</translation>
    </message>
    <message id="alert_profile_cannot_be_deleted">
        <source>The current Profile cannot be deleted.</source>
        <translation>Le profil actuel ne peut pas être supprimé.</translation>
    </message>
    <message id="alert_profile_delete_message">
        <source>Are you sure you want to delete this Profile? It cannot be restored after being deleted.</source>
        <translation>Voulez-vous vraiment supprimer ce profil ? Il ne pourra pas être restauré.</translation>
    </message>
    <message id="alert_profile_delete_title">
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message id="alert_profile_edit">
        <source>Please specify a new name for the Profile.</source>
        <translation>Veuillez indiquer un nouveau nom pour le profil.</translation>
    </message>
    <message id="alert_profile_edit_placeholder">
        <source>Enter the new name here.</source>
        <translation>Saisissez le nouveau nom ici.</translation>
    </message>
    <message id="alert_profile_name_empty">
        <source>Please enter a name for the Profile.</source>
        <translation>Veuillez saisir un nom pour le profil.</translation>
    </message>
    <message id="alert_profile_name_exists">
        <source>This profile name already exists.</source>
        <translation>Ce nom de profil existe déjà.</translation>
    </message>
    <message id="alert_profile_name_reserved">
        <source>This name belongs to a preset profile. Please choose another name.</source>
        <translation>Ce nom appartient à un profil prédéfini. Veuillez choisir un autre nom.</translation>
    </message>
    <message id="alert_profile_no_room">
        <source>There is no room left in the settings. Please delete profiles you no longer need.</source>
        <translation>Il n’y a plus de place dans les réglages. Veuillez supprimer les profils dont vous n’avez plus besoin.</translation>
    </message>
    <message id="alert_profile_no_room_title">
        <source>Profile not saved</source>
        <translation>Profil non enregistré</translation>
    </message>
    <message id="alert_quit_unsaved_message">
        <source>Some of your settings could not be written to the settings file yet. If you quit now, they are lost.</source>
        <translation>Certains de vos réglages n’ont pas encore pu être écrits dans le fichier des réglages. Si vous quittez maintenant, ils seront perdus.</translation>
    </message>
    <message id="alert_quit_unsaved_quit">
        <source>Quit and Lose Them</source>
        <translation>Quitter et les perdre</translation>
    </message>
    <message id="alert_quit_unsaved_stay">
        <source>Stay Open</source>
        <translation>Rester ouvert</translation>
    </message>
    <message id="alert_quit_unsaved_title">
        <source>Quit without saving?</source>
        <translation>Quitter sans enregistrer ?</translation>
    </message>
    <message id="alert_relaunch_failed">
        <source>Quorvel could not restart itself. Please quit and open it again to see the new language.</source>
        <translation>Quorvel n’a pas pu redémarrer. Quittez-le puis rouvrez-le pour afficher la nouvelle langue.</translation>
    </message>
    <message id="alert_set_open_app_on_restart_failed">
        <source>Operation failed</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_message">
        <source>Quorvel cannot save its settings to disk. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Quorvel ne peut pas enregistrer ses réglages sur le disque. Le disque est peut-être plein. Quorvel les conserve tant qu’il est ouvert et les enregistre dès que le fichier peut de nouveau être écrit.</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_reason">
        <source>The reason: %1</source>
        <translation>La raison : %1</translation>
    </message>
    <message id="alert_settings_cannot_be_saved_title">
        <source>Settings cannot be saved</source>
        <translation>Impossible d’enregistrer les réglages</translation>
    </message>
    <message id="alert_settings_not_written_message">
        <source>Your changes could not be written to the settings file. The disk may be full. Quorvel keeps them while it is open and saves them as soon as the file can be written again.</source>
        <translation>Vos modifications n’ont pas pu être écrites dans le fichier des réglages. Le disque est peut-être plein. Quorvel les conserve tant qu’il est ouvert et les enregistre dès que le fichier peut de nouveau être écrit.</translation>
    </message>
    <message id="alert_settings_not_written_title">
        <source>Settings not saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message id="alert_settings_reason_disk_full">
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message id="alert_settings_reason_folder_not_made">
        <source>The settings folder cannot be created.</source>
        <translation>Impossible de créer le dossier des réglages.</translation>
    </message>
    <message id="alert_settings_reason_not_permitted">
        <source>Quorvel may not write to the settings folder.</source>
        <translation>Quorvel n’a pas le droit d’écrire dans le dossier des réglages.</translation>
    </message>
    <message id="alert_settings_reason_other">
        <source>The settings file cannot be written.</source>
        <translation>Impossible d’écrire le fichier des réglages.</translation>
    </message>
    <message id="alert_settings_reason_too_large">
        <source>The settings have grown too large to be saved.</source>
        <translation>Les réglages sont devenus trop volumineux pour être enregistrés.</translation>
    </message>
    <message id="alert_settings_reason_unread_file_kept">
        <source>The settings file could not be read, and Quorvel does not write over what it could not read.</source>
        <translation>Le fichier des réglages n’a pas pu être lu, et Quorvel n’écrase pas ce qu’il n’a pas pu lire.</translation>
    </message>
    <message id="app_settings_appearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="app_settings_appearance_dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="app_settings_appearance_detail">
        <source>Choose how Quorvel looks.</source>
        <translation>Choisissez l’apparence de Quorvel.</translation>
    </message>
    <message id="app_settings_appearance_light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="app_settings_appearance_system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="app_settings_auto_update">
        <source>Automatic updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message id="app_settings_auto_update_detail">
        <source>Install new versions of Quorvel in the background.</source>
        <translation>Installer les nouvelles versions de Quorvel en arrière-plan.</translation>
    </message>
    <message id="app_settings_language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="app_settings_language_detail">
        <source>Takes effect when Quorvel restarts.</source>
        <translation>Prend effet au redémarrage de Quorvel.</translation>
    </message>
    <message id="app_settings_launch_at_login">
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message id="app_settings_launch_at_login_detail">
        <source>Start Quorvel when you log in to your desktop.</source>
        <translation>Lancer Quorvel lorsque vous vous connectez à votre bureau.</translation>
    </message>
    <message id="app_settings_off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="app_settings_on">
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message id="app_settings_title">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="blank_page_message">
        <source>Plug your headset's USB dongle into this computer and turn the headset on. It appears here as soon as it is found.</source>
        <translation>Branchez le dongle USB de votre casque sur cet ordinateur et allumez le casque. Il apparaîtra ici dès qu’il sera détecté.</translation>
    </message>
    <message id="blank_page_more_help_button">
        <source>More help</source>
        <translation>Plus d’aide</translation>
    </message>
    <message id="blank_page_tip_button">
        <source>Can't find your device?</source>
        <translation>Votre appareil est introuvable ?</translation>
    </message>
    <message id="blank_page_tip_text">
        <source>• Use a USB port on the computer itself rather than a hub.
• Make sure the headset is charged and switched on.
• Unplug the dongle, wait a few seconds and plug it in again.</source>
        <translation>• Utilisez un port USB de l’ordinateur plutôt qu’un concentrateur.
• Vérifiez que le casque est chargé et allumé.
• Débranchez le dongle, attendez quelques secondes et rebranchez-le.</translation>
    </message>
    <message id="blank_page_tip_title">
        <source>If your device does not appear</source>
        <translation>Si votre appareil n’apparaît pas</translation>
    </message>
    <message id="blank_page_title">
        <source>No device connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message id="default_name_headset_corvane">
        <source>Corvane Wireless</source>
        <translation>Corvane Wireless</translation>
    </message>
    <message id="default_name_headset_pallix">
        <source>Pallix Wireless</source>
        <translation>Pallix Wireless</translation>
    </message>
    <message id="default_name_headset_rondel3">
        <source>Rondel 3</source>
        <translation>Rondel 3</translation>
    </message>
    <message id="default_name_headset_tamber">
        <source>Tamber</source>
        <translation>Tamber</translation>
    </message>
    <message id="default_name_keyboard_corvane">
        <source>Corvane Keyboard</source>
        <translation>Clavier Corvane</translation>
    </message>
    <message id="default_name_keyboard_pallix">
        <source>Pallix Keyboard</source>
        <translation>Clavier Pallix</translation>
    </message>
    <message id="default_name_keyboard_tamber">
        <source>Tamber Keyboard</source>
        <translation>Clavier Tamber</translation>
    </message>
    <message id="default_name_mouse_corvane">
        <source>Corvane Mice</source>
        <translation>Souris Corvane</translation>
    </message>
    <message id="default_name_mouse_tamber">
        <source>Tamber Mice</source>
        <translation>Souris Tamber</translation>
    </message>
    <message id="device_card_alert_open_headset">
        <source>Please turn on the headset</source>
        <translation>Veuillez allumer le casque</translation>
    </message>
    <message id="device_card_create_new_profile_btn_title">
        <source>Create New</source>
        <translation>Créer</translation>
    </message>
    <message id="device_card_create_profile_placeholder">
        <source>New profile name</source>
        <translation>Nom du nouveau profil</translation>
    </message>
    <message id="device_card_profile_delete_tooltip">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="device_card_profile_prefix">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="device_card_profile_rename_tooltip">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="device_list_tips">
        <source>Click a device to open its settings.</source>
        <translation>Cliquez sur un appareil pour ouvrir ses réglages.</translation>
    </message>
    <message id="dialog_confirm_text">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="hamburger_menu_home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hamburger_menu_more">
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message id="hamburger_menu_settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="hamburger_menu_support">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="hamburger_menu_tooltip">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="headset_eq_not_support_tips">
        <source>The current version does not support EQ parameter adjustment. Please upgrade to the latest version.</source>
        <translation>La version actuelle ne permet pas de régler l’égaliseur. Veuillez installer la dernière version.</translation>
    </message>
    <message id="headset_fw_version_invalid">
        <source>This firmware file does not fit this device.</source>
        <translation>Ce fichier de firmware ne correspond pas à cet appareil.</translation>
    </message>
    <message id="headset_mic_open_tips">
        <source>Flip mic down to unmute.</source>
        <translation>Abaissez le micro pour réactiver le son.</translation>
    </message>
    <message id="headset_offline_tips">
        <source>Please turn on the headset</source>
        <translation>Veuillez allumer le casque</translation>
    </message>
    <message id="headset_profile_name_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="headset_profile_name_gaming">
        <source>Gaming</source>
        <translation>Jeu</translation>
    </message>
    <message id="headset_profile_name_work">
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message id="kpx_profile_name_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="kpx_profile_name_gaming">
        <source>Gaming</source>
        <translation>Jeu</translation>
    </message>
    <message id="mcv_profile_name_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="mcv_profile_name_gaming">
        <source>Gaming</source>
        <translation>Jeu</translation>
    </message>
    <message id="menu_about">
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
    <message id="menu_bring_all_to_front">
        <source>Bring All to Front</source>
        <translation>Tout ramener au premier plan</translation>
    </message>
    <message id="menu_close_window">
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message id="menu_copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="menu_edit">
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message id="menu_enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Passer en mode plein écran</translation>
    </message>
    <message id="menu_exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Quitter le mode plein écran</translation>
    </message>
    <message id="menu_file">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="menu_format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="menu_help">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="menu_hide">
        <source>Hide Quorvel</source>
        <translation>Masquer Quorvel</translation>
    </message>
    <message id="menu_minimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="menu_quit">
        <source>Quit Quorvel</source>
        <translation>Quitter Quorvel</translation>
    </message>
    <message id="menu_quorvel_help">
        <source>Quorvel Help</source>
        <translation>Aide Quorvel</translation>
    </message>
    <message id="menu_show_fonts">
        <source>Show Fonts</source>
        <translation>Afficher les polices</translation>
    </message>
    <message id="menu_show_sidebar">
        <source>Show Sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message id="menu_show_toolbar">
        <source>Show Toolbar</source>
        <translation>Afficher la barre d’outils</translation>
    </message>
    <message id="menu_undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="menu_view">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="menu_window">
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message id="menu_zoom">
        <source>Zoom</source>
        <translation>Réduire/agrandir</translation>
    </message>
    <message id="mtb_profile_name_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="mtb_profile_name_gaming">
        <source>Gaming</source>
        <translation>Jeu</translation>
    </message>
    <message id="text_field_length_full">
        <source>%1/%2 · max</source>
        <translation>%1/%2 · max.</translation>
    </message>
    <message id="text_field_length_limit">
        <source>A name can have up to %1 characters.</source>
        <translation>Un nom peut comporter jusqu’à %1 caractères.</translation>
    </message>
</context>
</TS>
