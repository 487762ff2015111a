// The keyboard's detail screen: its pages and cards, key mapping by drag and drop, and the switch
// page with each feature, drawn offscreen in light and dark.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/FunctionDropTarget.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/OutlinePaths.h"
#include "Common/UIKit/PageViewController.h"
#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/KPX_KeyHighlightView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_DropTargetTile.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncCell.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchDynamicKeystrokeView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "UiSupport/DropAt.h"
#include "UiSupport/QuestionKeys.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

// Finds the part of a page that a test wants to talk to. Cards are tried in the page's order and
// findChild looks through all descendants of a card, so the first match wins. The answer is
// nullptr when no card holds a Body, and callers have to check for that before using it.
template <typename Body>
Body* bodyOf(FeaturesBaseViewController* page) {
    for (FeatureCardView* card : page->cardViews()) {
        if (auto* body = card->findChild<Body*>()) {
            return body;
        }
    }
    return nullptr;
}

// One flag per card, in the page's card order, so a test can compare the whole layout with a
// single list such as {true, false, true}. isVisibleTo(page) leaves out whether the page itself is
// on screen: a card counts as visible unless it, or something between it and the page, is hidden.
std::vector<bool> cardVisibility(FeaturesBaseViewController* page) {
    std::vector<bool> visible;
    for (FeatureCardView* card : page->cardViews()) {
        visible.push_back(card->isVisibleTo(page));
    }
    return visible;
}

// Steps shared by the keyboard tests: turning to a page, letting animations run out, opening a
// function group and finding a cell by its title. The screen, the stored profile, the save counter
// and the event loop are not declared here but come from the base fixture, so what a test puts
// into the profile has to be there before present() builds the screen that reads it.
class KeyboardScreen : public KeyboardScreenTest {
  protected:
    // The index counts the feature buttons and the page controllers alike: 0 is key mapping, 1 the
    // switch page, 2 the lights. It isn't range checked. The animations are finished before
    // returning, so a snapshot or a click right afterwards meets the page at rest.
    void showPage(KPX_ViewController* screen, std::size_t index) {
        click(screen->container()->featureButtons()[index]);
        finishAnimations();
    }
    // The first settle lets pending work start its animations, the loop's time then moves on by
    // 500 ms, and the last settle handles what that step set off. Without the first one, an
    // animation that is still waiting to start would not be covered by the time step.
    void finishAnimations() {
        settle();
        loop.advance(std::chrono::milliseconds(500));
        settle();
    }
    // Opens the key-function group with that title on the mapping page.
    KPX_KeyFuncListView* openGroup(KPX_KeyFuncsView* funcs, const QString& title) {
        // Titles are compared with the text shown on the button, so the caller must pass the title
        // in the interface language of the moment.
        for (QPushButton* button : funcs->groupButtons()) {
            if (button->text() == title) {
                click(button);
                settle();
                // The list belongs to the functions view and not to the button, so the same
                // accessor serves whichever group was opened.
                return funcs->funcsView();
            }
        }
        // ADD_FAILURE records the failure and carries on, which a helper with a return value
        // needs: the ASSERT macros return without a value and work only in void functions. The
        // caller gets nullptr and stops the test with its own ASSERT_NE.
        ADD_FAILURE() << "no group " << title.toStdString();
        return nullptr;
    }
    // Plain pointers into a screen that is presented elsewhere; nothing here owns or deletes them.
    // Either body is null when its card wasn't found, so each test asserts the ones it uses first.
    struct SwitchPage {
        FeaturesBaseViewController* page;
        KPX_SwitchFeaturesView* features;
        KPX_SwitchPreviewView* preview;
    };
    // A new screen showing its switch page.
    SwitchPage openSwitchPage() {
        KPX_ViewController* screen = present();
        showPage(screen, 1);
        FeaturesBaseViewController* page = screen->featurePageViewControllers()[1];
        return {page, bodyOf<KPX_SwitchFeaturesView>(page), bodyOf<KPX_SwitchPreviewView>(page)};
    }
    // The match is exact and the first cell with that title is taken. As in openGroup, a miss is
    // recorded as a failure and returned as nullptr for the caller to assert on.
    static KPX_KeyFuncCell* cellTitled(KPX_KeyFuncListView* list, const QString& title) {
        for (KPX_KeyFuncCell* cell : list->cells()) {
            if (cell->titleLabel()->text() == title) {
                return cell;
            }
        }
        ADD_FAILURE() << "no cell " << title.toStdString();
        return nullptr;
    }
};

TEST_F(KeyboardScreen, PagesComeInOrderWithTheirCardsAndTheLightsPageIsBlank) {
    KPX_ViewController* screen = present();
    const std::vector<FeaturesBaseViewController*> pages = screen->featurePageViewControllers();
    // Fatal on purpose, because the lines below index pages 0 to 2 without another check.
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_NE(qobject_cast<KPX_MappingViewController*>(pages[0]), nullptr);
    EXPECT_NE(qobject_cast<KPX_SwitchViewController*>(pages[1]), nullptr);
    EXPECT_NE(qobject_cast<KPX_LightsViewController*>(pages[2]), nullptr);
    // Only the page on show sits in the page controller, and right after presenting that is the
    // mapping page.
    EXPECT_EQ(screen->container()->pageVC()->viewControllers(),
              std::vector<BaseViewController*>{pages[0]});
    // The same pages and card models every time they are asked for.
    EXPECT_EQ(screen->featurePageViewControllers(), pages);
    const auto model = screen->viewModel();
    EXPECT_EQ(model->mappings(), model->mappings());

    EXPECT_EQ(cardVisibility(pages[0]), (std::vector<bool>{true, true}));
    // The picture card and the function card share the height of 616, so they line up side by
    // side; only their widths differ.
    EXPECT_EQ(model->mappingPreview()->size, QSizeF(920, 616));
    EXPECT_EQ(model->mappings()->size, QSizeF(300, 616));
    snapshot(root, QStringLiteral("kpx_mapping_page_light"));

    showPage(screen, 1);
    // The dynamic-keystroke palette waits hidden behind the feature list.
    EXPECT_EQ(cardVisibility(pages[1]), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(model->switchFuncs()->title,
              std::optional<QString>(QStringLiteral("Switch Settings")));
    // The second card is the feature list. Its title is looked up by object name, so renaming that
    // button breaks this lookup and not just a style.
    const auto* switchTitle = pages[1]->cardViews()[1]->findChild<QPushButton*>("titleBtn");
    ASSERT_NE(switchTitle, nullptr);
    EXPECT_EQ(switchTitle->font().pixelSize(), 21);
    EXPECT_TRUE(switchTitle->font().bold());
    snapshot(root, QStringLiteral("kpx_switch_page_light"));

    showPage(screen, 2);
    EXPECT_TRUE(pages[2]->cardViews().empty());
    snapshot(root, QStringLiteral("kpx_lights_page_light"));

    // The theme changes while the screen is open and all three pages have been shown once. Walking
    // through them again therefore checks that existing pages take on the dark colours, not only
    // newly built ones.
    setDark(true);
    showPage(screen, 0);
    snapshot(root, QStringLiteral("kpx_mapping_page_dark"));
    showPage(screen, 1);
    snapshot(root, QStringLiteral("kpx_switch_page_dark"));
    showPage(screen, 2);
    snapshot(root, QStringLiteral("kpx_lights_page_dark"));
}

TEST_F(KeyboardScreen, AClickOnAGroupOrOnTheListsHeaderLeavesNoRingAnywhere) {
    // Focus is tracked by an active window, so the root is activated before anything is clicked.
    activate(root);
    KPX_ViewController* screen = present();
    auto* funcs = bodyOf<KPX_KeyFuncsView>(screen->featurePageViewControllers()[0]);
    ASSERT_NE(funcs, nullptr);
    // The clicked control hides, and the focus goes on to another without showing where.
    const auto expectNoRing = [&](const char* after) {
        // The ASSERT in this lambda leaves only the lambda. The test itself goes on after it, with
        // the failure recorded.
        QWidget* focused = root->focusWidget();
        ASSERT_NE(focused, nullptr) << after;
        EXPECT_FALSE(showsKeyboardFocus(focused))
            << after << ": a ring on " << focused->objectName().toStdString();
        // The flag above tells what the widget believes, this count tells what was painted. A
        // quarter of a visible ring is allowed, so a few stray pixels of a similar colour don't
        // fail the test.
        EXPECT_LT(ringPixels(focused), visibleRingPixels / 4) << after;
    };
    ASSERT_NE(openGroup(funcs, QStringLiteral("Shortcuts")), nullptr);
    ASSERT_TRUE(funcs->isShowingList());
    expectNoRing("the group");
    // With the list open, its header is the way back to the groups, as the next assertion
    // confirms.
    QTest::mouseClick(funcs->funcsView()->listTitleView(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(funcs->isShowingList());
    expectNoRing("the header");
}

TEST_F(KeyboardScreen, ADroppedFunctionIsStoredShownAgainAndLeavesUnresolvedRecordsAlone) {
    // A record for a key this keyboard lacks and one for a macro that is gone: kept as they are.
    KPX_KeyFuncProfile unknownKey;
    unknownKey.keyId = 9999;
    unknownKey.funct = 0xF000;
    KPX_KeyFuncProfile goneMacro;
    // The key exists here and only the macro is missing, so this record covers the other half of
    // an unresolved mapping.
    goneMacro.keyId = key(KeyCode::kVK_ANSI_Q).keyId();
    goneMacro.macroId = 0xFF0042;
    // Set before present(), so the screen starts from a profile that already holds both records.
    profile->mappings = {unknownKey, goneMacro};

    KPX_ViewController* screen = present();
    FeaturesBaseViewController* page = screen->featurePageViewControllers()[0];
    auto* funcs = bodyOf<KPX_KeyFuncsView>(page);
    auto* preview = bodyOf<KPX_MappingPreviewView>(page);
    ASSERT_NE(funcs, nullptr);
    ASSERT_NE(preview, nullptr);
    // Two records are stored but neither can be resolved, so the picture has nothing to show for
    // them.
    EXPECT_TRUE(preview->viewModel()->units().empty());

    KPX_KeyFuncListView* list = openGroup(funcs, QStringLiteral("Shortcuts"));
    ASSERT_NE(list, nullptr);
    KPX_KeyFuncCell* copy = cellTitled(list, QStringLiteral("Copy"));
    ASSERT_NE(copy, nullptr);
    snapshot(root, QStringLiteral("kpx_mapping_shortcuts_light"));

    KPX_KeyHighlightView* layer = preview->highlightedView();
    // The centre is worked out for the current size of the highlight layer and is in that layer's
    // coordinates, which is also what the dropper is given below.
    const QPointF overA =
        keyCentre(preview->viewModel()->drawer(), key(KeyCode::kVK_ANSI_A), layer->size());
    {
        // The dropper must be alive while startDrag runs, because it supplies the drop at that
        // point; hence the block around the two. startDrag returns the action the target accepted,
        // and CopyAction means the key took the function.
        DropAt dropper(layer, overA);
        EXPECT_EQ(copy->dragSource()->startDrag(), Qt::CopyAction);
    }
    settle();
    const std::int64_t copyCode = copy->control()->code();
    // The new record goes behind the two that were there, so it is found at index 2 and the others
    // keep their places.
    ASSERT_EQ(profile->mappings.size(), 3U);
    EXPECT_EQ(profile->mappings[0], unknownKey);
    EXPECT_EQ(profile->mappings[1], goneMacro);
    EXPECT_EQ(profile->mappings[2].keyId, key(KeyCode::kVK_ANSI_A).keyId());
    EXPECT_EQ(profile->mappings[2].funct, copyCode);
    // A record for a plain function names no macro, which is how it differs from goneMacro above.
    EXPECT_EQ(profile->mappings[2].macroId, std::nullopt);
    EXPECT_EQ(saves, 1);

    // A second function on the same key replaces only that key's record, in place.
    KPX_KeyFuncCell* paste = cellTitled(list, QStringLiteral("Paste"));
    ASSERT_NE(paste, nullptr);
    const std::int64_t pasteCode = paste->control()->code();
    {
        // The same point again, so A now has a record to be replaced: the size stays 3 and index 2
        // changes from the code of Copy to that of Paste.
        DropAt dropper(layer, overA);
        EXPECT_EQ(paste->dragSource()->startDrag(), Qt::CopyAction);
    }
    settle();
    ASSERT_EQ(profile->mappings.size(), 3U);
    EXPECT_EQ(profile->mappings[2].funct, pasteCode);
    EXPECT_EQ(profile->mappings[0], unknownKey);
    EXPECT_EQ(saves, 2);

    // A drop beside every key changes nothing.
    {
        // The point (2, 2) lies in the corner of the layer, away from the caps. IgnoreAction shows
        // that nothing accepted the drop, and the save count staying at 2 shows that the profile
        // wasn't written either.
        DropAt dropper(layer, QPointF(2, 2));
        EXPECT_EQ(copy->dragSource()->startDrag(), Qt::IgnoreAction);
    }
    EXPECT_EQ(saves, 2);

    // Opened again over the stored profile, the picture card shows the key's function.
    screen->dismiss(false);
    // The old screen is dismissed without animation and its remaining work is done before the
    // second one is presented, so what the new screen shows comes from the stored profile.
    settle();
    KPX_ViewController* reopened = present();
    const auto units = reopened->viewModel()->mappingPreview()->units();
    // Three records are stored and one unit is shown, because the two unresolved records still
    // yield none.
    ASSERT_EQ(units.size(), 1U);
    EXPECT_EQ(units[0].btn, key(KeyCode::kVK_ANSI_A));
    EXPECT_EQ(units[0].func->code(), pasteCode);
}

TEST_F(KeyboardScreen, TheSwitchPageShowsEachFeatureWithTheSelection) {
    const SwitchPage switchPage = openSwitchPage();
    KPX_SwitchFeaturesView* features = switchPage.features;
    KPX_SwitchPreviewView* preview = switchPage.preview;
    ASSERT_NE(features, nullptr);
    ASSERT_NE(preview, nullptr);
    const auto model = preview->viewModel();
    // No feature at first: nothing hosted, the picture selects without a limit.
    EXPECT_EQ(preview->featureView(), nullptr);
    EXPECT_FALSE(preview->editBtn()->isVisibleTo(preview));

    // A tap on W, then on A.
    KPX_SwitchKeyHighlightView* layer = preview->highlightedView();
    // The selection grows with each tap: the second key is added and does not replace the first.
    for (const KeyCode code : {KeyCode::kVK_ANSI_W, KeyCode::kVK_ANSI_A}) {
        const QPointF point = keyCentre(model->drawer(), key(code), layer->size());
        QTest::mouseClick(layer, Qt::LeftButton, {}, point.toPoint());
        finishAnimations();
    }
    // W was tapped first, yet A is expected first, so the list must not be read as the order of
    // the taps.
    EXPECT_EQ(model->selectedKeys,
              (std::vector<KPX_KeyPos>{key(KeyCode::kVK_ANSI_A), key(KeyCode::kVK_ANSI_W)}));

    // Used for the snapshot names and as the row count. The order must match both the cells and
    // allCasesOf(KPX_SwitchFeature{}), since one index serves all three.
    const std::array<const char*, 4> names{"actuation", "rapid_trigger", "dynamic_keystroke",
                                           "multikey"};
    for (const bool dark : {false, true}) {
        setDark(dark);
        for (std::size_t row = 0; row < names.size(); ++row) {
            // Each click lands on a folded row, also at the change of theme, where row 3 is open
            // and row 0 is clicked. That matters because a click on the open row would fold it and
            // leave no feature.
            QTest::mouseClick(features->cells()[row], Qt::LeftButton);
            finishAnimations();
            ASSERT_EQ(model->currentFeature, allCasesOf(KPX_SwitchFeature{})[row]);
            ASSERT_NE(preview->featureView(), nullptr);
            // Multi-key interactions want a pair; one key leaves the editor unusable.
            EXPECT_EQ(preview->featureView()->isEnabled(), row != 3) << row;
            // The open row's title is semibold in the normal text colour, the folded ones gray.
            for (std::size_t other = 0; other < names.size(); ++other) {
                // Every row is checked after every click, so a row that failed to go back to gray
                // when another opened is caught too.
                const auto* title =
                    features->cells()[other]->findChild<QLabel*>(QStringLiteral("funcTitleLabel"));
                ASSERT_NE(title, nullptr);
                const bool open = other == row;
                EXPECT_EQ(title->palette().color(QPalette::WindowText),
                          namedColor(open ? "c_text_normal" : "c_text_gray"))
                    << row << " " << other;
                EXPECT_EQ(title->font().weight(), open ? QFont::DemiBold : QFont::Normal);
            }
            // Gives eight pictures, one for each feature and theme; row 1 in the dark round is
            // kpx_switch_rapid_trigger_dark.
            snapshot(root, QStringLiteral("kpx_switch_%1_%2")
                               .arg(QString::fromLatin1(names[row]),
                                    dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
    // Dynamic keystrokes took one key, the top-left-most; multi-key interactions keep it.
    EXPECT_EQ(model->selectedKeys, std::vector<KPX_KeyPos>{key(KeyCode::kVK_ANSI_W)});
    EXPECT_EQ(preview->keysCountLabel()->text(), QStringLiteral("W"));

    // Choosing the expanded feature again leaves none.
    QTest::mouseClick(features->cells()[3], Qt::LeftButton);
    finishAnimations();
    EXPECT_EQ(model->currentFeature, std::nullopt);
    EXPECT_EQ(preview->featureView(), nullptr);
}

// How far apart two colours lie, channel by channel.
int kpxColourDistance(QRgb a, QRgb b) {
    // The sum runs from 0 for equal colours to 765 for black against white, and alpha is left out.
    // For example, (255, 0, 0) and (205, 10, 0) lie 50 + 10 + 0 = 60 apart.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

TEST_F(KeyboardScreen, AChosenKeyIsRimmedInTheAccentThatNoCapOfThePictureWears) {
    // The picture's own caps (Esc and Enter among them, on the 900 by 600 canvas) are in none of
    // the colours of a chosen key.
    const QImage picture = pixmapNamed("img_kpx", QSize(900, 600)).toImage();
    // Both rectangles are in pixels of the picture as drawn at 900 by 600, so they hold for that
    // size only and have to be measured again if the size asked for changes.
    const QRect escCap(110, 176, 22, 10);
    const QRect enterCap(650, 323, 60, 8);
    for (const bool dark : {false, true}) {
        // The accent is asked for by theme here, without switching the interface, because only the
        // picture is examined at this point.
        const QRgb accent = namedColor("c_kpx_accent", dark).rgb();
        for (const QRect& cap : {escCap, enterCap}) {
            // QRect::bottom() and right() are the last row and column inside the rectangle, so <=
            // covers it exactly: rows 176 to 185 and columns 110 to 131 for Esc, 220 pixels.
            for (int y = cap.top(); y <= cap.bottom(); ++y) {
                for (int x = cap.left(); x <= cap.right(); ++x) {
                    // The limit of 120 is three times the 40 that counts as the accent further
                    // down, so no pixel of these caps could be taken for a rim.
                    ASSERT_GT(kpxColourDistance(picture.pixel(x, y), accent), 120)
                        << "cap pixel " << x << "," << y << (dark ? " dark" : " light");
                }
            }
        }
    }

    // A key the user picked wears a solid rim of the accent all round.
    const SwitchPage switchPage = openSwitchPage();
    KPX_SwitchPreviewView* preview = switchPage.preview;
    ASSERT_NE(preview, nullptr);
    KPX_SwitchKeyHighlightView* layer = preview->highlightedView();
    const QPointF overW =
        keyCentre(preview->viewModel()->drawer(), key(KeyCode::kVK_ANSI_W), layer->size());
    QTest::mouseClick(layer, Qt::LeftButton, {}, overW.toPoint());
    finishAnimations();
    // One picked key gives one lit outline, so the path below is the rim of W alone.
    ASSERT_EQ(layer->litOutlines().size(), 1U);
    const QRectF canvas = layer->canvasRect();
    // The outline is built for the size of the canvas and starts at its origin. The canvas need
    // not start at the layer's corner, so the path is then moved by the canvas's top left; without
    // that the samples would miss the rim by that margin.
    QPainterPath rim = toPainterPath(
        layer->outlines()->joinedOutline(layer->litOutlines(), {canvas.width(), canvas.height()}));
    rim.translate(canvas.topLeft());
    for (const bool dark : {false, true}) {
        setDark(dark);
        finishAnimations();
        // Grabbed anew for each theme, after the animations have ended, so no colour halfway
        // between two themes is measured.
        const QImage drawn = layer->grab().toImage();
        const QRgb accent = namedColor("c_kpx_accent", dark).rgb();
        constexpr int samples = 80;
        int onRim = 0;
        for (int i = 0; i < samples; ++i) {
            // With 80 samples i / 80 runs from 0 to 79 / 80. It stops short of 1, which on a
            // closed outline would be the starting point again.
            const QPoint at = rim.pointAtPercent(i / double(samples)).toPoint();
            bool found = false;
            // Rounding to whole pixels and smoothed edges can put a sample just beside the rim, so
            // the 3 by 3 pixels around it are searched and one match is enough. Both loops stop at
            // the first.
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QRgb pixel = drawn.pixel(at + QPoint(dx, dy));
                    // The high alpha keeps a faint glow in the accent colour from passing as a
                    // solid rim.
                    found = qAlpha(pixel) > 230 && kpxColourDistance(pixel, accent) < 40;
                }
            }
            onRim += found ? 1 : 0;
        }
        // 80 * 9 / 10 is 72, so up to 8 samples may miss, for instance at tight corners, but a rim
        // with a whole side missing fails.
        EXPECT_GE(onRim, samples * 9 / 10) << (dark ? "dark" : "light");
    }
}

TEST_F(KeyboardScreen, EditingKeystrokesSwapsTheFeatureListForTheFunctionPalette) {
    const SwitchPage switchPage = openSwitchPage();
    FeaturesBaseViewController* page = switchPage.page;
    KPX_SwitchFeaturesView* features = switchPage.features;
    KPX_SwitchPreviewView* preview = switchPage.preview;
    ASSERT_NE(features, nullptr);
    ASSERT_NE(preview, nullptr);
    // Row 2 is the dynamic keystroke feature. It is opened before the key is picked, and the edit
    // button is expected once both are there.
    QTest::mouseClick(features->cells()[2], Qt::LeftButton);
    finishAnimations();
    const auto model = preview->viewModel();
    const QPointF overD =
        keyCentre(model->drawer(), key(KeyCode::kVK_ANSI_D), preview->highlightedView()->size());
    QTest::mouseClick(preview->highlightedView(), Qt::LeftButton, {}, overD.toPoint());
    finishAnimations();
    ASSERT_TRUE(preview->editBtn()->isVisibleTo(preview));

    click(preview->editBtn());
    finishAnimations();
    EXPECT_TRUE(model->isKeystrokeEditing);
    // The palette takes the place of the feature list and the picture stays, so exactly two of the
    // three cards are visible in either state.
    EXPECT_EQ(cardVisibility(page), (std::vector<bool>{true, false, true}));
    snapshot(root, QStringLiteral("kpx_switch_dks_editing_light"));
    setDark(true);
    snapshot(root, QStringLiteral("kpx_switch_dks_editing_dark"));

    // A function dropped on the full-press tile shows there and is stored for that phase of D;
    // a drop beside the tiles changes nothing.
    auto* keystrokes = qobject_cast<KPX_SwitchDynamicKeystrokeView*>(preview->featureView());
    ASSERT_NE(keystrokes, nullptr);
    // The palette on this page is the same type of view as on the mapping page, so the same
    // helpers open its groups and find its cells.
    auto* funcs = bodyOf<KPX_KeyFuncsView>(page);
    ASSERT_NE(funcs, nullptr);
    KPX_KeyFuncListView* list = openGroup(funcs, QStringLiteral("Shortcuts"));
    ASSERT_NE(list, nullptr);
    KPX_KeyFuncCell* copy = cellTitled(list, QStringLiteral("Copy"));
    ASSERT_NE(copy, nullptr);
    KPX_SwitchDKSTargetView* fullPress = keystrokes->fullPressView();
    // Taken just before the drop, because the steps so far may have saved already; only the change
    // from here on matters.
    const int savesBefore = saves;
    std::vector<std::string> dropLines;
    ASSERT_NE(keystrokes->dropTarget(), nullptr);
    // The writer is in place before the first drag so that no event is missed. Tag and line arrive
    // as views that own nothing, so they are copied into a string before being kept.
    keystrokes->dropTarget()->setLineWriter(
        [&dropLines](std::string_view tag, std::string_view line) {
            dropLines.push_back(std::string(tag) + " " + std::string(line));
        });
    {
        const DropAt dropper(fullPress, QRectF(fullPress->rect()).center());
        EXPECT_EQ(copy->dragSource()->startDrag(), Qt::CopyAction);
    }
    settle();
    // The whole sequence is compared, so a missing, doubled or reordered event fails. It is read
    // before the second drop below, which might add lines of its own.
    EXPECT_EQ(dropLines, (std::vector<std::string>{"KPX Drop Enter", "KPX Drop perform",
                                                   "KPX Drop conclude", "KPX Drop end"}));
    EXPECT_EQ(fullPress->content(), std::optional<QString>(QStringLiteral("Copy")));
    ASSERT_EQ(profile->dks.size(), 1U);
    EXPECT_EQ(profile->dks[0].keyId, key(KeyCode::kVK_ANSI_D).keyId());
    // The phase is searched by its stored value, so the test doesn't depend on the order or number
    // of phases in the record.
    const auto bound = std::find_if(
        profile->dks[0].phases.begin(), profile->dks[0].phases.end(), [](const auto& phase) {
            return phase.phaseValue == enumRawValue(KPX_DKSPhase::fullPress);
        });
    ASSERT_NE(bound, profile->dks[0].phases.end());
    EXPECT_EQ(bound->fn(), copy->control()->code());
    // Only an increase is asked for, since the number of saves in one drop isn't part of what this
    // test checks.
    EXPECT_GT(saves, savesBefore);
    const int savesAfterDrop = saves;
    {
        // The point (1, 1) lies in the editor's corner, inside the view that takes the drops but
        // on none of its tiles. The tile keeps Copy and nothing more is saved.
        const DropAt dropper(keystrokes, QPointF(1, 1));
        EXPECT_EQ(copy->dragSource()->startDrag(), Qt::IgnoreAction);
    }
    settle();
    EXPECT_EQ(saves, savesAfterDrop);
    EXPECT_EQ(fullPress->content(), std::optional<QString>(QStringLiteral("Copy")));

    // The same button ends the editing it started, and the cards swap back.
    click(preview->editBtn());
    finishAnimations();
    EXPECT_FALSE(model->isKeystrokeEditing);
    EXPECT_EQ(cardVisibility(page), (std::vector<bool>{true, true, false}));
}

// Where the thumb of `slider` stands in the window: the middle of the white of its knob, the only
// white of the slider on the dark card.
QPointF thumbCentre(QWidget* slider) {
    // The window is grabbed and not the slider alone, so the card behind the slider is in the
    // image and a transparent slider isn't judged on an empty background.
    QWidget* window = slider->window();
    const QRect area(slider->mapTo(window, QPoint(0, 0)), slider->size());
    const QImage image = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QPointF sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // All three channels must be above 235, which rules out coloured pixels. It needs the
            // dark theme: on a light card the background would be counted as well and pull the
            // centre away from the knob.
            if (qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235) {
                sum += QPointF(x, y);
                ++count;
            }
        }
    }
    EXPECT_GT(count, 20) << "no knob on " << slider->objectName().toStdString();
    // The mean of the positions has fractions, so small moves can be measured: white in columns 10
    // to 19 gives x = 14.5. With no white pixel the failure is already recorded, and the check on
    // count avoids dividing by zero.
    return count > 0 ? sum / count : QPointF();
}

TEST_F(KeyboardScreen, EachArrowKeyMovesASwitchSliderThumbItsOwnWay) {
    activate(root);
    // Needed by thumbCentre, which finds the knob as the only white on a dark card.
    setDark(true);
    const SwitchPage switchPage = openSwitchPage();
    ASSERT_NE(switchPage.features, nullptr);
    ASSERT_NE(switchPage.preview, nullptr);
    KPX_SwitchPreviewView* preview = switchPage.preview;
    const auto model = preview->viewModel();
    const QPointF overW =
        keyCentre(model->drawer(), key(KeyCode::kVK_ANSI_W), preview->highlightedView()->size());
    QTest::mouseClick(preview->highlightedView(), Qt::LeftButton, {}, overW.toPoint());
    finishAnimations();
    // The way is a unit vector in widget coordinates, where y grows downwards; that is why up is
    // (0, -1).
    struct Move {
        Qt::Key key;
        const char* name;
        QPointF way;
    };
    // One slider to try: the row that opens its feature, the switch to turn on first, and the keys
    // to press in order.
    struct Slider {
        std::size_t feature;
        // The switch that shows the slider, when one does.
        const char* shownBy;
        std::vector<Move> moves;
    };
    const QPointF up(0, -1);
    const QPointF down(0, 1);
    const QPointF left(-1, 0);
    const QPointF right(1, 0);
    // The actuation point runs down as the key travels; the sensitivity runs across.
    for (const Slider& slider :
         {Slider{0,
                 nullptr,
                 {{Qt::Key_Down, "Down", down},
                  {Qt::Key_Up, "Up", up},
                  {Qt::Key_PageDown, "Page Down", down},
                  {Qt::Key_PageUp, "Page Up", up}}},
          Slider{1, "enableSw", {{Qt::Key_Right, "Right", right}, {Qt::Key_Left, "Left", left}}}}) {
        // Opening another row replaces the hosted editor, so the slider is looked up again in each
        // round and never kept from the one before.
        QTest::mouseClick(switchPage.features->cells()[slider.feature], Qt::LeftButton);
        finishAnimations();
        ASSERT_NE(preview->featureView(), nullptr);
        // A null name means that the slider shows as soon as its feature opens. Otherwise the
        // named switch is turned on first, or the visibility check below would fail.
        if (slider.shownBy != nullptr) {
            auto* shows = preview->featureView()->findChild<KPX_CheckBox*>(slider.shownBy);
            ASSERT_NE(shows, nullptr);
            QTest::mouseClick(shows, Qt::LeftButton);
            finishAnimations();
        }
        auto* bar = preview->featureView()->findChild<KPX_Slider*>(QStringLiteral("slider"));
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible() && bar->isEnabled());
        focusFromKeyboard(bar);
        // Keys come in opposite pairs, such as Down and then Up, so the second has room to move
        // back even if the first brought the thumb to an end.
        for (const Move& move : slider.moves) {
            // Measured again before each key, so a move is compared with the place the previous
            // key left and not with the start.
            const QPointF before = thumbCentre(bar);
            typeKey(root, move.key);
            settle();
            const QPointF moved = thumbCentre(bar) - before;
            const std::string what = std::to_string(slider.feature) + " key " + move.name;
            // Along the key's way, and nothing across it.
            EXPECT_GT(QPointF::dotProduct(moved, move.way), 0.5) << what;
            // Swapping x and y of the way gives the axis across it: (0, 1) becomes (1, 0), and the
            // example move yields 0 there. The absolute value is used because drifting to either
            // side is wrong.
            EXPECT_LT(std::abs(QPointF::dotProduct(moved, QPointF(move.way.y(), move.way.x()))),
                      0.5)
                << what;
        }
    }
}

TEST_F(KeyboardScreen, TabReachesTheMacroCellsAndSpaceOrReturnOpensTheEditorForThem) {
    // The macro is stored before the screen is presented, so the Macros group has a cell for it
    // besides the add entry.
    KPX_Macro saved(*macros->uniqueMacroID());
    saved.name = "Combo";
    ASSERT_TRUE(macros->saveMacro(saved));
    activate(root);
    KPX_ViewController* screen = present();
    auto* funcs = bodyOf<KPX_KeyFuncsView>(screen->featurePageViewControllers()[0]);
    ASSERT_NE(funcs, nullptr);
    KPX_KeyFuncListView* list = openGroup(funcs, QStringLiteral("Macros"));
    ASSERT_NE(list, nullptr);
    // A known starting point: the header comes just before the cells, so the first Tab must land
    // on the first of them.
    focusFromKeyboard(list->listTitleView());
    struct Cell {
        const char* title;
        Qt::Key press;
        std::optional<std::int64_t> edits;
    };
    // The saved macros come before the add entry.
    for (const Cell& cell :
         {Cell{"Combo", Qt::Key_Return, saved.id}, Cell{"+", Qt::Key_Space, std::nullopt}}) {
        // One Tab per round is enough because closing the editor puts the focus back on the cell
        // it was opened from, and the next Tab starts there.
        typeKey(root, Qt::Key_Tab);
        KPX_KeyFuncCell* reached = cellTitled(list, QString::fromLatin1(cell.title));
        ASSERT_NE(reached, nullptr);
        ASSERT_EQ(root->focusWidget(), reached) << cell.title;
        EXPECT_GE(ringContrast(reached), focusRingContrast) << cell.title;
        EXPECT_GE(ringClearance(reached), focusRingClearance) << cell.title;
        typeKey(root, cell.press);
        settle();
        auto* editor = root->findChild<KPX_MacroEditorViewController*>();
        ASSERT_NE(editor, nullptr) << cell.title;
        // The macro being edited is turned into an optional id, so one comparison covers both
        // cases: the id of the stored macro, and nothing for the add entry.
        EXPECT_EQ(editor->editedMacro ? std::optional<std::int64_t>(editor->editedMacro->id)
                                      : std::nullopt,
                  cell.edits)
            << cell.title;
        // Nothing was changed in the editor, so Escape closes it without asking a question first.
        typeKey(root, Qt::Key_Escape);
        settle();
        // The second round handles what the first one queued, so the editor is really gone from
        // the root when it is searched for.
        settle();
        EXPECT_EQ(root->findChild<KPX_MacroEditorViewController*>(), nullptr) << cell.title;
        EXPECT_EQ(root->focusWidget(), reached) << cell.title;
    }
}

// A keyboard user in the macro editor stays in it: whatever took the focus off a control (Return
// in the name field, Record, the exit question answered with Escape, also one asked while no
// control had the focus, the alert of an incomplete macro), Tab and Shift+Tab go round the
// editor's controls only, and Space never reaches the keyboard screen under it. While recording,
// Tab and Shift+Tab are steps of the macro and the focus stays on the strip, until Escape held
// for a second ends the recording.
TEST_F(KeyboardScreen, TheFocusNeverLeavesTheMacroEditorForTheScreenBehindIt) {
    const BuildTreeKitBridge bridge;
    KPX_Macro saved(*macros->uniqueMacroID());
    saved.name = "Combo";
    ASSERT_TRUE(macros->saveMacro(saved));
    activate(root);
    // These are guarded pointers because the mistake looked for here, a Space reaching the screen
    // below, could close and delete that screen. They turn null then, and the checks report it
    // where a plain pointer would dangle.
    QPointer<KPX_ViewController> screen = present();
    QPointer<KPX_KeyFuncsView> funcs =
        bodyOf<KPX_KeyFuncsView>(screen->featurePageViewControllers()[0]);
    ASSERT_NE(funcs, nullptr);
    using Editor = QPointer<KPX_MacroEditorViewController>;
    // Names a widget for failure messages, and accepts null because having no focus at all is one
    // of the outcomes to report.
    const auto describe = [](const QWidget* widget) {
        return widget == nullptr ? std::string("nothing")
                                 : std::string(widget->metaObject()->className()) + " " +
                                       widget->objectName().toStdString();
    };
    // Opens the editor from the keyboard: the Macros group, then the cell of that title.
    const auto openEditor = [&](const QString& title) -> Editor {
        if (funcs.isNull()) {
            ADD_FAILURE() << "the keyboard screen has closed";
            return nullptr;
        }
        // After the first step the list stays open behind the closed editor. The group buttons are
        // then out of the way and this part is skipped.
        if (!funcs->isShowingList()) {
            for (QPushButton* group : funcs->groupButtons()) {
                if (group->text() == QStringLiteral("Macros")) {
                    focusFromKeyboard(group);
                    typeKey(root, Qt::Key_Space);
                    settle();
                }
            }
        }
        // Asked again because the Space just typed ran event handling, in which the screen may
        // have gone.
        if (funcs.isNull()) {
            ADD_FAILURE() << "the keyboard screen has closed";
            return nullptr;
        }
        focusFromKeyboard(funcs->funcsView()->listTitleView());
        // Six tabs at most, so a missing cell ends the search and gives a null editor, not an
        // endless loop. The loop also ends as soon as an editor exists, before another Tab could
        // be typed into it.
        for (int tab = 0; tab < 6 && root->findChild<KPX_MacroEditorViewController*>() == nullptr;
             ++tab) {
            typeKey(root, Qt::Key_Tab);
            if (auto* cell = qobject_cast<KPX_KeyFuncCell*>(root->focusWidget());
                cell != nullptr && cell->titleLabel()->text() == title) {
                typeKey(root, Qt::Key_Space);
                settle();
            }
        }
        return root->findChild<KPX_MacroEditorViewController*>();
    };
    // Tabs to `control` of the editor.
    const auto tabTo = [&](QWidget* control) {
        // Twenty tabs are the limit here, so a control that can't be reached fails below with its
        // name. The ASSERT leaves only this lambda, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        for (int tab = 0; tab < 20 && root->focusWidget() != control; ++tab) {
            typeKey(root, Qt::Key_Tab);
        }
        ASSERT_EQ(root->focusWidget(), control) << describe(control);
    };
    // Round the editor and back, many times over, then Space on wherever the focus is.
    const auto expectTheFocusStaysIn = [&](const Editor& editor, const std::string& after) {
        // Thirty presses each way are meant to go round more than once, so both ends of the tab
        // order are crossed in both directions.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int press = 0; press < 30; ++press) {
                typeKey(root, key);
                ASSERT_FALSE(editor.isNull()) << after << ": the editor has closed";
                QWidget* focused = root->focusWidget();
                // isAncestorOf is false for the editor itself, so the focus has to be on a control
                // inside it; resting on the bare editor fails too.
                ASSERT_TRUE(focused != nullptr && editor->isAncestorOf(focused))
                    << after << ": " << (key == Qt::Key_Tab ? "Tab " : "Shift+Tab ") << press + 1
                    << " put the focus on " << describe(focused);
            }
        }
        typeKey(root, Qt::Key_Space);
        settle();
        ASSERT_FALSE(screen.isNull()) << after;
        // Space may press whatever editor control holds the focus and may even open something over
        // the editor. What it must not do is dismiss the keyboard screen, which has to be the one
        // root presents still.
        EXPECT_EQ(root->presentedViewController(), screen.data())
            << after << ": Space closed the keyboard screen";
    };
    // Leaves nothing open over the keyboard screen for the next step: what the editor shows, then
    // the editor.
    const auto closeEditor = [&](Editor& editor) {
        // Two rounds are enough: when the editor shows something, the first dismiss takes that
        // away and the second the editor. With nothing on top the editor goes in the first round,
        // and the condition stops the loop.
        for (int close = 0; close < 2 && editor != nullptr && editor->isVisible(); ++close) {
            editor->dismiss(false);
            settle();
        }
        ASSERT_EQ(root->findChild<KPX_MacroEditorViewController*>(), nullptr);
    };

    // Answers the alert or question open over the editor with `key`.
    const auto answer = [&](const Editor& editor, Qt::Key key) {
        // The alert may still be on its way when this is called, so it gets time to appear before
        // it is looked for.
        settle();
        ASSERT_FALSE(editor.isNull()) << "the editor has closed";
        ASSERT_NE(topAlert(editor), nullptr);
        typeKey(root, key);
        settle();
        ASSERT_FALSE(editor.isNull()) << "the editor has closed";
        // The key must close the alert and nothing more: the editor was just checked to be there
        // still.
        ASSERT_EQ(topAlert(editor), nullptr);
    };
    // Reaches the field with Tab as a user would, so the tab order is tried as well. The typed
    // text also makes the macro differ from the stored one, which the exit questions below depend
    // on.
    const auto typeName = [&](const Editor& editor, const QString& text) {
        ASSERT_FALSE(editor.isNull()) << "the editor has closed";
        ASSERT_NO_FATAL_FAILURE(tabTo(editor->nameTextField()));
        QTest::keyClicks(editor->nameTextField(), text);
    };
    // Tab and Shift+Tab typed while recording, 30 times each: steps of the macro, each of them.
    const auto recordTabs = [&](const Editor& editor) {
        ASSERT_FALSE(editor.isNull()) << "the editor has closed";
        KPX_MacroRecorderView* strip = editor->recorderView();
        // Each pair is a key code and whether the key went up, in the order in which the steps
        // should be recorded.
        std::vector<std::pair<int, bool>> expected;
        // Qt reports Tab with Shift held as Key_Backtab, so the second round needs both that key
        // and the modifier.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                             std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
            for (int press = 0; press < 30; ++press) {
                typeKeyThroughWindow(root, key, modifiers);
                settle();
                ASSERT_FALSE(editor.isNull()) << "the editor has closed";
                // Checked after each key, because a Tab that moved the focus would send the
                // following ones to another control and hide where it went wrong.
                ASSERT_EQ(root->focusWidget(), strip)
                    << (key == Qt::Key_Tab ? "Tab " : "Shift+Tab ") << press + 1
                    << " put the focus on " << describe(root->focusWidget());
                const bool shifted = modifiers == Qt::ShiftModifier;
                // Shift wraps the Tab: shift down, tab down, tab up, shift up. A shifted press is
                // thus four steps and a plain one two.
                if (shifted) {
                    expected.emplace_back(MacKeyCode::shift, false);
                }
                expected.emplace_back(MacKeyCode::tab, false);
                expected.emplace_back(MacKeyCode::tab, true);
                if (shifted) {
                    expected.emplace_back(MacKeyCode::shift, true);
                }
            }
        }
        std::vector<std::pair<int, bool>> recorded;
        // Only the code and the direction are compared; whatever else a step carries doesn't
        // matter here.
        for (const ZentrikAppKitKeyInfo& step : strip->keyList()) {
            recorded.emplace_back(step.keyCode, step.isKeyUp);
        }
        EXPECT_EQ(recorded, expected);
    };
    // One way of losing the focus. The act leaves the editor open, and the loop at the end then
    // checks the focus and closes the editor, so each step starts from the keyboard screen.
    struct Step {
        const char* what;
        // The cell the editor is opened from: a stored macro, or the add entry.
        const char* cell;
        std::function<void(const Editor&)> act;
    };
    const std::vector<Step> steps{
        {"Return in the name field", "+",
         [&](const Editor& editor) {
             ASSERT_NO_FATAL_FAILURE(typeName(editor, QStringLiteral("Burst")));
             typeKey(root, Qt::Key_Return);
             ASSERT_FALSE(editor.isNull()) << "the editor has closed";
             // Return takes the name over into the macro, and the editor stays open.
             EXPECT_EQ(editor->macro().name, "Burst");
         }},
        {"Record, Tab and Shift+Tab while recording, then Escape held", "+",
         [&](const Editor& editor) {
             ASSERT_NO_FATAL_FAILURE(tabTo(editor->recordBtn()));
             typeKey(root, Qt::Key_Space);
             ASSERT_FALSE(editor.isNull()) << "the editor has closed";
             ASSERT_TRUE(editor->recorderView()->isRecording());
             ASSERT_NO_FATAL_FAILURE(recordTabs(editor));
             // Press and release are sent separately, with the loop's time moved by endingHold in
             // between. A plain keystroke would let go at once and not count as held.
             QTest::keyPress(root->windowHandle(), Qt::Key_Escape);
             loop.advance(KPX_MacroRecorderView::endingHold);
             settle();
             QTest::keyRelease(root->windowHandle(), Qt::Key_Escape);
             settle();
             ASSERT_FALSE(editor.isNull()) << "the editor has closed";
             EXPECT_FALSE(editor->recorderView()->isRecording());
             // The strip gives up the focus when recording ends, and it has to go to a control of
             // the editor and not to nothing.
             EXPECT_EQ(root->focusWidget(), editor->recordBtn());
             // 30 tabs of two steps and 30 shifted ones of four make 60 + 120 = 180, so the Escape
             // that ended the recording left no step behind.
             EXPECT_EQ(editor->macro().keys.size(), 30U * 2 + 30U * 4);
         }},
        {"Escape on the exit question of a changed macro", "Combo",
         [&](const Editor& editor) {
             ASSERT_NO_FATAL_FAILURE(typeName(editor, QStringLiteral(" 2")));
             ASSERT_NO_FATAL_FAILURE(tabTo(editor->exitBtn()));
             typeKey(root, Qt::Key_Space);
             // Escape declines to leave: the question goes and the changed macro stays open.
             answer(editor, Qt::Key_Escape);
         }},
        // Asked while no control has the focus.
        {"Escape on the question Escape asked after Return in the name field", "Combo",
         [&](const Editor& editor) {
             ASSERT_NO_FATAL_FAILURE(typeName(editor, QStringLiteral(" 2")));
             // Return takes the focus off the field, so the first Escape is typed with no control
             // focused and brings up the question, and the second one, inside answer, closes it.
             typeKey(root, Qt::Key_Return);
             typeKey(root, Qt::Key_Escape);
             answer(editor, Qt::Key_Escape);
         }},
        {"Space on the alert of Save with an incomplete macro", "+",
         [&](const Editor& editor) {
             // The new macro has neither a name nor any steps yet, so Save answers with an alert
             // and stores nothing.
             ASSERT_NO_FATAL_FAILURE(tabTo(editor->saveBtn()));
             typeKey(root, Qt::Key_Space);
             answer(editor, Qt::Key_Space);
         }},
    };
    for (const Step& step : steps) {
        // Adds the step's name to every failure below it, since the lambdas report lines that all
        // steps share.
        SCOPED_TRACE(step.what);
        Editor editor = openEditor(QString::fromLatin1(step.cell));
        ASSERT_NE(editor, nullptr);
        ASSERT_NO_FATAL_FAILURE(step.act(editor));
        // Lets the focus come to rest after the step, before it is followed round the editor.
        settle();
        ASSERT_FALSE(editor.isNull());
        ASSERT_NO_FATAL_FAILURE(expectTheFocusStaysIn(editor, step.what));
        ASSERT_NO_FATAL_FAILURE(closeEditor(editor));
    }
}

TEST_F(KeyboardScreen, EveryListsHeaderKeepsItsRingClearOfItsTitleInEveryLanguage) {
    activate(root);
    // A title that takes two lines ("Szybkie uruchamianie") reaches up to the header's top.
    for (const AppLanguage language : allAppLanguages) {
        // Set before the screen is presented, so its titles are built in this language and laid
        // out with their real widths.
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        KPX_ViewController* screen = present();
        auto* funcs = bodyOf<KPX_KeyFuncsView>(screen->featurePageViewControllers()[0]);
        ASSERT_NE(funcs, nullptr);
        for (QPushButton* group : funcs->groupButtons()) {
            // From the second group on, the list of the one before is still open and hides the
            // buttons, so it is closed through its header first.
            if (funcs->isShowingList()) {
                click(funcs->funcsView()->listTitleView());
                settle();
            }
            // Read from the button, so the failure message names the group in the language being
            // tried.
            const QString title = group->text();
            click(group);
            settle();
            QPushButton* header = funcs->funcsView()->listTitleView();
            // The click left the focus there without a ring.
            header->clearFocus();
            // Focus given as from the keyboard is what brings the ring up, and both measurements
            // below need a painted ring.
            focusFromKeyboard(header);
            ASSERT_EQ(root->focusWidget(), header);
            EXPECT_GE(ringContrast(header), focusRingContrast)
                << rawValue(language) << " " << title.toStdString();
            EXPECT_GE(ringClearance(header), focusRingClearance)
                << rawValue(language) << " " << title.toStdString();
        }
        // The screen was built for one language, so it is closed before the next round presents a
        // new one.
        root->dismiss(false);
        settle();
    }
    // The language outlives the screens, so it is set back to English for tests that look for
    // English titles such as "Shortcuts".
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

}  // namespace
}  // namespace quorvel::testing
