#include "Features/DeviceDetail/Mouse/Common/MouseColors.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {
namespace {

// A colour both lines have: its name after the line's prefix and its two values; an accented
// colour takes the line's accent instead.
struct MouseColor {
    std::string_view suffix;
    QRgb light;
    QRgb dark;
    bool accented = false;
};

constexpr QRgb kAccent = 0;

// clang-format off
constexpr std::array kMouseColors{
    MouseColor{"card_text_n",                          rgb(0x676C75), rgb(0x9DA2AB)},
    MouseColor{"card_text_h",                          kAccent,       kAccent,       true},
    MouseColor{"touch_controls_shadow",                rgb(0x000000), rgb(0x000000)},
    MouseColor{"touch_controls_title",                 rgb(0x1B1C20), rgb(0xF1F2F4)},
    MouseColor{"touch_controls_title_gray",            rgb(0x868B94), rgb(0x767B84)},
    MouseColor{"touch_actions_title_normal",           rgb(0x1B1C20), rgb(0xF1F2F4)},
    MouseColor{"touch_actions_title_disabled",         rgb(0x868B94), rgb(0x767B84)},
    MouseColor{"touch_actions_target_border",          rgb(0xD5D9DF), rgb(0x3B3F47)},
    MouseColor{"touch_actions_target_border_highlight", rgb(0x9AA0A9), rgb(0x6A707A)},
    MouseColor{"touch_actions_target_border_selected", kAccent,       kAccent,       true},
    MouseColor{"button_border_shadow",                 kAccent,       kAccent,       true},
    MouseColor{"dpi_slider_thumb",                     kAccent,       kAccent,       true},
    MouseColor{"dpi_slider_track",                     rgb(0xD5D9DF), rgb(0x41454E)},
    MouseColor{"dpi_slider_scale_label",               rgb(0x8E939C), rgb(0x767B84)},
    MouseColor{"dpi_slider_value_n",                   rgb(0x676C75), rgb(0x9DA2AB)},
    MouseColor{"dpi_slider_value_h",                   kAccent,       kAccent,       true},
};
// clang-format on

// The names and entries of one line's table; they live for the process, as the colour table
// keeps views of them.
struct LineTable {
    std::deque<std::string> names;
    std::vector<NamedColorEntry> entries;
};

}  // namespace

void registerMouseColors(const MouseLineTraits& traits) {
    static std::map<MouseSubtype, LineTable> tables;
    if (tables.contains(traits.line)) {
        return;
    }
    LineTable& table = tables[traits.line];
    for (const MouseColor& color : kMouseColors) {
        const std::string& name = table.names.emplace_back(traits.colorName(color.suffix));
        table.entries.push_back({name, color.accented ? traits.accentLight : color.light,
                                 color.accented ? traits.accentDark : color.dark});
    }
    registerNamedColors(table.entries);
}

}  // namespace quorvel
