#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <string_view>

class QPainter;
class QPointF;
class QRectF;
class QWidget;

namespace quorvel {

// The application's style sheet in the appearance in force, built from the named colours.
QString applicationStyleSheet();

// A style sheet written with colour names in braces ("color: {c_text_primary};") with the names
// replaced by their colours in the appearance in force. Screens that keep a style sheet of their
// own fill it again when the appearance changes.
QString fillNamedColors(const QString& sheetTemplate);

// Marks the focused control with the style property focusRing=true while its focus came from the
// keyboard (Tab, a shortcut), not from a click: the style sheet draws the ring then only. Focus
// that the application moves itself (a question opening on its safe answer, a control given the
// focus back after an alert, the next control when the focused one hides) shows the ring when the
// user's last input was a key, not a click.
// Installed once for the application.
void installKeyboardFocusRings();

// How wide a focus ring is: two whole pixels, as a thinner, blended line loses its contrast.
inline constexpr int kFocusRingWidth = 2;

// The least room a focus ring leaves a control's text or icon, so that it never touches a letter.
inline constexpr int kFocusRingClearance = 2;

// The room a control keeps between its edge and its text for its focus ring: the ring, and twice
// the least clearance.
inline constexpr int kFocusRingRoom = kFocusRingWidth + 2 * kFocusRingClearance;

// How a style sheet draws a control's focus ring (see focusRingRule).
struct FocusRing {
    // The ring's named colour; a control filled with the accent takes one that stands out from
    // its fill.
    std::string_view color = "c_focus_ring";
    // Whether the ring takes the place of the control's own border (an outline, or none) while it
    // shows. Otherwise the control keeps a transparent border as wide as the ring all along, so
    // that nothing moves when the ring comes.
    bool replacesBorder = false;
    // Declarations the ring brings besides: a shape of its own, or less padding where it is wider
    // than the border it replaces, so that the content stays where it was.
    QString besides = {};
    // How wide the ring is: a control far larger than the others (the device picture) takes a
    // wider one.
    int width = kFocusRingWidth;
};

// The style-sheet rules that draw the keyboard's focus ring as the border of the controls that
// `selectors` picks (one selector or several, separated by commas), while their style property
// focusRing is true (see installKeyboardFocusRings). The ring's colour is written as a colour name
// in braces, for fillNamedColors or setNamedColorStyleSheet. A selector may name a state of its
// control (":checked") whose ring differs.
QString focusRingRule(QStringView selectors, const FocusRing& ring = {});

// Whether `widget` is to draw its focus ring now: it has the focus and the focus came from the
// keyboard. Controls that paint themselves ask this instead of hasFocus().
bool showsKeyboardFocus(const QWidget* widget);

// Draws the focus ring of a control that paints itself: kFocusRingWidth wide, along the inside of
// `bounds`, with corners of `radius` on the ring's middle line, in the named colour `color`.
void paintFocusRing(QPainter& painter, const QRectF& bounds, qreal radius,
                    std::string_view color = "c_focus_ring");

// The width of a slider's focus ring, drawn on its knob (see paintKnobFocusRing).
inline constexpr qreal kKnobFocusRingWidth = 2.5;

// Draws the focus ring of a slider on its white knob: a circle of `radius` round `centre`, in the
// filled accent, which stands out from the knob in both appearances. A ring inside the knob is
// never cut off by the slider's edges, even with the knob at an end of its track.
void paintKnobFocusRing(QPainter& painter, const QPointF& centre, qreal radius);

}  // namespace quorvel
