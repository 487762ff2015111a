#include "Common/UIKit/TextLook.h"

#include <QEvent>
#include <QPalette>
#include <QUtf8StringView>
#include <QVariant>
#include <QWidget>
#include <cassert>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/Theme.h"

namespace quorvel {
namespace {

// The template a widget's own style sheet is filled from, and whether the widget follows the
// appearance already.
constexpr const char* kFollowsProperty = "namedColorStyleSheetFollows";
// The named colour of the widget's placeholder.
constexpr const char* kPlaceholderProperty = "namedPlaceholderColor";

// Only names in this form are filled in.
[[maybe_unused]] bool isFilledName(std::string_view name) {
    return name.starts_with("c_") && isNamedColor(name);
}

void fillStyleSheet(QWidget* widget) {
    const QString filled =
        fillNamedColors(widget->property(namedColorStyleSheetProperty).toString());
    // Setting a style sheet styles the widget again even when it is the same.
    if (widget->styleSheet() != filled) {
        widget->setStyleSheet(filled);
    }
}

// Puts the placeholder's colour back whenever the style sheet has set the palette: it sets the
// placeholder to the text colour at half strength at every styling, and no style sheet property
// names the placeholder's colour.
class PlaceholderColorKeeper final : public QObject {
  public:
    explicit PlaceholderColorKeeper(QWidget* widget) : QObject(widget) {
        widget->installEventFilter(this);
    }

    static void apply(QWidget* widget) {
        const QString name = widget->property(kPlaceholderProperty).toString();
        if (name.isEmpty()) {
            return;
        }
        const QColor wanted = namedColor(name.toStdString());
        QPalette palette = widget->palette();
        const auto holds = [&palette, &wanted](QPalette::ColorGroup group) {
            return palette.color(group, QPalette::PlaceholderText) == wanted;
        };
        if (holds(QPalette::Active) && holds(QPalette::Inactive) && holds(QPalette::Disabled)) {
            return;
        }
        palette.setColor(QPalette::PlaceholderText, wanted);
        // Sends a palette change, which finds the colour in place.
        widget->setPalette(palette);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Polish:
            case QEvent::PaletteChange:
            case QEvent::StyleChange:
                apply(static_cast<QWidget*>(watched));
                break;
            default:
                break;
        }
        return false;
    }
};

void setPlaceholderColor(QWidget* widget, std::string_view name) {
    const bool kept = widget->property(kPlaceholderProperty).isValid();
    widget->setProperty(kPlaceholderProperty,
                        name.empty() ? QVariant() : QUtf8StringView(name).toString());
    if (!name.empty() && !kept) {
        new PlaceholderColorKeeper(widget);
    }
    PlaceholderColorKeeper::apply(widget);
}

}  // namespace

void setNamedColorStyleSheet(QWidget* widget, const QString& sheetTemplate) {
    if (widget == nullptr) {
        return;
    }
    widget->setProperty(namedColorStyleSheetProperty, sheetTemplate);
    if (!widget->property(kFollowsProperty).toBool()) {
        widget->setProperty(kFollowsProperty, true);
        QObject::connect(&Appearance::shared(), &Appearance::changed, widget,
                         [widget] { fillStyleSheet(widget); });
    }
    fillStyleSheet(widget);
}

void setTextLook(QWidget* widget, const TextLook& look) {
    if (widget == nullptr) {
        return;
    }
    QString sheet;
    if (look.pixelSize) {
        sheet += QStringLiteral("font-size: %1px; ").arg(*look.pixelSize);
    }
    if (look.weight) {
        sheet += QStringLiteral("font-weight: %1; ").arg(static_cast<int>(*look.weight));
    }
    if (!look.color.empty()) {
        assert(isFilledName(look.color));
        sheet += QStringLiteral("color: {%1}; ").arg(QUtf8StringView(look.color).toString());
    }
    sheet += look.more;
    setNamedColorStyleSheet(widget, sheet.trimmed());
    assert(look.placeholderColor.empty() || isFilledName(look.placeholderColor));
    setPlaceholderColor(widget, look.placeholderColor);
}

}  // namespace quorvel
