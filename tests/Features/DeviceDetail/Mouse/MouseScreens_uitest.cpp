// The mouse screens of both lines, opened directly with a profile of their line: the pages and
// their cards, what the cards store, and how every page looks in the light and dark appearance.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/StackView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISliderModel.h"
#include "Features/DeviceDetail/Mouse/MouseScreenSupport.h"
#include "Features/DeviceDetail/Mouse/Views/DPI/MouseDPITrackView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "Features/DeviceDetail/Mouse/Views/MouseDPISettingsView.h"
#include "UiSupport/TextFit.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

// Holds each line's page list against a table written out here. pageConfigs() is compared with it
// index by index, and each page is then opened through its own button, so names, icons, button
// order and page order have to agree.
TEST_F(MouseScreenTest, BothMiceListTheirPagesInOrderAndEndWithTheMousesFirmwareCard) {
    struct Page {
        const char* name;
        const char* normalIcon;
        const char* selectedIcon;
    };
    struct Line {
        // Opening waits behind a function because open() presents the screen at once. Run from the
        // loop, the second line's screen comes up after the first has been dismissed.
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
        // Fatal, because the loop below uses an index into configs to read line.pages.
        ASSERT_EQ(configs.size(), line.pages.size());
        for (std::size_t index = 0; index < configs.size(); ++index) {
            const Page& expected = line.pages[index];
            SCOPED_TRACE(expected.name);
            // The next line reads through this pointer, so a missing page has to end the test
            // here.
            ASSERT_NE(configs[index].pageVC, nullptr);
            EXPECT_EQ(configs[index].pageVC->objectName(), QString::fromLatin1(expected.name));
            EXPECT_EQ(configs[index].group.normalIcon(), expected.normalIcon);
            EXPECT_EQ(configs[index].group.selectedIcon(), expected.selectedIcon);
            // The list is asked for again and the pointers compared. A list rebuilt on each call
            // would hand out other page controllers than the ones on screen.
            EXPECT_EQ(screen->pageConfigs()[index].pageVC, configs[index].pageVC)
                << "the list is made once";
            // showPage clicks the button at this index and returns the page controller at the same
            // index. The comparison below thus ties the buttons to the configurations.
            FeaturesBaseViewController* page = showPage(screen, index);
            EXPECT_EQ(page, configs[index].pageVC);
            // Index 1 is the cursor page in both tables. Its cards stand 10 apart, those of the
            // other pages 36.
            EXPECT_EQ(page->cardsView()->spacing(), index == 1 ? 10 : 36);
        }

        // The firmware page shows the mouse's own card alone, the one its features view model
        // keeps, and asks the update server nothing.
        const auto model = screen->viewModel();
        // back() is the firmware page, as both tables end with it.
        const std::vector<FeatureCardView*> cards =
            screen->featurePageViewControllers().back()->cardViews();
        ASSERT_EQ(cards.size(), 1U);
        // Pointers are compared, not contents: the card has to work on the very object the
        // screen's view model holds.
        EXPECT_EQ(cards[0]->cardViewModel(), model->headsetFirmware());
        // Two calls have to give one object. A view model made per call would leave the card
        // watching a different one.
        EXPECT_EQ(model->headsetFirmware(), model->headsetFirmware());
        EXPECT_EQ(model->headsetFirmware()->kind(), FirmwareViewModel::Kind::headset);
        EXPECT_EQ(model->dongleFirmware()->kind(), FirmwareViewModel::Kind::dongle);
        EXPECT_FALSE(model->headsetFirmware()->offersUpdates());
        // Both turns use the same root, so this screen goes before the next is presented.
        root->dismiss(false);
        settle();
    }
}

// Takes one picture per page, line and appearance, with names such as mouse_mtb_page0_light and
// mouse_mcv_page3_dark. The appearance is set before the screens are opened, so they are built in
// it and not switched afterwards.
TEST_F(MouseScreenTest, EveryPageOfBothMiceShowsInLightAndDark) {
    for (const bool dark : {false, true}) {
        setDark(dark);
        for (const char* line : {"mtb", "mcv"}) {
            // The cast gives the conditional a common type. Pointers to two sibling classes do not
            // convert to one another, but the second converts to the base once the first is one.
            MouseDetailViewController* screen =
                std::string_view(line) == "mtb"
                    ? static_cast<MouseDetailViewController*>(openTamber(tamberProfile()))
                    : openCorvane(corvaneProfile());
            const std::size_t count = screen->featurePageViewControllers().size();
            // Without a lower bound, a screen with no pages would skip the loop and pass.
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

// Checks the scale from both sides: the labels shown must not overlap, and a label left out must
// collide with one that is shown. The first alone would accept a scale with hardly a label on it,
// the second alone a crowded one.
TEST_F(MouseScreenTest, TheDPIScaleLeavesOutOnlyLabelsThatWouldOverlapAShownOne) {
    MouseDetailViewController* screen = openMouse(true);
    // The DPI settings are the first card of the cursor page, index 1. bodyOf gives nullptr for a
    // missing card and for a body of another class, hence the check that follows.
    auto* body = bodyOf<MouseDPISettingsView>(showPage(screen, 1), 0);
    ASSERT_NE(body, nullptr);
    MouseDPITrackView* track = body->dpisView();
    // Which labels collide depends on this width. Checked first, a changed layout shows up here
    // and not as a puzzling overlap further down.
    ASSERT_EQ(track->trackWidth(), 760);
    QFont labelFont = track->font();
    // The spans must be measured in the size the track uses for its labels, or they would not
    // match what it drew.
    labelFont.setPixelSize(MouseDPITrackView::scaleLabelPixels);
    const QFontMetricsF metrics(labelFont);
    // Where a label's text stands on the track, shown or not.
    const auto textSpan = [&](const MouseDPISliderPoint& dot) {
        // A label is centred on its dot: a text 40 wide at x 200 spans 180 to 220.
        const double width = metrics.horizontalAdvance(QString::number(dot.value));
        const double centre = track->pointAt(dot.percent).x();
        return std::pair{centre - width / 2, centre + width / 2};
    };
    const auto expectScale = [&] {
        const std::vector<MouseDPITrackView::ScaleLabel> shown = track->scaleLabels();
        const std::vector<MouseDPISliderPoint> dots = track->editor().track().primaryDots();
        // front() and back() need a label to exist, and two make them different ones.
        ASSERT_GE(shown.size(), 2U);
        // The two ends of the scale stay, whatever is dropped between them.
        EXPECT_EQ(shown.front().text, QStringLiteral("400"));
        EXPECT_EQ(shown.back().text, QStringLiteral("16000"));
        // Starts at 1 because each label is compared with the one to its left. Edges may touch.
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
                // Skips the dot itself and dots whose labels are hidden, since a collision with
                // another hidden label is no reason to leave this one out.
                if (other.value != dots[i].value &&
                    shownTexts.count(QString::number(other.value)) != 0U) {
                    const auto [otherLeft, otherRight] = textSpan(other);
                    // Two spans overlap when each starts before the other ends. 180 to 220 and 220
                    // to 260 only touch, and 220 < 220 is false, so they do not count.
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
    // Switching to dark and back must leave a scale that still meets the same rules.
    expectScale();
}

// The function groups' titles stand in the card's size, 21 points, wherever they fit, and shrink
// together no further than the longest of them needs; the open list's title keeps that size,
// taking a second line where it is longer than the row beside its arrow, and so reads as the
// list's header, larger than its functions.
TEST_F(MouseScreenTest, TheFunctionGroupsKeepTheirSizeWhereTheyFitAndTheListTitleHeadsTheList) {
    constexpr int kCardSize = 21;
    // What a group's title takes in `pixelSize`, as it is drawn.
    const auto needs = [](const MouseTextButton* button, int pixelSize) {
        QFont font = button->titleFont();
        font.setPixelSize(pixelSize);
        // The mnemonic flag measures an ampersand as a shortcut mark, which takes no width of its
        // own.
        return QFontMetrics(font).size(Qt::TextShowMnemonic, button->text()).width();
    };
    // The process goes on in English, whatever happens here.
    const std::shared_ptr<void> inEnglishAfter(
        nullptr, [](void*) { installInterfaceLanguage(AppLanguage::English); });
    for (const AppLanguage language : allAppLanguages) {
        const QString code = QString::fromLatin1(rawValue(language).data());
        // A fatal failure inside a helper returns from the helper alone. The wrapper stops the
        // test as well, before a screen is opened in the wrong language.
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        for (const bool tamberLine : {true, false}) {
            const QString line = lineName(tamberLine);
            SCOPED_TRACE((line + QLatin1Char(' ') + code).toStdString());
            FeaturesBaseViewController* page = showPage(openMouse(tamberLine), 0);
            auto* funcs = page->findChild<MouseFuncsView*>();
            ASSERT_NE(funcs, nullptr);
            const std::vector<MouseTextButton*> buttons = funcs->groupButtons();
            // Fatal, since front() is read next.
            ASSERT_EQ(buttons.size(), 7U);
            // The first button's size stands for the group, and the loop below holds the others to
            // it.
            const int size = buttons.front()->titleFont().pixelSize();
            EXPECT_LE(size, kCardSize);
            // The room a title has: the card's width, but for the room the button keeps round it.
            const auto room = [funcs](const MouseTextButton* button) {
                // A button 300 wide with a text area of 260 keeps 40 for itself, so in a card 320
                // wide a title may take 280.
                return funcs->width() - (button->width() - button->textRect().width());
            };
            // At the full 21 px there is no larger size to try, so the answer is settled. Below
            // it, some title has to be too wide at one pixel more: groups standing in 18 px need a
            // title that does not fit at 19.
            bool oneMoreCuts = size >= kCardSize;
            for (const MouseTextButton* button : buttons) {
                EXPECT_EQ(button->titleFont().pixelSize(), size) << button->text().toStdString();
                EXPECT_LE(needs(button, size), room(button)) << button->text().toStdString();
                oneMoreCuts = oneMoreCuts || needs(button, size + 1) > room(button);
            }
            EXPECT_TRUE(oneMoreCuts) << "the groups stand in " << size << " px, where " << size + 1
                                     << " px fits them all";
            snapshotLightAndDark(funcs, QStringLiteral("mouse_%1_groups_%2").arg(line, code));

            // The list with the longest title is pictured.
            const MouseTextButton* longest = *std::max_element(
                buttons.begin(), buttons.end(),
                [&needs, size](auto* a, auto* b) { return needs(a, size) < needs(b, size); });
            // Clicking a group opens its list and clicking the list's title closes it again, which
            // brings the buttons back for the next turn.
            for (MouseTextButton* group : buttons) {
                click(group);
                settle();
                MouseButtonFuncListView* list = funcs->funcsView();
                QLabel* title = list->listTitleLabel();
                ASSERT_FALSE(list->cells().empty());
                // The first function's font stands for the list, so the list must not be empty.
                const int itemSize = list->cells().front()->titleLabel()->font().pixelSize();
                EXPECT_EQ(title->font().pixelSize(), size) << title->text().toStdString();
                EXPECT_GT(title->font().pixelSize(), itemSize) << title->text().toStdString();
                // The arrow stays in the row, beside a title that shows whole.
                EXPECT_TRUE(list->listTitleView()->rect().contains(list->arrow()->geometry()))
                    << title->text().toStdString();
                // Looks over the whole card, so a clipped function name fails as well as a clipped
                // title.
                const auto problems = textFitProblems(funcs);
                EXPECT_TRUE(problems.empty()) << describe(problems).toStdString();
                // The picture's name ends in the group's position among the buttons, from 0 to 6.
                if (group == longest) {
                    snapshotLightAndDark(funcs,
                                         QStringLiteral("mouse_%1_list_%2_%3")
                                             .arg(line, code)
                                             .arg(std::find(buttons.begin(), buttons.end(), group) -
                                                  buttons.begin()));
                }
                click(list->listTitleView());
                settle();
            }
            // The next language or line opens a new screen, which is built with the texts then
            // installed.
            root->dismiss(false);
            settle();
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
