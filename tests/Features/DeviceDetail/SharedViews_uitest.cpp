// The small shared views, the pop-up and navigation bases, nested scrolling, gradients and the
// left-aligned flow layout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "Common/Base/BaseNavigationController.h"
#include "Common/Base/BasePopViewCtrl.h"
#include "Common/UIKit/DMSelectView.h"
#include "Common/UIKit/DashLineView.h"
#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/GradientView.h"
#include "Common/UIKit/HitTestView.h"
#include "Common/UIKit/LeftAlignmentFlowLayout.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/NestedScrolling.h"
#include "Common/UIKit/RestrictedTextField.h"
#include "Common/UIKit/SingleWheelPicker.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/MainUI/Controllers/Rotate.h"
#include "Support/EventDeadline.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

using SharedViewsTest = UiFixture;

// A button behind a pass-through view that holds a button of its own.
template <typename View>
void checkPassThrough(bool passthrough) {
    // The widgets live on the stack, each declared after its parent, so they are destroyed child
    // first. In the opposite order a parent would try to delete a child that is not on the heap.
    QWidget host;
    host.resize(300, 200);
    QPushButton behind(&host);
    behind.setGeometry(host.rect());
    View view;
    // Parented after the button behind, the view lies on top of it. This happens before the host
    // is shown, because a child added to a visible widget stays hidden until shown itself.
    view.setParent(&host);
    view.setGeometry(host.rect());
    view.setPassthrough(passthrough);
    QPushButton inside(&view);
    // Covers x 10 to 69 and y 10 to 39, so the point (30, 20) used below is on it and (200, 150)
    // is beside it.
    inside.setGeometry(10, 10, 60, 30);
    int behindClicks = 0;
    int insideClicks = 0;
    QObject::connect(&behind, &QPushButton::clicked, [&] { ++behindClicks; });
    QObject::connect(&inside, &QPushButton::clicked, [&] { ++insideClicks; });
    host.show();
    // The clicks go to the window handle, which needs a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::eventDeadlineMilliseconds));

    // Through the window, as the platform delivers a click.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    // Beside the inner button: this press reaches the button behind if the view lets it through,
    // and otherwise ends at the view.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(insideClicks, 1);
    EXPECT_EQ(behindClicks, passthrough ? 1 : 0);
    EXPECT_EQ(view.hitTest(QPoint(30, 20)), &inside);
    // nullptr is how hitTest says that the view takes no part at this point. With pass-through off
    // it names itself.
    EXPECT_EQ(view.hitTest(QPoint(200, 150)), passthrough ? nullptr : &view);
}

// Runs the helper for both view classes in both states. The last two lines use fresh views to show
// that pass-through is on from the start.
TEST_F(SharedViewsTest, PassThroughViewsLetPressesBesideTheirChildrenReachWhatLiesBehind) {
    for (const bool passthrough : {true, false}) {
        SCOPED_TRACE(passthrough);
        checkPassThrough<HitTestView>(passthrough);
        checkPassThrough<HitTestStackView>(passthrough);
    }
    EXPECT_TRUE(HitTestView().passthrough());
    EXPECT_TRUE(HitTestStackView().passthrough());
}

// Stands in as the view's delegate and counts the clicks it is told of.
struct ClickCounter final : DMSelectViewDelegate {
    void selectViewDidClick(DMSelectView*) override { ++clicks; }
    int clicks = 0;
};

// Follows one view through a press that ends outside it, a press cut short by hiding, and a key.
// The counter runs on through the test, so each expected number includes the clicks before it.
TEST_F(SharedViewsTest, ASelectViewHighlightsWhilePressedAndClicksWhereverThePressEnds) {
    QWidget host;
    host.resize(200, 200);
    DMSelectView view(&host);
    view.setGeometry(0, 0, 100, 100);
    ClickCounter counter;
    view.setDelegate(&counter);
    view.setBackgroundColor(QColor(Qt::red));
    view.setSelectedBackgroudColor(QColor(Qt::blue));
    host.show();

    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::blue));
    EXPECT_TRUE(view.isTouchBegan());
    // The view ends at 100, so the release at (180, 180) is well outside it. It still counts as a
    // click and brings the normal colour back.
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(180, 180));
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(counter.clicks, 1);

    // Hidden in the middle of a press: the colour comes back and there is no click.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    view.hide();
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::red));
    EXPECT_FALSE(view.isTouchBegan());
    view.show();
    // No press is under way any more, since hiding ended it. An end of touch arriving late must
    // not count, so the number stays at 1.
    view.touchesEnded();
    EXPECT_EQ(counter.clicks, 1);

    view.setFocus();
    // Space works as a click for a view that has the focus, hence setFocus() first.
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_EQ(DMSelectView().selectedBackgroudColor(), namedColor("c_system_background"));
}

// The line runs through the middle of the shorter side. At 100 by 2 it lies at y 1 and is 2 thick,
// and at 2 by 100 it stands at x 1. A square counts as horizontal: 20 by 20 runs at y 10 and is 20
// thick.
TEST_F(SharedViewsTest, ADashLineRunsAlongTheLongerSideAsThickAsTheShorter) {
    struct Case {
        QSize size;
        QLineF path;
        double width;
    };
    const Case cases[] = {{{100, 2}, QLineF(0, 1, 100, 1), 2},
                          {{2, 100}, QLineF(1, 0, 1, 100), 2},
                          {{20, 20}, QLineF(0, 10, 20, 10), 20}};
    for (const Case& entry : cases) {
        DashLineView line;
        line.resize(entry.size);
        line.setDashLength(4);
        EXPECT_EQ(line.dashLayer().path, entry.path);
        EXPECT_DOUBLE_EQ(line.dashLayer().lineWidth, entry.width);
        EXPECT_DOUBLE_EQ(line.dashLayer().dashLength, 4);
        // The spacing is not set here, so 10 is what a new view starts with.
        EXPECT_DOUBLE_EQ(line.dashLayer().dashSpacing, 10);
    }
}

// The picker keeps the list it was given apart from the rows it shows, and a reload copies one to
// the other. The test passes through no rows, loaded rows, and rows that lag behind a newer list.
TEST_F(SharedViewsTest, AWheelPickerShowsItsListOnlyAfterAReload) {
    SingleWheelPicker picker;
    EXPECT_EQ(picker.numberOfRows(), 0);
    EXPECT_EQ(picker.sizeHint().height(), 300);
    picker.setList({"A", "B", "C"});
    EXPECT_EQ(picker.numberOfRows(), 0);
    picker.selectRow(0);  // Nothing to choose yet, and no action set: nothing happens.
    picker.reloadAllComponents();
    ASSERT_EQ(picker.numberOfRows(), 3);
    EXPECT_EQ(picker.titleForRow(1), QStringLiteral("B"));
    // The list changed without a reload: the picker keeps what it shows, and no row beyond it.
    picker.setList({"A"});
    // The new list has one entry, yet row 2 still answers from the three loaded before.
    EXPECT_EQ(picker.titleForRow(2), QStringLiteral("C"));
    EXPECT_TRUE(picker.titleForRow(7).isEmpty());
    QStringList chosen;
    // Set after the earlier selectRow call, so the list of choices holds just the one below.
    picker.valueDidChanged = [&](const QString& text) { chosen << text; };
    picker.selectRow(2);
    // The choice reports the text on show, which is no longer in the list set last.
    EXPECT_EQ(chosen, QStringList{"C"});
}

TEST_F(SharedViewsTest, ARestrictedFieldRefusesPasteAndCopyUntilReleased) {
    // A known text on the clipboard serves both ways: a paste that got through would show in the
    // field, and a copy that got through would replace it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    RestrictedTextField field;
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    // Copying needs a selection, so selecting is tried first.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
    EXPECT_FALSE(field.canPerformAction(RestrictedTextField::EditAction::paste));
    // Takes just the "b" away. Had Ctrl+A selected the text, Backspace would have emptied the
    // field, so selecting is refused too, while plain editing goes on.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("a"));

    field.setMenuRestricted(false);
    EXPECT_TRUE(field.canPerformAction(RestrictedTextField::EditAction::paste));
    // The cursor stands after the remaining "a", so the clipboard text is added behind it.
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("apasted"));
}

// The layer stays hidden until both the start and the end colour are there, as one colour makes no
// gradient. The painted pixels are then checked as well as the layer's values.
TEST_F(SharedViewsTest, AGradientShowsOnlyWithItsColoursAndPaintsThem) {
    GradientView view;
    view.resize(40, 100);
    EXPECT_TRUE(view.gradientLayer().hidden);
    view.setStartColor(QColor(Qt::red));
    EXPECT_TRUE(view.gradientLayer().hidden);
    view.setEndColor(QColor(Qt::blue));
    EXPECT_FALSE(view.gradientLayer().hidden);
    EXPECT_EQ(view.gradientLayer().colors, (std::vector<QColor>{Qt::red, Qt::blue}));
    // No start point was set: the gradient begins at the middle of the top edge.
    EXPECT_EQ(view.gradientLayer().startPoint, QPointF(0.5, 0));
    const QImage painted = view.grab().toImage();
    // One row in from the edge the blend has already begun. About 1.5 percent of the way down 100
    // rows, red has dropped from 255 to roughly 251, so the check asks for more than 240 and not
    // for the full value.
    EXPECT_GT(QColor(painted.pixel(20, 1)).red(), 240);
    EXPECT_GT(QColor(painted.pixel(20, 98)).blue(), 240);

    // A list of colours replaces the pair set before, and the locations give one position per
    // colour.
    view.setGradientColors({Qt::green, Qt::yellow, Qt::black});
    view.setGradientLocations({0.0F, 0.2F, 1.0F});
    EXPECT_EQ(view.gradientLayer().colors.size(), 3U);
    EXPECT_EQ(view.gradientLayer().locations, (std::vector<float>{0.0F, 0.2F, 1.0F}));
    EXPECT_TRUE(view.passthrough());

    GradientButton button;
    button.resize(80, 30);
    button.setStartColor(QColor(Qt::red));
    button.setEndColor(QColor(Qt::blue));
    button.setEndPoint(QPointF(1, 0.5));
    // The button passes its colours and points on to this inner view, which covers it completely.
    GradientView* inner = button.internalGradientView();
    EXPECT_EQ(inner->geometry(), button.rect());
    EXPECT_EQ(inner->endPoint(), QPointF(1, 0.5));
    EXPECT_FALSE(inner->gradientLayer().hidden);
}

TEST_F(SharedViewsTest, ALeftAlignedRowKeepsItsGapsWithinTheMaximum) {
    struct Case {
        std::vector<QRectF> frames;
        double contentWidth;
        std::vector<double> lefts;
    };
    const Case cases[] = {
        // 40 points from its predecessor: moved to 10 from it.
        {{QRectF(0, 0, 50, 20), QRectF(90, 0, 50, 20)}, 300, {0, 60}},
        // Moved, it would stick out beyond the content: it stays.
        {{QRectF(0, 0, 50, 20), QRectF(90, 0, 50, 20)}, 100, {0, 90}},
        // Each follows its moved predecessor; a row's first item stays.
        {{QRectF(0, 0, 30, 20), QRectF(100, 0, 30, 20), QRectF(250, 0, 30, 20),
          QRectF(5, 30, 30, 20)},
         300,
         {0, 40, 80, 5}},
        // Already close enough: nothing moves.
        {{QRectF(0, 0, 50, 20), QRectF(55, 0, 50, 20)}, 300, {0, 55}},
    };
    // leftAlignFrames changes the frames in place, so it works on a copy of the case.
    for (const Case& entry : cases) {
        std::vector<QRectF> frames = entry.frames;
        // With a maximum gap of 10, the third case moves its second item to 30 + 10 = 40 and its
        // third to 70 + 10 = 80. In the second case the item moved to 60 would end at 110, past
        // the content's 100, so it stays at 90.
        leftAlignFrames(frames, 10, entry.contentWidth);
        std::vector<double> lefts;
        for (const QRectF& frame : frames) {
            lefts.push_back(frame.left());
        }
        EXPECT_EQ(lefts, entry.lefts);
    }

    QWidget host;
    auto* layout = new LeftAlignmentFlowLayout(&host);
    layout->setMinimumInteritemSpacing(8);
    // The first minimum also becomes the maximum. The later minimum of 20 leaves it at 8, and so
    // the two differ in the layout below.
    EXPECT_DOUBLE_EQ(layout->maximumInteritemSpacing(), 8);
    layout->setMinimumInteritemSpacing(20);
    EXPECT_DOUBLE_EQ(layout->maximumInteritemSpacing(), 8);
    std::vector<QLabel*> chips;
    for (int index = 0; index < 5; ++index) {
        auto* chip = new QLabel(QStringLiteral("DPI"));
        // A fixed size keeps the sums below independent of the font.
        chip->setFixedSize(60, 24);
        layout->addWidget(chip);
        chips.push_back(chip);
    }
    host.resize(300, 200);
    host.show();
    QCoreApplication::processEvents();
    // Four fit a row of 300 with 20 between; packed to the left 8 apart, the fifth starts a row,
    // alone on it and at the left edge as the rows above.
    EXPECT_EQ(chips[1]->x() - chips[0]->geometry().right() - 1, 8);
    // Four chips and three gaps of 20 make exactly 300, and a fifth would need 380. Packed 8
    // apart, the fourth starts at 3 * 68 = 204. QRect::right() is the last pixel inside, which is
    // why the check before this subtracts one more.
    EXPECT_EQ(chips[3]->x(), 3 * (60 + 8));
    EXPECT_GT(chips[4]->y(), chips[0]->y());
    EXPECT_EQ(chips[4]->x(), 0);

    // A single item, and items too wide to share a row, each start their row at the left.
    for (const std::vector<QSizeF>& sizes :
         {std::vector<QSizeF>{{60, 24}}, std::vector<QSizeF>{{60, 24}, {250, 24}, {60, 24}}}) {
        // 60 and 250 make 310 before a gap is added, over the width of 300, so the three items
        // take three rows.
        for (const QRectF& frame : flowLayoutFrames(sizes, 300, 20, 10)) {
            EXPECT_EQ(frame.left(), 0) << sizes.size() << " items";
        }
    }
}

TEST_F(SharedViewsTest, NestedScrollRulesHandTheScrollOverAtTheGivenOffset) {
    // The number is the outer offset at which scrolling passes to the inner list. The rules read
    // and update the context, so the test sets its offsets by hand to reach each state.
    NestedScrollContext context(100);
    // The outer view at its top: the inner list scrolls freely.
    auto inner = NestedScrollRules::innerOffsetChanged(context, {0, 0}, {0, 30});
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->offset, QPointF(0, 30));
    // An unset value says nothing about the scroll indicator, which differs from false.
    EXPECT_FALSE(inner->indicatorShown.has_value());

    // Compared in tenths: 99.99 against 100 holds the list; 99.95 against 99.99 does not.
    context = NestedScrollContext(100);
    // The tenths are cut off, not rounded: 99.99 gives 999 against 1000, so the outer view has not
    // arrived and the list is held. Below, 99.95 and 99.99 both give 999, so it has arrived.
    context.outerOffset = QPointF(0, 99.99);
    inner = NestedScrollRules::innerOffsetChanged(context, {0, 0}, {0, 12});
    EXPECT_EQ(inner->offset, QPointF(0, 0));
    EXPECT_EQ(inner->indicatorShown, false);
    context = NestedScrollContext(99.99);
    context.outerOffset = QPointF(0, 99.95);
    inner = NestedScrollRules::innerOffsetChanged(context, {0, 0}, {0, 12});
    EXPECT_EQ(inner->offset, QPointF(0, 12));
    EXPECT_EQ(inner->indicatorShown, true);

    // The outer view stops at the hand-over point and stays there while the list is scrolled.
    context = NestedScrollContext(100);
    auto outer = NestedScrollRules::outerOffsetChanged(context, {0, 90}, {0, 130});
    // Asked for 130, the outer view is stopped at 100, and the context records the stopped offset
    // and not the requested one.
    EXPECT_EQ(outer->offset, QPointF(0, 100));
    EXPECT_EQ(context.outerOffset, QPointF(0, 100));
    // With the list scrolled to 40, the outer view may not move back from 100 to 60. Once the list
    // is at 0 the same move goes through.
    context.innerOffset = QPointF(0, 40);
    outer = NestedScrollRules::outerOffsetChanged(context, {0, 100}, {0, 60});
    EXPECT_EQ(outer->offset, QPointF(0, 100));
    context.innerOffset = QPointF(0, 0);
    outer = NestedScrollRules::outerOffsetChanged(context, {0, 100}, {0, 60});
    EXPECT_EQ(outer->offset, QPointF(0, 60));
    EXPECT_EQ(outer->indicatorShown, true);

    // A sideways move alone changes nothing.
    const NestedScrollContext before = context;
    // The vertical offset is the same before and after, so the rules return no value and leave the
    // context as it was.
    EXPECT_FALSE(NestedScrollRules::outerOffsetChanged(context, {0, 60}, {20, 60}));
    EXPECT_FALSE(NestedScrollRules::innerOffsetChanged(context, {0, 5}, {9, 5}));
    EXPECT_EQ(context.outerOffset, before.outerOffset);
    EXPECT_EQ(context.innerOffset, before.innerOffset);
}

// An outer view around a list, both using this widget's context. The content is 420 tall in a view
// of 300, so the outer view can scroll by exactly 120, the hand-over offset. The list begins at
// 120 and is 300 tall, so it fills the view at that point.
class NestedScreen final : public QWidget, public NestedScrollContextProvider {
  public:
    // The context is made before the body runs, so it exists by the time the views are given this
    // widget as their provider.
    NestedScreen() : context_(std::make_shared<NestedScrollContext>(120)) {
        outer = new NestedOutterScrollView(this);
        outer->setGeometry(0, 0, 300, 300);
        outer->setScrollingCtxProvider(this);
        auto* content = new QWidget;
        content->setFixedSize(280, 420);
        inner = new NestedInnerTableView(content);
        inner->setGeometry(0, 120, 280, 300);
        inner->setScrollingCtxProvider(this);
        // Sixty rows, so that the list has more than its own height to scroll. The model is the
        // list's child and goes with it.
        auto* model = new QStandardItemModel(60, 1, inner);
        inner->setModel(model);
        // Scrolling by pixel makes the scroll bar's value a distance. By item it would count rows.
        inner->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        outer->setWidget(content);
    }
    // Hands out the same object on each call. With separate contexts neither view would learn the
    // other's offset.
    std::shared_ptr<NestedScrollContext> scrollingCtx() const override { return context_; }

    NestedOutterScrollView* outer;
    NestedInnerTableView* inner;

  private:
    std::shared_ptr<NestedScrollContext> context_;
};

TEST_F(SharedViewsTest, AWheelOverTheInnerListScrollsTheOuterViewFirst) {
    NestedScreen screen;
    screen.resize(300, 300);
    screen.show();
    QCoreApplication::processEvents();
    // Sends the wheel event to the list's viewport, where the pointer would be, so that the order
    // of scrolling is decided by the views themselves. The amount is negated because a negative
    // delta scrolls down.
    const auto wheelDown = [&](int pixels) {
        QWidget* target = screen.inner->viewport();
        const QPoint pos(50, 50);
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(0, -pixels), QPoint(0, -pixels),
                          Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        QCoreApplication::sendEvent(target, &event);
    };
    wheelDown(80);
    // The first 80 are less than the outer view's 120, so the list has not moved yet.
    EXPECT_EQ(screen.inner->verticalScrollBar()->value(), 0);
    EXPECT_GT(screen.outer->verticalScrollBar()->value(), 0);
    // Together the five turns ask for 400, far more than the outer view can take, so it ends at
    // 120 and the list gets some of the rest.
    for (int turn = 0; turn < 4; ++turn) {
        wheelDown(80);
    }
    EXPECT_EQ(screen.outer->verticalScrollBar()->value(), 120);
    EXPECT_GT(screen.inner->verticalScrollBar()->value(), 0);
    EXPECT_EQ(screen.scrollingCtx()->outerOffset.y(), 120);
}

// A pop-up with a panel of its own.
class TestPopUp final : public BasePopViewCtrl {
  public:
    // Without content popView is left alone, which lets the test present a pop-up that has no
    // panel.
    explicit TestPopUp(bool withContent) {
        if (withContent) {
            auto* label = new QLabel(QStringLiteral("Pop-up"), this);
            label->setAlignment(Qt::AlignCenter);
            label->setFixedSize(400, 240);
            popView = label;
        }
    }
};

using PopUpTest = RootScreenTest;

// The slides are driven by advancing the test's loop, so a state can be checked in the middle of
// one. The panel takes at most 350 ms to come in and 200 ms to leave.
TEST_F(PopUpTest, APopUpSlidesInAndATapOnTheBackgroundSlidesItOutAndClosesIt) {
    auto* popUp = new TestPopUp(true);
    root->present(popUp, true);
    settle();
    // No time has passed yet, so the panel waits with its top at the root's lower edge.
    EXPECT_EQ(popUp->popView->y(), 900);
    loop.advance(350ms);
    // Centred in a root of 1440 by 900: (1440 - 400) / 2 = 520 and (900 - 240) / 2 = 330.
    EXPECT_EQ(popUp->popView->geometry(), QRect(520, 330, 400, 240));
    EXPECT_DOUBLE_EQ(popUp->presentation().background, 1);
    snapshot(root, QStringLiteral("pop_up_light"));
    setDark(true);
    snapshot(root, QStringLiteral("pop_up_dark"));

    popUp->enableTapToHide = false;
    // (20, 20) is on the background, well away from the panel, which starts at (520, 330).
    QTest::mouseClick(popUp->blurBgView(), Qt::LeftButton, {}, QPoint(20, 20));
    // Much longer than a slide out, so a close begun by mistake would be finished by now.
    loop.advance(1s);
    settle();
    EXPECT_EQ(root->presentedViewController(), popUp);

    popUp->enableTapToHide = true;
    QTest::mouseClick(popUp->blurBgView(), Qt::LeftButton, {}, QPoint(20, 20));
    loop.advance(100ms);
    // Halfway out the panel is below its resting place, yet the pop-up still counts as presented.
    EXPECT_GT(popUp->popView->y(), 330);
    EXPECT_EQ(root->presentedViewController(), popUp);
    loop.advance(100ms);
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // A completion runs once the pop-up is closed.
    auto* second = new TestPopUp(false);
    root->present(second, true);
    settle();
    loop.advance(350ms);
    // The background fades in even though there is no panel to slide.
    EXPECT_DOUBLE_EQ(second->presentation().background, 1);
    bool closed = false;
    QPointer<BaseViewController> presenter = root;
    // Asks the presenter from inside the completion, so closed turns true just if the pop-up was
    // already gone when it ran. A completion called too early would leave it false.
    second->hide([&] { closed = presenter->presentedViewController() == nullptr; });
    loop.advance(200ms);
    EXPECT_TRUE(closed);
}

// The first screen has no back button and cannot be popped. A second one brings the button, and
// clicking it removes that screen again.
TEST_F(SharedViewsTest, ANavigationStackShowsItsTopScreenAndGoesBack) {
    auto* first = new BaseViewController;
    first->setWindowTitle(QStringLiteral("Devices"));
    BaseNavigationController navigation(first);
    navigation.resize(600, 400);
    navigation.show();
    EXPECT_FALSE(navigation.backButton()->isVisibleTo(&navigation));
    // The label can shorten what it shows, so the full text is compared.
    EXPECT_EQ(navigation.titleLabel()->fullText(), QStringLiteral("Devices"));
    // A QPointer turns null when its object is deleted, which lets the test see that going back
    // destroys the screen and does not merely hide it.
    QPointer<BaseViewController> second = new BaseViewController;
    second->setWindowTitle(QStringLiteral("Details"));
    navigation.pushViewController(second, true);
    EXPECT_EQ(navigation.topViewController(), second);
    EXPECT_TRUE(navigation.backButton()->isVisibleTo(&navigation));
    click(navigation.backButton());
    settle();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(navigation.topViewController(), first);
    // The last screen stays: the call returns false and the stack still holds one.
    EXPECT_FALSE(navigation.popViewController(false));
    EXPECT_EQ(navigation.viewControllers().size(), 1U);
}

// The orientation is kept in Rotate's static state. The cases alternate between landscape and not,
// so a call that failed to update it would leave the previous answer and be noticed.
TEST_F(SharedViewsTest, RotateNotesWhetherTheDeviceLiesLandscape) {
    struct Case {
        DeviceOrientation orientation;
        bool landscape;
        std::string_view name;
    };
    const Case cases[] = {{DeviceOrientation::landscapeLeft, true, "landscapeLeft"},
                          {DeviceOrientation::portrait, false, "portrait"},
                          {DeviceOrientation::landscapeRight, true, "landscapeRight"},
                          {DeviceOrientation::faceUp, false, "faceUp"}};
    for (const Case& entry : cases) {
        Rotate::deviceOrientationDidChanged(entry.orientation);
        EXPECT_EQ(Rotate::isLandscape(), entry.landscape);
        EXPECT_EQ(Rotate::name(entry.orientation), entry.name);
    }
}

}  // namespace
}  // namespace quorvel::testing
