// Every drop target of the detail screens writes its screen's lines as a drag of its line passes
// over it: the drag enters a target, leaves it, enters it again and is dropped there.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/FunctionDropTarget.h"
#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/DetailScreenFactories.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_TouchActions.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchActionsView.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/KPX_KeyHighlightView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseBtnSettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Corvane/Controllers/MCV_ViewController.h"
#include "Features/DeviceDetail/Mouse/Tamber/Controllers/MTB_ViewController.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"
#include "UiSupport/DragEvents.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel::testing {
namespace {

// Where a drag is played: the view and the point in it, and the helper whose lines are read.
struct DropSite {
    // Stays null when no page of the screen has the body looked for; the test stops on a null view
    // or target before it plays a drag.
    QWidget* view = nullptr;
    QPointF point;
    FunctionDropTarget* target = nullptr;
};

// The first body of kind `Body` on the screen's pages, each page shown in turn until one has it.
template <typename Body>
Body* bodyOnAPage(DeviceDetailViewController* screen) {
    DeviceDetailContainerViewController* container = screen->container();
    for (QPushButton* button : container->featureButtons()) {
        // Pages build their cards only when first shown, so the body may not exist until its page
        // is selected. The search covers the whole screen, so it also finds a body on a page that
        // was loaded earlier.
        container->selectPage(button);
        QCoreApplication::processEvents();
        if (auto* body = screen->findChild<Body*>()) {
            return body;
        }
    }
    return nullptr;
}

// Works in floating point to keep half pixels: a view of 101 by 40 gives (50.5, 20). playDrag
// rounds the point for entering and moving.
DropSite centreOf(QWidget* view, FunctionDropTarget* target) {
    return {view, QRectF(view->rect()).center(), target};
}

// The middle of a mouse button's outline on the picture.
QPointF overButton(const MouseBtnSettingsView& body, MouseButtonPos button) {
    const VectorPath* outline = body.btnViewModel()->outlines()->outline(outlineId(button));
    // A missing outline is recorded as a test failure and the point falls back to (0, 0), so the
    // failure is reported even if the drag then goes on.
    if (outline == nullptr) {
        ADD_FAILURE() << "no outline for " << outlineId(button);
        return {};
    }
    const QRectF canvas = body.normalImageView()->canvasRect();
    const Point centre = outline->bounds().center();
    // Outline coordinates are taken on a 900 by 600 picture and scaled to where the view draws it.
    // With the canvas at (10, 20) and 450 by 300 in size, an outline centre of (300, 200) becomes
    // (160, 120).
    return {canvas.x() + centre.x * canvas.width() / 900,
            canvas.y() + centre.y * canvas.height() / 600};
}

class DropLinesTest : public KeyboardScreenTest {
  protected:
    DeviceDetailViewController* keyboard() { return makeKeyboardScreen(profile, services()); }

    // Plays a drag of `function` over `site`: in, out, in again, and let go there. Returns how it
    // ended.
    static Qt::DropAction playDrag(const DropSite& site, const FunctionDragChannel& channel,
                                   const DraggedFunction& function, NotificationCenter& center) {
        // The session spans the whole drag: it begins before the first drag event and ends with
        // the final action after the last. The centre passed in must be the one the screen under
        // test uses.
        FunctionDragSession session(channel, function, center);
        session.begin();
        // Declared outside the inner block because the drag events hold a bare pointer to it and
        // must be gone first.
        const std::unique_ptr<QMimeData> data = makeFunctionDragData(function);
        const QPoint at = site.point.toPoint();
        // Remains the result when the target refuses the drag, which the caller sees as something
        // other than a copy.
        Qt::DropAction action = Qt::IgnoreAction;
        {
            DragEvents events(data.get());
            const auto enterAndMove = [&] {
                events.enter(site.view, at);
                // The target's answer to the move, not to the enter, decides whether the drag may
                // be dropped.
                const bool taken = events.move(site.view, at);
                session.move();
                return taken;
            };
            // The answer of this first pass is not used; only the second entry below leads to a
            // drop.
            enterAndMove();
            events.leave(site.view);
            if (enterAndMove()) {
                // The drop takes the exact point, while the enter and move events use the rounded
                // one.
                action = events.drop(site.view, site.point);
            }
        }
        session.end(action);
        return action;
    }
};

// The lines of a drag that enters a target, leaves it, enters it again and is dropped there, in
// the wording that names the view ("Drop: sessionDidEnter: <view>").
std::vector<std::string> namingViews(const std::string& tag, const std::string& view) {
    // Nine lines: two for the first entry, one for leaving, two for entering again and four for
    // the drop. Moves add no line. With the tag "HPX" and the view "volumeTarget1" the second
    // reads "HPX Drop: sessionDidEnter: volumeTarget1".
    return {tag + " Drop: canHandle",
            tag + " Drop: sessionDidEnter: " + view,
            tag + " Drop: sessionDidExit: " + view,
            tag + " Drop: canHandle",
            tag + " Drop: sessionDidEnter: " + view,
            tag + " Drop: performDrop",
            tag + " Drop: concludeDrop",
            tag + " Drop: willAnimateDropWith",
            tag + " Drop: sessionDidEnd"};
}

// The same where the drop names its view too, and the end the drag.
std::vector<std::string> namingViewsAndDrag(const std::string& tag, const std::string& view,
                                            const std::string& drag) {
    std::vector<std::string> lines = namingViews(tag, view);
    // Positions 5 and 8 are performDrop and sessionDidEnd in the list from namingViews, so a
    // change to the order there must be followed here.
    lines[5] = tag + " Drop: performDrop At: " + view;
    lines[8] = tag + " Drop: sessionDidEnd: " + drag;
    return lines;
}

TEST_F(DropLinesTest, EveryDropTargetWritesItsScreensLinesForEachStepOfADrag) {
    struct Case {
        const char* screen;
        // Called inside the loop, so each screen is built only when its case runs and no two of
        // them are alive together.
        std::function<DeviceDetailViewController*()> open;
        // Called after the screen is presented, because the point depends on the sizes its views
        // have by then.
        std::function<DropSite(DeviceDetailViewController*)> site;
        FunctionDragChannel channel;
        // The function code to drag. A negative value asks the loop to look up a code on the
        // screen itself.
        std::int64_t code;
        // True when the drag has to be announced on the fixture's centre instead of the default
        // one.
        bool screensOwnCenter;
        std::vector<std::string> lines;
    };
    // Aims at the second target view, the one the expected lines call "volumeTarget1". An index
    // past the end would throw instead of reading beyond the list.
    const auto twoButtonTarget = [](DeviceDetailViewController* screen) {
        auto* body = bodyOnAPage<TwoButtonActionsView>(screen);
        return body == nullptr ? DropSite{}
                               : centreOf(body->targetViews().at(1), body->dropTarget());
    };
    const auto mouseTarget = [](DeviceDetailViewController* screen) {
        auto* body = bodyOnAPage<MouseBtnSettingsView>(screen);
        return body == nullptr ? DropSite{}
                               : centreOf(body->dropTargetViews().at(1), body->dropTarget());
    };
    // Drops on the picture itself, over the outline of one button, rather than on a separate
    // target view.
    const auto mousePicture = [](DeviceDetailViewController* screen) {
        auto* body = bodyOnAPage<MouseBtnSettingsView>(screen);
        return body == nullptr
                   ? DropSite{}
                   : DropSite{body->normalImageView(), overButton(*body, MouseButtonPos::lf),
                              body->dropTarget()};
    };
    const auto keyboardPicture = [](DeviceDetailViewController* screen) {
        auto* body = bodyOnAPage<KPX_MappingPreviewView>(screen);
        if (body == nullptr) {
            return DropSite{};
        }
        QWidget* layer = body->highlightedView();
        // The key's centre is worked out for the layer's current size, so it is right only while
        // the layer keeps that size.
        return DropSite{
            layer, keyCentre(body->viewModel()->drawer(), key(KeyCode::kVK_ANSI_A), layer->size()),
            body->dropTarget()};
    };
    // The Corvane headset spells out its lines because they name no view; the other cases build
    // theirs from the two helpers. In the mouse cases the 102 in the last line is the code being
    // dragged, so the two must be changed together.
    const std::vector<Case> cases{
        {"Corvane headset",
         [] { return makeHeadsetScreen(corvaneScreenTraits(), &HCV_makePageConfigs); },
         [](DeviceDetailViewController* screen) {
             auto* body = bodyOnAPage<HCV_TouchActionsViewCorvane>(screen);
             return body == nullptr
                        ? DropSite{}
                        : centreOf(body->doubleTapActionTargetView(), body->dropTarget());
         },
         touchControlsChannel(corvaneScreenTraits()),
         7,
         false,
         {"HCV Drop: canHandle", "HCV Drop: sessionDidEnter", "HCV Drop: sessionDidExit",
          "HCV Drop: canHandle", "HCV Drop: sessionDidEnter", "HCV Drop: performDrop",
          "HCV Drop: concludeDrop", "HCV Drop: willAnimateDropWith", "HCV Drop: sessionDidEnd"}},
        {"Pallix headset",
         [] { return makeHeadsetScreen(pallixScreenTraits(), &HPX_makePageConfigs); },
         twoButtonTarget, touchControlsChannel(pallixScreenTraits()), 7, false,
         namingViews("HPX", "volumeTarget1")},
        {"Tamber headset",
         [] { return makeHeadsetScreen(tamberScreenTraits(), &HTB_makePageConfigs); },
         twoButtonTarget, touchControlsChannel(tamberScreenTraits()), 7, false,
         namingViews("HTB", "volumeTarget1")},
        {"Rondel 3 headset",
         [] { return makeHeadsetScreen(rondel3ScreenTraits(), &HRD_makePageConfigs); },
         [](DeviceDetailViewController* screen) {
             auto* body = bodyOnAPage<HRD_TouchActionsView>(screen);
             return body == nullptr ? DropSite{}
                                    : centreOf(body->allTargetViews().at(1), body->dropTarget());
         },
         hrdTouchControlsChannel(), 4, false, namingViews("HRD", "topButtonTarget1")},
        {"Tamber mouse, a target",
         [] {
             return makeMouseScreen<MTB_ViewController, MTB_DataModel, MTB_Profile>(
                 DeviceType::mouse(MouseSubtype::tamber));
         },
         mouseTarget, tamberMouseTraits().dragChannel(), 102, false,
         namingViewsAndDrag("MTB", "MouseBtnSettingsDropTargetView",
                            "drag of mtb function 102, dropped")},
        {"Corvane mouse, the picture",
         [] {
             return makeMouseScreen<MCV_ViewController, MCV_DataModel, MCV_Profile>(
                 DeviceType::mouse(MouseSubtype::corvane));
         },
         mousePicture, corvaneMouseTraits().dragChannel(), 102, false,
         namingViewsAndDrag("MCV", "normalImageView", "drag of mcv function 102, dropped")},
        {"Pallix keyboard, the picture", [this] { return keyboard(); }, keyboardPicture,
         keyboardDragChannel(), -1, true,
         namingViewsAndDrag("KPX", "highlightedView", "drag of kpx function KEY, dropped")},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        DeviceDetailViewController* screen = c.open();
        root->present(screen, false);
        settle();
        // Looked up only after the screen has settled, since finding the body switches pages and
        // the point is measured on laid-out views.
        const DropSite site = c.site(screen);
        ASSERT_NE(site.view, nullptr);
        ASSERT_NE(site.target, nullptr);
        // Working copies, because the keyboard's case still has to fill in its code and its last
        // line while the cases are constant.
        std::int64_t code = c.code;
        std::vector<std::string> expected = c.lines;
        // The keyboard's case drags the key function with the lowest code.
        if (auto* picture = screen->findChild<KPX_MappingPreviewView*>(); code < 0 && picture) {
            // Counts up from 0 to the first code that has a function and gives up at 65536. If
            // code 3 were the first, the last expected line would end in "drag of kpx function 3,
            // dropped".
            for (code = 0; code < 0x10000 && picture->viewModel()->function(code) == nullptr;) {
                ++code;
            }
            // Only the last line holds the KEY marker. Without it the replacement would throw, so
            // the marker has to stay in the case's text.
            expected.back().replace(expected.back().find("KEY"), 3, std::to_string(code));
        }
        std::vector<std::string> written;
        // Installed after the page search, so lines written while the screen opened are not
        // collected. Tag and line are joined with a space to match the form of the expected
        // strings.
        site.target->setLineWriter([&written](std::string_view tag, std::string_view line) {
            written.push_back(std::string(tag) + " " + std::string(line));
        });

        // Must match the centre the screen was built with, as the drag session is run on it.
        NotificationCenter& drags =
            c.screensOwnCenter ? center : NotificationCenter::defaultCenter();
        EXPECT_EQ(
            playDrag(site, c.channel, {c.channel.line, code, QStringLiteral("Dragged")}, drags),
            Qt::CopyAction);
        // Compares the whole sequence, so a missing, extra or swapped line fails the case.
        EXPECT_EQ(written, expected);

        // Removes the screen while `written`, which the line writer refers to, still exists, and
        // clears root for the next case's screen.
        delete screen;
        settle();
    }
}

}  // namespace
}  // namespace quorvel::testing
