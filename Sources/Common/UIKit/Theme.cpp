/*
 * Builds the application's style sheet with its colours filled in and decides when a control shows
 * a keyboard focus ring. The rules name their colours in braces; focusRingRule adds the ring rules
 * in the same form, and fillNamedColors replaces the names in the joined text. The two halves meet
 * in the dynamic property focusRing: an application-wide event filter sets it as the focus moves,
 * and the ring rules match on it. A control that paints itself can ask showsKeyboardFocus and draw
 * the ring with one of the paint functions. The filter works only once installKeyboardFocusRings
 * has run with an application object in place.
 */
#include "Common/UIKit/Theme.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "Common/UIKit/NamedColors.h"

namespace quorvel {

// The order of the rules matters, because the later of two equally specific rules wins. The
// primary button starts with 20px of side padding, and a later rule for the same selector turns
// that into a 3px margin and 17px of padding, 20px in all as before; the default alert button goes
// from 16px to 3 and 13. Where a ring replaces a border, the padding gives way instead: a 2px ring
// with 19px takes the same 21px as the secondary button's 1px border with 20px.
QString applicationStyleSheet() {
    // Colours are written as {c_name} and filled in from the table.
    const QString sheetTemplate =
        QStringLiteral(R"QSS(
QWidget { font-size: 14px; color: {c_text_primary}; }
QToolTip { background: {c_alert_background}; color: {c_text_primary};
           border: 1px solid {c_control_border}; padding: 4px 8px; }
QMainWindow, QWidget#MainViewController { background: {c_window_background}; }
QLabel#wordmarkLabel { font-size: 15px; font-weight: 700; letter-spacing: 4px;
                       color: {c_text_secondary}; }

QPushButton { border: none; background: transparent; outline: none; }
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
QPushButton#currentProfileBtn { background: {c_control_background}; border-radius: 22px; }
QPushButton#currentProfileBtn:hover { background: {c_control_background_hover}; }
QLabel#currentProfilePrefixLabel { color: {c_text_secondary}; font-size: 13px; }
QLabel#currentProfileNameLabel { font-size: 15px; font-weight: 600; }
QLabel#currentProfilePrefixLabel[highlighted="true"],
QLabel#currentProfileNameLabel[highlighted="true"] { color: {c_accent}; }
QLineEdit#createProfileTextField { background: transparent; border: none; font-size: 15px;
                                   padding: 0; }
QLabel[role="lengthCounter"] { font-size: 12px; color: {c_text_secondary}; }
QLabel[role="lengthCounter"][full="true"] { color: {c_destructive}; font-weight: 600; }
QWidget#textFieldUnderline { background: {c_text_field_underline}; }
QFrame#profilesView { background: {c_profile_list_background};
                      border: 1px solid {c_profile_list_border}; border-radius: 12px; }
QWidget#profilesStackView, QScrollArea#profilesScroll, QScrollArea#profilesScroll > QWidget {
    background: transparent; }
QWidget[role="profileRow"] { border-radius: 8px; }
QPushButton[role="profileRowButton"] { border-radius: 8px; }
QWidget[role="profileRow"]:hover { background: {c_profile_row_hover}; }
QLabel[role="profileRowTitle"] { font-size: 14px; color: {c_text_primary}; }
QLabel[role="profileRowTitle"][current="true"] { color: {c_accent}; font-weight: 600; }
QLabel[role="profileRowTitle"][createNew="true"] { color: {c_accent}; }
QLabel[role="profileRowTitle"]:disabled { color: {c_text_tertiary}; }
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
                              padding: 0 14px; font-size: 16px; }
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
QTextBrowser#releaseNotesView { background: {c_control_background}; color: {c_text_primary};
                                border: 1px solid {c_control_border}; border-radius: 8px;
                                padding: 4px 6px; font-size: 13px; }
QProgressBar#updateProgressBar { background: {c_control_background}; border: none;
                                 border-radius: 4px; }
QProgressBar#updateProgressBar::chunk { background: {c_accent}; border-radius: 4px; }
QPushButton[role="alertButton"] { border-radius: 8px; font-size: 14px; font-weight: 600;
                                  background: {c_alert_button_background}; padding: 0 16px; }
QPushButton[role="alertButton"]:hover { background: {c_alert_button_background_hover}; }
QPushButton[role="alertButton"][alertStyle="default"] { background: {c_accent_fill};
                                                        color: {c_on_accent}; }
QPushButton[role="alertButton"][alertStyle="destructive"] { color: {c_destructive}; }

QWidget#DeviceDetailContainerViewController { background: {c_window_background}; }
QWidget#DeviceDetailContainerViewController QLabel#deviceNameLabel { font-size: 26px;
                                                                      font-weight: 700; }
QLabel#profileNameLabel { font-size: 14px; color: {c_text_secondary}; }
QPushButton#closeBtn { border-radius: 20px; }
QPushButton#closeBtn:hover { background: {c_control_background_hover}; }
)QSS") + focusRingRule(u"QPushButton#closeBtn") +
        QStringLiteral(R"QSS(
QWidget#featureButtonBar { background: {c_card_background}; border: 1px solid {c_device_card_border};
                           border-radius: 36px; }
QPushButton[role="featureButton"] { border-radius: 28px; }
QPushButton[role="featureButton"]:hover { background: {c_control_background_hover}; }
QPushButton[role="featureButton"]:checked { background: {c_feature_button_selected}; }
)QSS") + focusRingRule(u"QPushButton[role=\"featureButton\"]") +
        QStringLiteral(R"QSS(
QWidget#FeatureCardView { background: {c_card_background}; border: 1px solid {c_device_card_border};
                          border-radius: 13px; }
QScrollArea#featuresScrollView, QScrollArea#featuresScrollView > QWidget > QWidget#cardsView {
    background: transparent; }
QPushButton[role="featureCardTitle"] { text-align: left; padding: 0 4px; color: {c_feature_card_title};
                                       border-radius: 6px; }
QPushButton[role="featureCardTitle"][dimmed="true"] { color: {c_feature_card_title_gray}; }
)QSS") + focusRingRule(u"QPushButton[role=\"featureCardTitle\"]") +
        QStringLiteral(R"QSS(
QPushButton[role="featureCardIcon"] { border-radius: 16px; }
QPushButton[role="featureCardIcon"]:hover { background: {c_control_background_hover}; }
)QSS") + focusRingRule(u"QPushButton[role=\"featureCardIcon\"]") +
        QStringLiteral(R"QSS(
QLabel[role="sliderTitle"] { font-size: 14px; color: {c_vertical_slider_value}; }
QPushButton[role="sliderPreset"] { font-size: 12px; color: {c_vertical_slider_value}; text-align: left;
                                   padding: 2px 4px; border-radius: 6px; }
QPushButton[role="sliderPreset"][presetOnLeft="true"] { text-align: right; }
QPushButton[role="sliderPreset"]:hover { color: {c_text_primary}; }
)QSS") + focusRingRule(u"QPushButton[role=\"sliderPreset\"]") +
        QStringLiteral(R"QSS(
QLabel[role="cardNote"] { font-size: 13px; color: {c_text_secondary}; padding-left: 6px; }
QWidget#HCV_FeatureCommentsViewController QWidget#bgView { background: {c_dim_overlay}; }
QWidget#hudStyleView { background: {c_feature_comments_hud}; border-radius: 16px; }
QWidget#commentsContainer { background: {c_card_background}; border: 1px solid {c_card_comments_border};
                            border-radius: 13px; }
QWidget#commentsContainer QLabel#titleLabel { font-size: 17px; font-weight: 600; }
QWidget#commentsContainer QLabel#contentLabel { font-size: 14px; color: {c_text_secondary}; }
QWidget#blurBgView { background: {c_pop_background_dim}; }
*[role="popView"] { background: {c_card_background}; border-radius: 32px; }
QWidget#navigationBar { background: transparent; }
QLabel#navigationTitleLabel { color: {c_navigation_title}; font-size: 19px; font-weight: 500; }
QPushButton[role="barButton"] { color: {c_navigation_bar_button}; font-size: 14px; padding: 0 8px;
                                border-radius: 6px; }
)QSS") + focusRingRule(u"QPushButton[role=\"barButton\"]") +
        QStringLiteral(R"QSS(
QListView#wheelPicker { background: transparent; border: none; font-size: 17px; outline: none; }
QListView#wheelPicker::item { color: {c_text_secondary}; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 2px; }
QScrollBar::handle:horizontal { background: {c_control_border}; border-radius: 3px; min-width: 24px; }
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }
QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }
QListView#wheelPicker::item:selected { color: {c_text_primary}; background: {c_wheel_picker_selection};
                                       border-radius: 8px; }

QLabel[role="firmwareCaption"] { font-size: 13px; color: {c_text_secondary}; }
QLabel[role="firmwareVersion"] { font-size: 24px; font-weight: 600; }
QLabel[role="firmwareStatus"] { font-size: 14px; color: {c_text_primary}; }
QLabel[role="firmwareNewCaption"] { font-size: 13px; font-weight: 600; color: {c_accent}; }
QLabel[role="firmwareProgress"] { font-size: 13px; color: {c_text_secondary}; }
QWidget#FirmwareUpdateView QWidget#upToDateView { background: {c_firmware_up_to_date_background};
                                                  border-radius: 10px; }
QWidget#FirmwareUpdateView QWidget#upToDateView[status="neutral"] {
    background: {c_firmware_notes_background}; }
QWidget#FirmwareUpdateView QWidget#outdateView { background: {c_firmware_new_version_background};
                                                 border-radius: 10px; }
QWidget#FirmwareUpdateView QWidget#versionInfoView { background: {c_firmware_notes_background};
                                                     border-radius: 10px; }
QTextEdit#versionInfoTextView { background: transparent; padding: 10px 12px; font-size: 13px;
                                color: {c_text_secondary}; }
QPushButton#beginUpdateBtn[selected="true"] { background: {c_accent_pressed}; }

QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: {c_control_border}; border-radius: 3px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QMenuBar { background: {c_window_background}; color: {c_text_primary}; }
QMenuBar::item:selected { background: {c_control_background_hover}; }
QMenu { background: {c_alert_background}; color: {c_text_primary};
        border: 1px solid {c_control_border}; }
QMenu::item:selected { background: {c_accent_fill}; color: {c_on_accent}; }

/* Keyboard focus is drawn as the control's own border, in its own shape (see focusRingRule). A
   click shows no ring.
   A button filled with the accent takes its ring inside its fill, a band of the fill in from its
   edge, in the colour of its title: the fill lies on both sides of the ring, which so stands out
   in either appearance whatever lies around the button (a ring at the edge, next to a card of
   its own colour, would only seem to shrink the fill). The fill reaches over the margin, where
   the band is; the margin takes the place of as much padding, so the title stays where it was.
   A chosen segment's ring runs along its edge in a colour that stands out from both its fill
   and the card. */
)QSS") +
        focusRingRule(
            u"QPushButton[role=\"icon\"], QPushButton[role=\"menuItem\"], "
            u"QPushButton[role=\"rowIcon\"], QPushButton[role=\"profileRowButton\"], "
            u"QPushButton[role=\"alertButton\"], QPushButton#currentProfileBtn") +
        focusRingRule(u"QLabel#deviceImageView", {.width = 3}) + QStringLiteral(R"QSS(
QPushButton[role="primary"] { margin: 3px; background-clip: margin; padding: 0 17px; }
QPushButton[role="alertButton"][alertStyle="default"] { margin: 3px; background-clip: margin;
                                                        padding: 0 13px; }
)QSS") +
        focusRingRule(
            u"QPushButton[role=\"primary\"], "
            u"QPushButton[role=\"alertButton\"][alertStyle=\"default\"]",
            {.color = "c_on_accent"}) +
        focusRingRule(u"QPushButton[role=\"secondary\"]",
                      {.replacesBorder = true, .besides = QStringLiteral("padding: 0 19px;")}) +
        focusRingRule(u"QPushButton[role=\"segment\"]",
                      {.replacesBorder = true, .besides = QStringLiteral("padding: 0 13px;")}) +
        focusRingRule(u"QPushButton[role=\"segment\"]:checked",
                      {.color = "c_focus_ring_selected", .replacesBorder = true});
    // Filling comes last, over the joined text, because focusRingRule also returns its colours as
    // names in braces. The result holds plain colour values, so a sheet built before an appearance
    // switch has to be built and set again to follow it.
    return fillNamedColors(sheetTemplate);
}

// Copies the template and puts the text from namedColorCss in place of each {c_name}. `last` is
// where the uncopied part of the template begins, `start` the opening brace of a candidate and
// `end` the first character after its name. In "color: {c_accent};" start is 7 and end is 16, so
// "color: " is copied, the name is the 8 characters from index 8, and last becomes 17, which
// leaves ";" for the final copy.
QString fillNamedColors(const QString& sheetTemplate) {
    // A plain scan rather than a regular expression: this runs while the first window is built,
    // before anything else would load and compile one.
    const auto isNameCharacter = [](QChar c) {
        // A capital letter ends the name, so {c_Accent} is not taken for a colour and stays in the
        // text as written.
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    };
    // The brace of an ordinary declaration block does not match, since it is not followed directly
    // by c_.
    const QLatin1StringView opening("{c_");
    QString result;
    // Only an estimate that saves regrowing the string: a colour's value may be shorter or longer
    // than its name.
    result.reserve(sheetTemplate.size());
    qsizetype last = 0;
    // The search resumes one character after the last opening, not after the candidate's end, so
    // an opening inside a rejected candidate is still found: in "{c_a{c_b}" the first is turned
    // down and the second filled in.
    for (qsizetype start = sheetTemplate.indexOf(opening); start >= 0;
         start = sheetTemplate.indexOf(opening, start + 1)) {
        qsizetype end = start + opening.size();
        while (end < sheetTemplate.size() && isNameCharacter(sheetTemplate[end])) {
            ++end;
        }
        // Turns down a candidate with no name after the prefix, one that runs to the end of the
        // text and one not closed by a brace. `last` stays where it is, so the rejected text is
        // copied unchanged with the next piece. The size check has to come before the character at
        // `end` is read.
        if (end == start + opening.size() || end >= sheetTemplate.size() ||
            sheetTemplate[end] != u'}') {
            continue;
        }
        result += QStringView(sheetTemplate).mid(last, start - last);
        // The name is passed with its c_ prefix but without the braces. Its value goes into
        // `result`, which is not searched, so a value is not itself filled in again.
        result += namedColorCss(sheetTemplate.mid(start + 1, end - start - 1).toStdString());
        last = end + 1;
    }
    // Copies what follows the last colour. In a template without colours `last` is still 0, and
    // the whole text is copied.
    result += QStringView(sheetTemplate).mid(last);
    return result;
}

namespace {

// Keeps the focusRing property of widgets in step with how they got the focus. Two things are
// remembered between events: whether the last input came from the keyboard, and which control had
// the focus when its window went inactive. The second is held in a QPointer because that control
// may be deleted while the window is away; the pointer is then null and the check on return is
// skipped.
class KeyboardFocusRings final : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Returns false on every path: the filter only observes, and keys, clicks and focus changes go
    // on to their receivers as they would without it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            // Any key counts, not just Tab, and whichever object receives it, since the input is
            // noted before `watched` is looked at. The press comes before the focus change it
            // causes, so showsRing finds the flag up to date.
            case QEvent::KeyPress:
                lastInputWasKeyboard_ = true;
                return false;
            // Affects only later focus changes. A ring that is showing is not taken off by the
            // press itself; it goes when its control loses the focus.
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                lastInputWasKeyboard_ = false;
                return false;
            default:
                break;
        }
        // An application-wide filter also sees events sent to objects that are not widgets, and
        // those cannot carry a ring.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) {
            return false;
        }
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The control that had the focus as its window went keeps no ring once another one of
            // that window has it: the focus moved there while the window was away.
            if (ringKeptAway_ != nullptr && ringKeptAway_->window() == widget->window()) {
                // Say A shows a ring as its window goes inactive, and the application then gives
                // the focus to B. When the window returns, B gets the FocusIn and A gets no
                // further FocusOut, so A's ring has to be taken off here. If A itself gets the
                // focus back, its ring stays.
                if (ringKeptAway_ != widget) {
                    setStyleProperty(ringKeptAway_, "focusRing", false);
                }
                // Forgotten in both cases, as the window has a focused control again. Focus going
                // to a different window does not come through here, so the control stays
                // remembered until its own window gets the focus back.
                ringKeptAway_ = nullptr;
            }
            // A window coming back keeps the ring as it was.
            if (reason != Qt::ActiveWindowFocusReason) {
                // Writes false as well as true, so the answer for this focus replaces whatever the
                // property held before.
                setStyleProperty(widget, "focusRing", showsRing(reason));
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The window lost the focus, but the control is still the one focused within it. Its
            // ring stays, and the control is remembered for the FocusIn branch above.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
                ringKeptAway_ = widget;
            } else {
                // Any other loss takes the ring off, a popup opening included. The next FocusIn
                // decides anew, and for the focus that a closing popup gives back showsRing says
                // no.
                setStyleProperty(widget, "focusRing", false);
            }
        }
        return false;
    }

  private:
    // Decides from the way the focus came: no ring for a click or a popup, the last input where
    // the reason alone does not settle it, and a ring otherwise. Tab belongs to the middle group
    // without losing its ring, because pressing the key has just set the flag to true.
    bool showsRing(Qt::FocusReason reason) const {
        switch (reason) {
            case Qt::MouseFocusReason:
            case Qt::PopupFocusReason:
                return false;
            case Qt::OtherFocusReason:
            case Qt::NoFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
                // Focus the application moves itself (a question that opens, a control handed
                // the focus back) shows where it went to a keyboard user, not after a click. So
                // does focus that Qt moves on as Tab would when the focused control hides (a
                // clicked group that gives way to its list).
                return lastInputWasKeyboard_;
            // The remaining reasons, such as a shortcut or the menu bar, show the ring even after
            // a click. ActiveWindowFocusReason does not get this far, because eventFilter leaves
            // the property alone for it.
            default:
                return true;
        }
    }

    // Until the user touches anything the ring shows: nothing tells yet that it is not needed.
    bool lastInputWasKeyboard_ = true;
    // The control that had the focus, and so kept its ring, as its window went inactive.
    QPointer<QWidget> ringKeptAway_;
};

}  // namespace

// The property alone is not enough: it stays true for the remembered control while its window is
// inactive, when hasFocus is false. On a widget that never had the property set it reads as false.
// `widget` must not be null.
bool showsKeyboardFocus(const QWidget* widget) {
    return widget->hasFocus() && widget->property("focusRing").toBool();
}

// Writes the rules that draw the ring as the border of the controls in `selectors`, a list
// separated by commas. For "A, B" and a width of 2 it gives A, B { border: 2px solid transparent;
// } and then A[focusRing="true"], B[focusRing="true"] { border: 2px solid {c_name}; }, where
// c_name is the ring's colour. That name is still in braces, so the text has to go through
// fillNamedColors before Qt can use it.
QString focusRingRule(QStringView selectors, const FocusRing& ring) {
    QStringList plain;
    QStringList ringed;
    // Splits at every comma, quoted or not, so no selector may hold a comma inside an attribute
    // value. Empty pieces are kept, so the list must not end in a comma either.
    for (const QStringView selector : selectors.split(u',')) {
        plain << selector.trimmed().toString();
        // Each selector needs the condition for itself; added once after the joined list it would
        // bind only the last one. It also makes the rule more specific than the plain one, so the
        // ring wins while the property is true.
        ringed << plain.back() + QStringLiteral("[focusRing=\"true\"]");
    }
    const QString width = QString::number(ring.width);
    QString rules;
    // The transparent border holds the ring's place, so the content does not move when the ring
    // appears. A control with replacesBorder has a visible border that this rule would wipe out;
    // there the ring takes that border's place, and `besides` can adjust the padding for the
    // difference in width.
    if (!ring.replacesBorder) {
        rules += QStringLiteral("%1 { border: %2px solid transparent; }\n")
                     .arg(plain.join(QStringLiteral(", ")), width);
    }
    // The four values go in together, so text such as %2 inside a selector would not be taken for
    // a place to fill. The braces around %3 are kept in the output. The colour is passed with its
    // length because a string view need not end in a null character.
    rules += QStringLiteral("%1 { border: %2px solid {%3}; %4}\n")
                 .arg(ringed.join(QStringLiteral(", ")), width,
                      QString::fromUtf8(ring.color.data(), qsizetype(ring.color.size())),
                      ring.besides.isEmpty() ? QString() : ring.besides + u' ');
    return rules;
}

// Draws the ring wholly inside `bounds`, for a control that paints itself. It does not check
// whether a ring is due; the caller finds that out from showsKeyboardFocus.
void paintFocusRing(QPainter& painter, const QRectF& bounds, qreal radius, std::string_view color) {
    constexpr qreal width = kFocusRingWidth;
    // Together with restore this gives the caller its own pen, brush and render hints back, so the
    // ring can be drawn in the middle of other painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(namedColor(color), width));
    // A pen is centred on its path and reaches half its width to each side. With a width of 2,
    // bounds of 100 by 40 give a path of 98 by 38 that starts 1 in from the corner, and the outer
    // edge of the line meets the bounds.
    const qreal half = width / 2;
    // The radius is that of the path in the middle of the line, so the ring's outer edge curves
    // with half the pen's width more.
    painter.drawRoundedRect(bounds.adjusted(half, half, -half, -half), radius, radius);
    painter.restore();
}

// Nothing is inset here, unlike in paintFocusRing: the circle of `radius` is the middle of the
// line, and half the pen's width falls outside it. The caller has to leave that much room around
// the knob, or the ring is cut off.
void paintKnobFocusRing(QPainter& painter, const QPointF& centre, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The colour is looked up at each painting, not stored, so a repaint after an appearance
    // switch can pick up the new one.
    painter.setPen(QPen(namedColor("c_accent_fill"), kKnobFocusRingWidth));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// Has to be called once the application object exists. An earlier call does nothing and leaves
// `installed` false, so a later one still works. Further calls are ignored, since a second filter
// would only repeat the work of the first.
void installKeyboardFocusRings() {
    static bool installed = false;
    auto* application = QCoreApplication::instance();
    if (installed || application == nullptr) {
        return;
    }
    installed = true;
    // The application is the filter's parent as well as the object it watches, so it deletes the
    // filter when it goes.
    application->installEventFilter(new KeyboardFocusRings(application));
}

}  // namespace quorvel
