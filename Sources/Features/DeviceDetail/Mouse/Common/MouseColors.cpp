#include "Features/DeviceDetail/Mouse/Common/MouseColors.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {
namespace {

// Which of the line's accents a colour takes, if any: that of its shapes or of its chosen texts.
enum class MouseAccent : std::uint8_t { none, shape, text };

// A colour both lines have: its name after the line's prefix and its two values, or the line's
// accent; and for a text, the contrast it must reach on the card it is drawn on.
struct MouseColor {
    std::string_view suffix;
    QRgb light;
    QRgb dark;
    double textContrastOnCard = 0;  // none: not a text
    MouseAccent accent = MouseAccent::none;
};

constexpr QRgb kAccent = 0;
constexpr double kNotText = 0;

// Texts read at 4.5:1 on the card, but for a dragged function's title and the title of a target
// that takes no drop: those are greyed, fainter and still legible at 3:1.
// clang-format off
constexpr std::array kMouseColors{
    MouseColor{"card_text_n",                           rgb(0x676C75), rgb(0x9DA2AB), textContrast},
    MouseColor{"card_text_h",                           kAccent,       kAccent,       textContrast, MouseAccent::text},
    MouseColor{"touch_controls_shadow",                 rgb(0x000000), rgb(0x000000)},
    MouseColor{"touch_controls_title",                  rgb(0x1B1C20), rgb(0xF1F2F4), textContrast},
    MouseColor{"touch_controls_title_gray",             rgb(0x868B94), rgb(0x767B84), dimmedContrast},
    MouseColor{"touch_actions_title_normal",            rgb(0x1B1C20), rgb(0xF1F2F4), textContrast},
    MouseColor{"touch_actions_title_disabled",          rgb(0x868B94), rgb(0x767B84), dimmedContrast},
    MouseColor{"touch_actions_target_border",           rgb(0xD5D9DF), rgb(0x3B3F47)},
    MouseColor{"touch_actions_target_border_highlight", rgb(0x9AA0A9), rgb(0x6A707A)},
    MouseColor{"touch_actions_target_border_selected",  kAccent,       kAccent,       kNotText,     MouseAccent::shape},
    MouseColor{"button_border_shadow",                  kAccent,       kAccent,       kNotText,     MouseAccent::shape},
    MouseColor{"dpi_slider_thumb",                      kAccent,       kAccent,       kNotText,     MouseAccent::shape},
    MouseColor{"dpi_slider_track",                      rgb(0xD5D9DF), rgb(0x41454E)},
    MouseColor{"dpi_slider_scale_label",                rgb(0x717781), rgb(0x858A92), textContrast},
    MouseColor{"dpi_slider_value_n",                    rgb(0x676C75), rgb(0x9DA2AB), textContrast},
    MouseColor{"dpi_slider_value_h",                    kAccent,       kAccent,       textContrast, MouseAccent::text},
};
// clang-format on

// The names, entries and text pairings of one line's table; they live for the process, as the
// colour table keeps views of them.
struct LineTable {
    std::deque<std::string> names;
    std::vector<NamedColorEntry> entries;
    std::vector<NamedColorPairing> pairings;
};

NamedColorEntry entryOf(const MouseColor& color, std::string_view name,
                        const MouseLineTraits& traits) {
    switch (color.accent) {
        case MouseAccent::shape:
            return {name, traits.accentLight, traits.accentDark};
        case MouseAccent::text:
            return {name, traits.accentTextLight, traits.accentTextDark};
        case MouseAccent::none:
            break;
    }
    return {name, color.light, color.dark};
}

}  // namespace

void registerMouseColors(const MouseLineTraits& traits) {
    static std::map<MouseSubtype, LineTable> tables;
    if (tables.contains(traits.line)) {
        return;
    }
    LineTable& table = tables[traits.line];
    for (const MouseColor& color : kMouseColors) {
        const std::string& name = table.names.emplace_back(traits.colorName(color.suffix));
        table.entries.push_back(entryOf(color, name, traits));
        if (color.textContrastOnCard > 0) {
            table.pairings.push_back({name, "c_card_background", color.textContrastOnCard});
        }
    }
    registerNamedColors(table.entries);
    registerNamedColorPairings(table.pairings);
}

}  // namespace quorvel
