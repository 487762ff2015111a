/*
 * Finds texts on a screen that are shortened, cut off or drawn over one another. For each visible
 * label or button it works out the room for the text, the size the text needs and where it stands,
 * without reading pixels. Each text is checked against its own room first, then against the
 * widgets around it up to the screen. Those that were measured are also kept in the screen's
 * coordinates, and a second pass compares them in pairs.
 */
#include "UiSupport/TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <climits>
#include <optional>

#include "Common/UIKit/ElidedLabel.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

namespace quorvel::testing {
namespace {

// Rounding in Qt's layout of text and widgets: a pixel either way is no cut.
constexpr int kSlack = 1;

// Where a widget draws its text and how much room the text takes.
struct ShownText {
    // The rectangles are in the widget's own coordinates; they have to be mapped before they are
    // compared with another widget.
    QString text;
    QRect room;    // the content rectangle the widget gives its text
    QSize needed;  // what the text takes there
    QRect drawn;   // where the text stands (needed, aligned in room)
};

QString nameOf(const QWidget* widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) {
        name += QLatin1Char('#') + widget->objectName();
    }
    return name;
}

// The widget and the two around it, and the card or page it is on.
QString pathOf(const QWidget* widget, const QWidget* screen) {
    QString path = nameOf(widget);
    int depth = 0;
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != screen;
         up = up->parentWidget()) {
        const bool isCard = up->objectName() == QLatin1String("FeatureCardView");
        // The first two parents are named, then the walk goes on in silence until it meets a card,
        // names it and stops. Without a card it ends at the screen.
        if (++depth <= 2 || isCard) {
            path += QStringLiteral(" in ") + nameOf(up);
        }
        if (isCard) {
            break;
        }
    }
    return path;
}

// Measures with the layout the label would use: a text document for rich text, font metrics for
// plain text. Only a wrapping label depends on the width of `room`; its text then grows in height
// instead of width.
QSize labelTextSize(const QLabel* label, const QRect& room) {
    const QString text = label->text();
    if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
        QTextDocument document;
        // A document has a margin of its own by default, which would be counted as text.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(text);
        if (label->wordWrap()) {
            document.setTextWidth(room.width());
        }
        // Adding 0.999 before the cut to int rounds up: 41.2 becomes 42, and 41.0 stays 41.
        return {static_cast<int>(document.idealWidth() + 0.999),
                static_cast<int>(document.size().height() + 0.999)};
    }
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        return metrics
            .boundingRect(QRect(0, 0, room.width(), INT_MAX / 4),
                          Qt::TextWordWrap | Qt::TextExpandTabs, text)
            .size();
    }
    return metrics.size(Qt::TextExpandTabs, text);
}

std::optional<ShownText> shownText(const QLabel* label) {
    // A label with a picture shows no text to measure.
    if (label->text().isEmpty() || !label->pixmap().isNull()) {
        return std::nullopt;
    }
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    // A negative indent means that QLabel works one out itself; nothing is taken off for it here.
    if (label->indent() > 0) {
        room.adjust(label->indent(), 0, 0, 0);
    }
    ShownText shown{label->text(), room, labelTextSize(label, room), {}};
    shown.drawn =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                            shown.needed.boundedTo(QSize(INT_MAX / 4, INT_MAX / 4)), room);
    return shown;
}

std::optional<ShownText> shownText(const QAbstractButton* button) {
    if (button->text().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QRect room = button->rect();
    if (qobject_cast<const QPushButton*>(button) != nullptr) {
        // The style knows what the frame and padding of a push button leave for its contents.
        // Other buttons get their whole rectangle.
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // A button that paints its own title measures in the font and the room it paints with.
    const auto* painted = qobject_cast<const MouseTextButton*>(button);
    if (painted != nullptr) {
        room = painted->textRect();
    }
    const QFontMetrics metrics(painted != nullptr ? painted->titleFont() : button->font());
    // With this flag the & that marks a shortcut letter is not measured as a character.
    QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        // Icon and text stand side by side, four pixels apart: a text of 40 with an icon of 16
        // needs 60. In height the taller of the two counts.
        needed.rwidth() += button->iconSize().width() + 4;
        needed.setHeight(std::max(needed.height(), button->iconSize().height()));
    }
    ShownText shown{button->text(), room, needed, {}};
    shown.drawn = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, needed, room);
    return shown;
}

// Sorts a widget to the overload for its real type. Widgets that are neither label nor button give
// nothing and are left out of all checks.
std::optional<ShownText> shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return shownText(label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return shownText(button);
    }
    return std::nullopt;
}

// A text shortened on purpose names the whole text in its tool tip or its accessible name.
bool isShortened(const QWidget* widget, const QString& text) {
    if (const auto* elided = qobject_cast<const ElidedLabel*>(widget)) {
        // An ElidedLabel knows whether it is shortened, so its answer is final and the text is not
        // looked at.
        return elided->isElided();
    }
    if (!text.endsWith(QChar(0x2026))) {
        return false;
    }
    const QString stem = text.chopped(1);
    for (const QString& whole : {widget->toolTip(), widget->accessibleName()}) {
        // "Sens…" with the tool tip "Sensitivity" is shortened: the tip starts with "Sens" and is
        // longer. "Rename…" whose tip is also "Rename…" is not, since the ellipsis belongs to the
        // title itself; the last comparison sees to that.
        if (whole.size() > stem.size() && whole.startsWith(stem) && whole != text) {
            return true;
        }
    }
    return false;
}

// The scroll area whose viewport `widget` is; none for any other widget.
const QAbstractScrollArea* scrollAreaOfViewport(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    // A scroll area has other children too, such as its scroll bars, so having one as parent is
    // not enough.
    return area != nullptr && area->viewport() == widget ? area : nullptr;
}

// Scrolled content is meant to leave its viewport along the way it scrolls, never across it: a
// viewport that cannot scroll sideways cuts what reaches past its side, out of reach for good.
bool isCutByViewport(const QAbstractScrollArea* area, const QRect& text) {
    const QRect room = area->viewport()->rect();
    // Only a policy of ScrollBarAlwaysOff counts as unable to scroll; with any other the user can
    // bring the text into view.
    const bool cutAcross =
        area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        (text.left() < room.left() - kSlack || text.right() > room.right() + kSlack);
    const bool cutAlong =
        area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        (text.top() < room.top() - kSlack || text.bottom() > room.bottom() + kSlack);
    return cutAcross || cutAlong;
}

struct Placed {
    const QWidget* widget;
    ShownText shown;
    // Where the visible part of the text lies, in the coordinates of the screen, so that texts of
    // different parents can be compared.
    QRect inScreen;
};

bool isAncestor(const QWidget* maybe, const QWidget* of) {
    for (const QWidget* up = of->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (up == maybe) {
            return true;
        }
    }
    return false;
}

}  // namespace

// One widget can give several problems, as the checks do not exclude one another. The list holds
// the problems of single texts first, in the order findChildren returns the widgets, then the
// overlaps.
std::vector<TextFitProblem> textFitProblems(QWidget* screen) {
    std::vector<TextFitProblem> problems;
    std::vector<Placed> placed;
    const auto report = [&](const QWidget* widget, const QString& text, const QString& why) {
        problems.push_back({text, pathOf(widget, screen), why});
    };
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        // Visibility is asked relative to `screen`, so a screen that is not shown itself can be
        // checked as well. Widgets without an area draw nothing.
        if (!widget->isVisibleTo(screen) || widget->width() <= 0 || widget->height() <= 0) {
            continue;
        }
        const std::optional<ShownText> shown = shownText(widget);
        if (!shown) {
            continue;
        }
        if (isShortened(widget, shown->text)) {
            report(widget, shown->text, QStringLiteral("is shortened with an ellipsis"));
        }
        // In a room 80 wide, a text of 81 still passes and one of 82 is reported.
        if (shown->needed.width() > shown->room.width() + kSlack ||
            shown->needed.height() > shown->room.height() + kSlack) {
            report(widget, shown->text,
                   QStringLiteral("needs %1x%2 and has %3x%4")
                       .arg(shown->needed.width())
                       .arg(shown->needed.height())
                       .arg(shown->room.width())
                       .arg(shown->room.height()));
        }
        // What reaches past the widget's own room was reported just above; only the part inside is
        // followed outwards, so that the same overflow is not reported again.
        const QRect text = shown->drawn.intersected(shown->room);
        // The screen itself is the last widget checked; the walk stops before its parent.
        for (const QWidget* up = widget->parentWidget();
             up != nullptr && up != screen->parentWidget(); up = up->parentWidget()) {
            const QRect inUp(widget->mapTo(up, text.topLeft()), text.size());
            if (const QAbstractScrollArea* area = scrollAreaOfViewport(up)) {
                if (isCutByViewport(area, inUp)) {
                    report(widget, shown->text, QStringLiteral("is cut off by ") + nameOf(up));
                }
                // The walk ends at the first viewport, cut or not: the text may be scrolled out of
                // sight at the moment, and its place then says nothing about the widgets further
                // out.
                break;
            }
            if (!up->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inUp)) {
                report(widget, shown->text, QStringLiteral("is cut off by ") + nameOf(up));
                // The innermost widget that cuts the text is enough; those further out would
                // mostly repeat it.
                break;
            }
        }
        placed.push_back(
            {widget, *shown, QRect(widget->mapTo(screen, text.topLeft()), text.size())});
    }
    for (std::size_t a = 0; a < placed.size(); ++a) {
        // Starting after `a` compares each pair once and no text with itself.
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            const Placed& first = placed[a];
            const Placed& second = placed[b];
            // A widget lies on its ancestors by design, so such a pair is no collision.
            if (isAncestor(first.widget, second.widget) ||
                isAncestor(second.widget, first.widget)) {
                continue;
            }
            const QRect overlap = first.inScreen.intersected(second.inScreen);
            // Both sides must exceed the slack: texts that share a strip one pixel wide pass,
            // however tall it is. Texts apart give an empty rectangle and pass too.
            if (overlap.width() > kSlack && overlap.height() > kSlack) {
                report(first.widget, first.shown.text,
                       QStringLiteral("overlaps \"%1\" of %2")
                           .arg(second.shown.text, pathOf(second.widget, screen)));
            }
        }
    }
    return problems;
}

QString describe(const std::vector<TextFitProblem>& problems) {
    QString lines;
    for (const TextFitProblem& problem : problems) {
        // The three texts are filled in by one call, so that a %1 inside a text from the screen is
        // not taken for a place to fill. Each problem opens its own line, and an empty list gives
        // an empty string.
        lines += QStringLiteral("\n  \"%1\" %2 (%3)").arg(problem.text, problem.why, problem.where);
    }
    return lines;
}

}  // namespace quorvel::testing
