// The mouse screens of both lines, opened directly with a profile of their line: the pages and
// their cards, what the cards store, and how every page looks in the light and dark appearance.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTest>
#include <functional>
#include <set>

#include "Common/UIKit/StackView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISliderModel.h"
#include "Features/DeviceDetail/Mouse/MouseScreenSupport.h"
#include "Features/DeviceDetail/Mouse/Views/DPI/MouseDPITrackView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseDPISettingsView.h"

namespace quorvel::testing {
namespace {

TEST_F(MouseScreenTest, BothMiceListTheirPagesInOrderAndEndWithTheMousesFirmwareCard) {
    struct Page {
        const char* name;
        const char* normalIcon;
        const char* selectedIcon;
    };
    struct Line {
        std::function<MouseDetailViewController*()> open;
        std::vector<Page> pages;
    };
    const std::vector<Line> lines{
        {[this] { return openTamber(tamberProfile()); },
         {{"MTB_BtnFuncsViewController", "icon_mtb_page_btnfunc_n", "icon_mtb_page_btnfunc_h"},
          {"MTB_CursorViewController", "icon_mtb_page_cursor_n", "icon_mtb_page_cursor_h"},
          {"MTB_WheelViewController", "icon_mtb_page_wheel_n", "icon_mtb_page_wheel_h"},
          {"MTB_LightsViewController", "icon_mtb_page_lights_n", "icon_mtb_page_lights_h"},
          {"MTB_FirmwareViewController", "icon_firmware_update_n", "icon_firmware_update_h"}}},
        {[this] { return openCorvane(corvaneProfile()); },
         {{"MCV_BtnFuncsViewController", "icon_mcv_page_btnfunc_n", "icon_mcv_page_btnfunc_h"},
          {"MCV_CursorViewController", "icon_mcv_page_cursor_n", "icon_mcv_page_cursor_h"},
          {"MCV_WheelViewController", "icon_mcv_page_wheel_n", "icon_mcv_page_wheel_h"},
          {"MCV_FirmwareViewController", "icon_firmware_update_n", "icon_firmware_update_h"}}},
    };
    for (const Line& line : lines) {
        MouseDetailViewController* screen = line.open();
        const std::vector<DeviceFeaturePageConfiguration> configs = screen->pageConfigs();
        ASSERT_EQ(configs.size(), line.pages.size());
        for (std::size_t index = 0; index < configs.size(); ++index) {
            const Page& expected = line.pages[index];
            SCOPED_TRACE(expected.name);
            ASSERT_NE(configs[index].pageVC, nullptr);
            EXPECT_EQ(configs[index].pageVC->objectName(), QString::fromLatin1(expected.name));
            EXPECT_EQ(configs[index].group.normalIcon(), expected.normalIcon);
            EXPECT_EQ(configs[index].group.selectedIcon(), expected.selectedIcon);
            EXPECT_EQ(screen->pageConfigs()[index].pageVC, configs[index].pageVC)
                << "the list is made once";
            FeaturesBaseViewController* page = showPage(screen, index);
            EXPECT_EQ(page, configs[index].pageVC);
            EXPECT_EQ(page->cardsView()->spacing(), index == 1 ? 10 : 36);
        }

        // The firmware page shows the mouse's own card alone, the one its features view model
        // keeps, and asks the update server nothing.
        const auto model = screen->viewModel();
        const std::vector<FeatureCardView*> cards =
            screen->featurePageViewControllers().back()->cardViews();
        ASSERT_EQ(cards.size(), 1U);
        EXPECT_EQ(cards[0]->cardViewModel(), model->headsetFirmware());
        EXPECT_EQ(model->headsetFirmware(), model->headsetFirmware());
        EXPECT_EQ(model->headsetFirmware()->kind(), FirmwareViewModel::Kind::headset);
        EXPECT_EQ(model->dongleFirmware()->kind(), FirmwareViewModel::Kind::dongle);
        EXPECT_FALSE(model->headsetFirmware()->offersUpdates());
        root->dismiss(false);
        settle();
    }
}

TEST_F(MouseScreenTest, EveryPageOfBothMiceShowsInLightAndDark) {
    for (const bool dark : {false, true}) {
        setDark(dark);
        for (const char* line : {"mtb", "mcv"}) {
            MouseDetailViewController* screen =
                std::string_view(line) == "mtb"
                    ? static_cast<MouseDetailViewController*>(openTamber(tamberProfile()))
                    : openCorvane(corvaneProfile());
            const std::size_t count = screen->featurePageViewControllers().size();
            ASSERT_GE(count, 3U) << line;
            for (std::size_t page = 0; page < count; ++page) {
                showPage(screen, page);
                snapshot(root, QStringLiteral("mouse_%1_page%2_%3")
                                   .arg(QString::fromLatin1(line))
                                   .arg(page)
                                   .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
            }
            root->dismiss(false);
            settle();
        }
    }
}

TEST_F(MouseScreenTest, TheDPIScaleLeavesOutOnlyLabelsThatWouldOverlapAShownOne) {
    MouseDetailViewController* screen = openMouse(true);
    auto* body = bodyOf<MouseDPISettingsView>(showPage(screen, 1), 0);
    ASSERT_NE(body, nullptr);
    MouseDPITrackView* track = body->dpisView();
    ASSERT_EQ(track->trackWidth(), 760);
    QFont labelFont = track->font();
    labelFont.setPixelSize(MouseDPITrackView::scaleLabelPixels);
    const QFontMetricsF metrics(labelFont);
    // Where a label's text stands on the track, shown or not.
    const auto textSpan = [&](const MouseDPISliderPoint& dot) {
        const double width = metrics.horizontalAdvance(QString::number(dot.value));
        const double centre = track->pointAt(dot.percent).x();
        return std::pair{centre - width / 2, centre + width / 2};
    };
    const auto expectScale = [&] {
        const std::vector<MouseDPITrackView::ScaleLabel> shown = track->scaleLabels();
        const std::vector<MouseDPISliderPoint> dots = track->editor().track().primaryDots();
        ASSERT_GE(shown.size(), 2U);
        EXPECT_EQ(shown.front().text, QStringLiteral("400"));
        EXPECT_EQ(shown.back().text, QStringLiteral("16000"));
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_LE(shown[i - 1].rect.right(), shown[i].rect.left())
                << shown[i - 1].text.toStdString() << " overlaps " << shown[i].text.toStdString();
        }
        std::set<QString> shownTexts;
        for (const MouseDPITrackView::ScaleLabel& label : shown) {
            shownTexts.insert(label.text);
        }
        // A label left out overlaps a shown neighbour.
        for (std::size_t i = 0; i < dots.size(); ++i) {
            if (shownTexts.count(QString::number(dots[i].value)) != 0U) {
                continue;
            }
            const auto [left, right] = textSpan(dots[i]);
            bool overlapsShown = false;
            for (const MouseDPISliderPoint& other : dots) {
                if (other.value != dots[i].value &&
                    shownTexts.count(QString::number(other.value)) != 0U) {
                    const auto [otherLeft, otherRight] = textSpan(other);
                    overlapsShown = overlapsShown || (otherLeft < right && left < otherRight);
                }
            }
            EXPECT_TRUE(overlapsShown) << dots[i].value << " left out without need";
        }
    };
    expectScale();
    snapshot(root, QStringLiteral("mouse_mtb_dpi_scale_light"));
    setDark(true);
    snapshot(root, QStringLiteral("mouse_mtb_dpi_scale_dark"));
    setDark(false);
    expectScale();
}

}  // namespace
}  // namespace quorvel::testing
