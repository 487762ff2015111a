#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace quorvel {

// The window's appearance as the user chose it in the settings (`app_ui_mode`).
enum class UIStyle : int { system = 0, light = 1, dark = 2 };

// One named colour of the application, with its light and dark values.
struct NamedColorEntry {
    std::string_view name;
    QRgb light;
    QRgb dark;
};

// An opaque colour from its 0xRRGGBB value, as the colour tables write them.
constexpr QRgb rgb(unsigned value) {
    return 0xFF000000U | value;
}

// The table of named colours.
std::span<const NamedColorEntry> namedColorTable();

// A colour drawn on a background, with the contrast it must reach in both appearances: 4.5:1
// for text, 3:1 for focus rings, pictures' keylines and for text that is dimmed or disabled
// (legible, if fainter). A translucent background counts as laid over the window's; `opacity` is
// that of the view the foreground is drawn in (a dimmed card's content).
struct NamedColorPairing {
    std::string_view foreground;
    std::string_view background;
    double minimumContrast;
    double opacity = 1.0;
};
inline constexpr double textContrast = 4.5;
inline constexpr double dimmedContrast = 3.0;
// A fill that gives a control its shape against what it stands on: as faint as a light grey
// button on white, and no fainter in dark.
inline constexpr double shapeContrast = 1.15;
// The opacity of content that is shown but takes no input for now (a switched-off group, a
// feature without its keys): fainter than enabled content, still legible at 3:1.
inline constexpr double dimmedContentOpacity = 0.7;

// Every text colour of the table with each background it is drawn on, and the pairings the
// device lines registered with their colours.
std::vector<NamedColorPairing> namedColorPairings();
// Adds a part of the application's own pairings (see registerNamedColors); registering the same
// table again does nothing. Main thread only.
void registerNamedColorPairings(std::span<const NamedColorPairing> pairings);

// Adds a table of named colours that a part of the application keeps itself: each device line's
// screens register theirs with their screens, so their colours live beside them. Registering the
// same table again does nothing; a name that is known already is a programming error (asserted in
// debug builds, logged and skipped in release builds). Main thread only.
void registerNamedColors(std::span<const NamedColorEntry> table);

// Whether `name` is in the application's table or in a registered one.
bool isNamedColor(std::string_view name);

// The colour of `name` in the appearance in force. An unknown name is a programming error: it
// asserts in debug builds, is logged and gives magenta in release builds, so it shows.
QColor namedColor(std::string_view name);
QColor namedColor(std::string_view name, bool dark);
// "#rrggbb" or "rgba(r,g,b,a)" for style sheets.
QString namedColorCss(std::string_view name);

// The application's appearance: which half of the colour table is in force. Switching it sets the
// application palette and style sheet at once, so every widget repaints in the new colours.
class Appearance final : public QObject {
    Q_OBJECT
  public:
    static Appearance& shared();

    bool isDark() const { return dark_; }
    UIStyle style() const { return style_; }

    // Applies a stored `app_ui_mode` value; anything but 0 and 2 counts as light.
    void apply(int uiMode);
    void apply(UIStyle style);

    // Whether the desktop asks for a dark scheme, judged once from what Qt and the environment
    // tell at start-up (the platform theme's palette, GTK_THEME); false when nothing tells.
    static bool desktopPrefersDark();

  signals:
    void changed(bool dark);

  private:
    Appearance() = default;
    void install();

    UIStyle style_ = UIStyle::light;
    bool dark_ = false;
    bool installed_ = false;
};

// Sets a style-sheet property of a widget and re-polishes it so that selectors on the property
// take effect.
void setStyleProperty(QWidget* widget, const char* name, const QVariant& value);

}  // namespace quorvel
