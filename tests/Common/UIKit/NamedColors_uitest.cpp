// Every text of the application is readable in both appearances: each colour pairing of the
// named-colour table reaches its contrast ratio. A text's own named colour and size hold.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Views/HPX_SpatialAudioView1.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Mouse/Common/MouseColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightColors.h"
#include "UiSupport/PixelMeasures.h"

namespace quorvel {
namespace {

using testing::contrastRatio;
using testing::laidOver;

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
    registerMouseColors(tamberMouseTraits());
    registerMouseColors(corvaneMouseTraits());
    registerMTBLightColors();
}

TEST(NamedColorsTest, EveryPairingReachesItsContrastInBothAppearances) {
    registerEveryLinesColors();
    ASSERT_FALSE(namedColorPairings().empty());
    for (const NamedColorPairing& pairing : namedColorPairings()) {
        ASSERT_TRUE(isNamedColor(pairing.foreground)) << pairing.foreground;
        ASSERT_TRUE(isNamedColor(pairing.background)) << pairing.background;
        for (const bool dark : {false, true}) {
            const QColor window = namedColor("c_window_background", dark);
            const QColor background = laidOver(namedColor(pairing.background, dark), window);
            QColor drawn = namedColor(pairing.foreground, dark);
            // A dimmed view lets its background through.
            drawn.setAlphaF(static_cast<float>(drawn.alphaF() * pairing.opacity));
            const QColor foreground = laidOver(drawn, background);
            const double ratio = contrastRatio(foreground, background);
            EXPECT_GE(ratio, pairing.minimumContrast)
                << pairing.foreground << " on " << pairing.background << " at opacity "
                << pairing.opacity << (dark ? " (dark)" : " (light)") << ": " << ratio << ":1";
        }
    }
}

// The check above reads only the pairings the lines register: a line whose greyed or dimmed
// texts lose their pairings, or never register them, would pass it unseen.
TEST(NamedColorsTest, EveryLinesGreyedAndDimmedTextIsPaired) {
    registerEveryLinesColors();
    struct Faint {
        std::string_view foreground;
        double opacity;  // of the view it is drawn in
    };
    const Faint faintTexts[] = {
        {"c_hcv_touch_controls_title_gray", 1.0},
        {"c_hpx_touch_controls_title_gray", 1.0},
        {"c_htb_touch_controls_title_gray", 1.0},
        {"c_hpx_touch_actions_title_disabled", 1.0},
        {"c_htb_touch_actions_title_disabled", 1.0},
        {"c_hrd_touch_controls_title_gray", 1.0},
        {"c_hrd_touch_actions_title_disabled", 1.0},
        {"c_kpx_touch_controls_title_gray", 1.0},
        {"c_kpx_touch_actions_title_disabled", 1.0},
        {"c_kpx_kds_target_title_disabled", 1.0},
        {"c_mtb_touch_controls_title_gray", 1.0},
        {"c_mcv_touch_controls_title_gray", 1.0},
        {"c_mtb_touch_actions_title_disabled", 1.0},
        {"c_mcv_touch_actions_title_disabled", 1.0},
        {"c_hpx_spatial_audio_option_normal", dimmedContentOpacity},
        {"c_hpx_spatial_audio_option_highlight", dimmedContentOpacity},
        {"c_text_primary", dimmedContentOpacity},
        {"c_text_secondary", dimmedContentOpacity},
    };
    const auto pairings = namedColorPairings();
    for (const Faint& text : faintTexts) {
        // A pairing at a lower opacity is the stricter one.
        const bool paired = std::any_of(
            pairings.begin(), pairings.end(), [&text](const NamedColorPairing& pairing) {
                return pairing.foreground == text.foreground && pairing.opacity <= text.opacity &&
                       pairing.minimumContrast >= dimmedContrast;
            });
        EXPECT_TRUE(paired) << text.foreground << " at opacity " << text.opacity;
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

TEST(NamedColorsTest, AStyleSheetTemplateHasItsNamesFilledAndNothingElse) {
    const QString primary = namedColorCss("c_text_primary");
    const QString gray = namedColorCss("c_text_gray");
    const struct {
        QString sheet;
        QString filled;
    } cases[] = {
        {"color: {c_text_primary};", "color: " + primary + ";"},
        {"a{c_text_primary}b{c_text_gray}{c_text_primary}", "a" + primary + "b" + gray + primary},
        // Not names: braces of a rule, a name cut off, an empty name, capitals.
        {"QLabel { color: red; }", "QLabel { color: red; }"},
        {"{c_text_primary", "{c_text_primary"},
        {"{c_}{c_Upper} {c_{c_text_gray}", "{c_}{c_Upper} {c_" + gray},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillNamedColors(c.sheet), c.filled) << c.sheet.toStdString();
    }
}

// The application style sheet sizes and colours every widget and styles it again at each
// appearance switch and each style property that changes; a text's own look, given before the
// widget is first styled, holds through all of it, and its colour follows the appearance.
TEST(TextLookTest, HoldsWheneverTheWidgetIsStyledAgainAndFollowsTheAppearance) {
    Appearance::shared().apply(UIStyle::light);
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Rapid Trigger"), &window);
    setTextLook(label, {.pixelSize = 18, .weight = QFont::DemiBold, .color = "c_text_secondary"});
    window.show();
    const auto expectLook = [label](bool dark, const char* when) {
        SCOPED_TRACE(when);
        label->ensurePolished();
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 18);
        EXPECT_EQ(label->font().weight(), QFont::DemiBold);
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  namedColor("c_text_secondary", dark));
    };
    expectLook(false, "shown");
    setStyleProperty(label, "dimmed", true);
    expectLook(false, "after a style property changed");
    Appearance::shared().apply(UIStyle::dark);
    QCoreApplication::processEvents();
    expectLook(true, "dark");
    Appearance::shared().apply(UIStyle::light);
    QCoreApplication::processEvents();
    expectLook(false, "light again");
}

}  // namespace
}  // namespace quorvel
