#include "Common/UIKit/Theme.h"

#include <QRegularExpression>

#include "Common/UIKit/NamedColors.h"

namespace quorvel {

QString applicationStyleSheet() {
    // Colours are written as {c_name} and filled in from the table.
    static const char* const kTemplate = R"QSS(
QWidget { font-size: 14px; color: {c_text_primary}; }
QToolTip { background: {c_alert_background}; color: {c_text_primary};
           border: 1px solid {c_control_border}; padding: 4px 8px; }
QMainWindow, QWidget#MainViewController { background: {c_window_background}; }
QLabel#wordmarkLabel { font-size: 15px; font-weight: 700; letter-spacing: 4px;
                       color: {c_text_secondary}; }

QPushButton { border: none; background: transparent; }
QPushButton[role="primary"] { background: {c_accent_fill}; color: {c_on_accent}; border-radius: 6px;
                              padding: 0 20px; font-size: 15px; font-weight: 600; }
QPushButton[role="primary"]:pressed { background: {c_accent_pressed}; }
QPushButton[role="secondary"] { background: {c_control_background}; color: {c_text_primary};
                                border: 1px solid {c_control_border}; border-radius: 6px;
                                padding: 0 20px; font-size: 15px; }
QPushButton[role="secondary"]:hover { background: {c_control_background_hover}; }
QPushButton[role="icon"] { border-radius: 8px; }
QPushButton[role="icon"]:hover, QPushButton[role="icon"][hovered="true"] {
    background: {c_control_background_hover}; }

QFrame#contentView { background: {c_card_background}; border: 1px solid {c_device_card_border};
                     border-radius: 13px; }
QLabel#deviceImageView { background: {c_device_card_image_background}; border-radius: 124px; }
QLabel#deviceNameLabel { font-size: 21px; font-weight: 600; }
QPushButton#currentProfileBtn { background: {c_control_background}; border-radius: 22px;
                                border: 1px solid transparent; }
QPushButton#currentProfileBtn:hover { background: {c_control_background_hover}; }
QPushButton#currentProfileBtn[open="true"] { border: 1px solid {c_accent}; }
QLabel#currentProfilePrefixLabel { color: {c_text_secondary}; font-size: 13px; }
QLabel#currentProfileNameLabel { font-size: 15px; font-weight: 600; }
QLabel#currentProfilePrefixLabel[highlighted="true"],
QLabel#currentProfileNameLabel[highlighted="true"] { color: {c_accent}; }
QLineEdit#createProfileTextField { background: transparent; border: none; font-size: 15px;
                                   padding: 0; }
QWidget#textFieldUnderline { background: {c_text_field_underline}; }
QFrame#profilesView { background: {c_profile_list_background};
                      border: 1px solid {c_profile_list_border}; border-radius: 12px; }
QWidget#profilesStackView, QScrollArea#profilesScroll, QScrollArea#profilesScroll > QWidget {
    background: transparent; }
QWidget[role="profileRow"] { border-radius: 8px; }
QWidget[role="profileRow"]:hover { background: {c_profile_row_hover}; }
QPushButton[role="profileRowTitle"] { text-align: left; padding: 0 6px; font-size: 14px;
                                      color: {c_text_primary}; }
QPushButton[role="profileRowTitle"][current="true"] { color: {c_accent}; font-weight: 600; }
QPushButton[role="profileRowTitle"][createNew="true"] { color: {c_accent}; }
QPushButton[role="profileRowTitle"]:disabled { color: {c_text_tertiary}; }
QPushButton[role="rowIcon"] { border-radius: 6px; }
QPushButton[role="rowIcon"]:hover { background: {c_control_background_hover}; }
QLabel#tipsLabel { color: {c_text_secondary}; }

QLabel#blankTitleLabel { font-size: 26px; font-weight: 600; }
QLabel#blankMessageLabel { font-size: 15px; color: {c_text_secondary}; }
QWidget#tipView { background: {c_card_background}; border: 1px solid {c_device_card_border};
                  border-radius: 12px; }
QLabel#tipTitleLabel { font-size: 15px; font-weight: 600; }
QLabel#tipTextLabel { font-size: 14px; color: {c_text_secondary}; }

QWidget#menuView { background: {c_hamburger_menu_background};
                   border: 1px solid {c_hamburger_menu_list_border}; border-radius: 13px; }
QLabel#menuTitleLabel { font-size: 13px; font-weight: 700; letter-spacing: 1px;
                        color: {c_text_secondary}; }
QWidget#menuSeparator, QWidget[role="separator"] { background: {c_separator}; }
QPushButton[role="menuItem"] { text-align: left; padding: 0 12px; font-size: 15px;
                               border-radius: 8px; }
QPushButton[role="menuItem"]:hover { background: {c_control_background_hover}; }

QWidget#settingsSheet { background: {c_card_background}; border: 1px solid {c_device_card_border};
                        border-radius: 16px; }
QLabel#appSettingTitle { font-size: 26px; font-weight: 700; }
QLabel[role="settingsRowTitle"] { font-size: 16px; font-weight: 600; }
QLabel[role="settingsRowDetail"] { font-size: 13px; color: {c_text_secondary}; }
QPushButton[role="segment"] { background: {c_control_background}; color: {c_text_primary};
                              border: 1px solid {c_control_border}; border-radius: 8px;
                              padding: 0 14px; }
QPushButton[role="segment"]:hover { background: {c_control_background_hover}; }
QPushButton[role="segment"]:checked { background: {c_control_selected_background};
                                      color: {c_control_selected_text};
                                      border: 1px solid {c_control_selected_background}; }
QLabel#versionInfoView { color: {c_text_tertiary}; font-size: 13px; }

QWidget#alertCard { background: {c_alert_background}; border: 1px solid {c_device_card_border};
                    border-radius: 14px; }
QLabel#alertTitleLabel { font-size: 17px; font-weight: 600; }
QLabel#alertMessageLabel { font-size: 14px; color: {c_text_secondary}; }
QLineEdit#alertTextField { background: {c_control_background}; border: 1px solid {c_control_border};
                           border-radius: 8px; padding: 0 10px; font-size: 14px; }
QLineEdit#alertTextField:focus { border: 1px solid {c_accent}; }
QPushButton[role="alertButton"] { border-radius: 8px; font-size: 14px; font-weight: 600;
                                  background: {c_control_background}; padding: 0 16px; }
QPushButton[role="alertButton"]:hover { background: {c_control_background_hover}; }
QPushButton[role="alertButton"][alertStyle="default"] { background: {c_accent_fill};
                                                        color: {c_on_accent}; }
QPushButton[role="alertButton"][alertStyle="destructive"] { color: {c_destructive}; }

QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: {c_control_border}; border-radius: 3px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QMenuBar { background: {c_window_background}; color: {c_text_primary}; }
QMenuBar::item:selected { background: {c_control_background_hover}; }
QMenu { background: {c_alert_background}; color: {c_text_primary};
        border: 1px solid {c_control_border}; }
QMenu::item:selected { background: {c_accent_fill}; color: {c_on_accent}; }
)QSS";
    QString sheet = QString::fromUtf8(kTemplate);
    static const QRegularExpression placeholder(QStringLiteral("\\{(c_[a-z0-9_]+)\\}"));
    QString result;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(sheet); it.hasNext();) {
        const auto match = it.next();
        result += sheet.mid(last, match.capturedStart() - last);
        result += namedColorCss(match.captured(1).toStdString());
        last = match.capturedEnd();
    }
    result += sheet.mid(last);
    return result;
}

}  // namespace quorvel
