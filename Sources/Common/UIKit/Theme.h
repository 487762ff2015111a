#pragma once

#include <QString>
#include <QtGlobal>
#include <string_view>

class QPainter;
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

// Whether `widget` is to draw its focus ring now: it has the focus and the focus came from the
// keyboard. Controls that paint themselves ask this instead of hasFocus().
bool showsKeyboardFocus(const QWidget* widget);

// Draws the focus ring of a control that paints itself: two whole pixels wide (a thinner, blended
// line loses its contrast), along the inside of `bounds`, with corners of `radius` on the ring's
// middle line, in the named colour `color`.
void paintFocusRing(QPainter& painter, const QRectF& bounds, qreal radius,
                    std::string_view color = "c_focus_ring");

}  // namespace quorvel
