// Every text of the application is readable in both appearances: each colour pairing of the
// named-colour table reaches its contrast ratio.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Views/HPX_SpatialAudioView1.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"

namespace quorvel {
namespace {

double relativeLuminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(relativeLuminance(a), relativeLuminance(b));
    const double darker = std::min(relativeLuminance(a), relativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor over(const QColor& top, const QColor& bottom) {
    const double alpha = top.alphaF();
    return QColor::fromRgbF(
        static_cast<float>(top.redF() * alpha + bottom.redF() * (1 - alpha)),
        static_cast<float>(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
        static_cast<float>(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

// The device lines' screens register their colours and pairings as they open; here all at once.
void registerEveryLinesColors() {
    for (const HeadsetScreenTraits* traits :
         {&corvaneScreenTraits(), &pallixScreenTraits(), &tamberScreenTraits()}) {
        if (traits->registerColors != nullptr) {
            traits->registerColors();
        }
    }
    registerHRDColors();
    registerSpatialAudioColors();
    registerKeyboardColors();
}

TEST(NamedColorsTest, EveryPairingReachesItsContrastInBothAppearances) {
    registerEveryLinesColors();
    ASSERT_FALSE(namedColorPairings().empty());
    for (const NamedColorPairing& pairing : namedColorPairings()) {
        ASSERT_TRUE(isNamedColor(pairing.foreground)) << pairing.foreground;
        ASSERT_TRUE(isNamedColor(pairing.background)) << pairing.background;
        for (const bool dark : {false, true}) {
            const QColor window = namedColor("c_window_background", dark);
            const QColor background = over(namedColor(pairing.background, dark), window);
            QColor drawn = namedColor(pairing.foreground, dark);
            // A dimmed view lets its background through.
            drawn.setAlphaF(static_cast<float>(drawn.alphaF() * pairing.opacity));
            const QColor foreground = over(drawn, background);
            const double ratio = contrastRatio(foreground, background);
            EXPECT_GE(ratio, pairing.minimumContrast)
                << pairing.foreground << " on " << pairing.background << " at opacity "
                << pairing.opacity << (dark ? " (dark)" : " (light)") << ": " << ratio << ":1";
        }
    }
}

TEST(NamedColorsTest, EveryNameHasOneEntry) {
    std::set<std::string_view> seen;
    for (const NamedColorEntry& entry : namedColorTable()) {
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " is in the table twice";
    }
}

TEST(NamedColorsTest, TheRatioIsMeasuredAsTheWebDoes) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x5C8FF6), Qt::white), 3.13, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0x777777), Qt::white), 4.48, 0.01);
}

}  // namespace
}  // namespace quorvel
