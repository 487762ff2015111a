#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace quorvel {

// How a label or a button draws its text where it differs from the application style sheet.
// What is not given stays as the style sheet gives it (14 px, the primary text colour, the
// weight of the widget's role).
struct TextLook {
    std::optional<int> pixelSize = {};
    std::optional<QFont::Weight> weight = {};
    // A named colour.
    std::string_view color = {};
    // The named colour of a field's placeholder. The style sheet would draw it in the text
    // colour at half strength, too faint to read on a dimmed card.
    std::string_view placeholderColor = {};
    // Further declarations of the widget's own ("padding: 0 8px;"), colours written as {c_name}.
    QString more = {};
};

// Gives `widget` its text look as its own style sheet, which it replaces. A widget's own style
// sheet wins over the application's; a font or palette set on the widget directly does not: the
// application style sheet sets every widget's size and colour at its first styling, and puts
// back the font and palette of that moment whenever the widget is styled again (each appearance
// switch, each style property that changes). The colours are filled in again at every
// appearance switch. Meant for widgets without children of their own: the declarations apply
// to those too.
void setTextLook(QWidget* widget, const TextLook& look);

// Sets `widget`'s own style sheet from a template with colour names in braces (see
// fillNamedColors) and fills it in again whenever the appearance switches. The widget keeps the
// template in its property namedColorStyleSheetProperty.
void setNamedColorStyleSheet(QWidget* widget, const QString& sheetTemplate);
inline constexpr char namedColorStyleSheetProperty[] = "namedColorStyleSheet";

}  // namespace quorvel
