#include "Common/UIKit/TextLook.h"

#include <QVariant>
#include <QWidget>
#include <cassert>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/Theme.h"

namespace quorvel {
namespace {

// The template a widget's own style sheet is filled from, and whether the widget follows the
// appearance already.
constexpr const char* kTemplateProperty = "namedColorStyleSheet";
constexpr const char* kFollowsProperty = "namedColorStyleSheetFollows";

void fillStyleSheet(QWidget* widget) {
    const QString filled = fillNamedColors(widget->property(kTemplateProperty).toString());
    // Setting a style sheet styles the widget again even when it is the same.
    if (widget->styleSheet() != filled) {
        widget->setStyleSheet(filled);
    }
}

}  // namespace

void setNamedColorStyleSheet(QWidget* widget, const QString& sheetTemplate) {
    if (widget == nullptr) {
        return;
    }
    widget->setProperty(kTemplateProperty, sheetTemplate);
    if (!widget->property(kFollowsProperty).toBool()) {
        widget->setProperty(kFollowsProperty, true);
        QObject::connect(&Appearance::shared(), &Appearance::changed, widget,
                         [widget] { fillStyleSheet(widget); });
    }
    fillStyleSheet(widget);
}

void setTextLook(QWidget* widget, const TextLook& look) {
    QString sheet;
    if (look.pixelSize) {
        sheet += QStringLiteral("font-size: %1px; ").arg(*look.pixelSize);
    }
    if (look.weight) {
        sheet += QStringLiteral("font-weight: %1; ").arg(static_cast<int>(*look.weight));
    }
    if (!look.color.empty()) {
        // Only names in this form are filled in.
        assert(look.color.starts_with("c_") && isNamedColor(look.color));
        sheet += QStringLiteral("color: {%1}; ")
                     .arg(QString::fromUtf8(look.color.data(),
                                            static_cast<qsizetype>(look.color.size())));
    }
    sheet += look.more;
    setNamedColorStyleSheet(widget, sheet.trimmed());
}

}  // namespace quorvel
