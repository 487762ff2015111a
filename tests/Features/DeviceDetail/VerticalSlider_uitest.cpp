// The vertical slider: its rules without drawing, on a virtual clock, then the widget driven as a
// user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/VerticalSliderModel.h"
#include "Common/UIKit/VerticalSliderView.h"
#include "Common/UIKit/ViewAnimation.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// Drives a slider model and the widget built on it from one shared content record, which the tests
// keep a pointer to and read back after each input. Model tests feed drags, scrolls and taps
// straight in and collect what the throttle lets through. Widget tests send mouse, wheel and key
// events and record the delegate calls. Time moves only through the loop's advance, so a value
// held back by the throttle arrives at an exact moment. A change made directly to the record
// reaches the widget only once setContent is called again.
SilderContentPtr contentOf(std::int64_t value, SliderValueRange range,
                           std::int64_t granularity = 1) {
    auto content = std::make_shared<SilderContent>(value, std::nullopt, range);
    content->granularity = granularity;
    return content;
}

class SliderModelTest : public ::testing::Test {
  protected:
    VerticalSliderModel make(SilderContentPtr content) {
        // Delivered values land in the fixture's vector, not in the model, so they outlive each
        // model but also pile up from one model to the next within a test.
        return VerticalSliderModel(loop, std::move(content),
                                   [this](std::int64_t value) { delivered.push_back(value); });
    }
    ManualRunLoop loop;
    std::vector<std::int64_t> delivered;
};

// Steps are counted from the lower bound and halves round up: in 0 to 100 by 5, 12.5 is 2.5 steps,
// so 3 steps, 15. In -6 to 6 by 2, -3.0 lies 1.5 steps above -6, so it goes to 2 steps, -2.
TEST_F(SliderModelTest, ADragSnapsToTheGranularityAboveTheLowerBound) {
    struct Case {
        SliderValueRange range;
        std::int64_t granularity;
        double control;
        std::int64_t snapped;
    };
    const Case cases[] = {
        {{0, 100}, 5, 12.4, 10},
        {{0, 100}, 5, 12.5, 15},
        {{0, 100}, 1, 99.5, 100},
        {{-6, 6}, 2, -3.6, -4},
        {{-6, 6}, 2, -3.0, -2},
        {{10, 40}, 10, 24.9, 20},
        // A range that is no whole number of steps long ends on the last step inside it.
        {{0, 10}, 4, 10.0, 8},
        {{0, 100}, 1, 0.0, 0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(::testing::Message() << entry.control << " by " << entry.granularity);
        // The start value, lower + 1, differs from the expected result in every case, so the check
        // on the content proves that the drag wrote it.
        auto content = contentOf(entry.range.lower + 1, entry.range, entry.granularity);
        VerticalSliderModel model = make(content);
        EXPECT_EQ(model.drag(entry.control), entry.snapped);
        EXPECT_EQ(content->value, entry.snapped);
    }
}

// A unit is 1.3 of translation and a negative translation raises the value: -13.0 / 1.3 gives 10
// units up, 50 to 60. Halves count as a whole unit, so 0.65 moves by one and 0.64 by none.
// Granularity plays no part here: with a step of 5, -1.3 still moves 50 to 51.
TEST_F(SliderModelTest, AScrollMovesWholeUnitsUpwardsAndStopsSilentlyAtTheBounds) {
    struct Case {
        std::int64_t value;
        std::int64_t granularity;
        double translation;
        std::int64_t expected;
    };
    const Case cases[] = {
        {50, 1, -1.3, 51}, {50, 1, 1.3, 49},    {50, 1, 0.64, 50}, {50, 1, -0.64, 50},
        {50, 1, 0.65, 49}, {50, 1, -13.0, 60},  {50, 5, -1.3, 51}, {100, 1, -13.0, 100},
        {0, 1, 13.0, 0},   {98, 1, -13.0, 100}, {3, 1, 130.0, 0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(::testing::Message() << entry.value << " scrolled " << entry.translation);
        // The vector is shared by all cases, so without this a case would also see the values of
        // those before it.
        delivered.clear();
        auto content = contentOf(entry.value, {0, 100}, entry.granularity);
        VerticalSliderModel model = make(content);
        // The result tells whether the value changed, not whether a scroll took place: at 100, a
        // scroll upwards returns false and delivers nothing, while 98 is clamped to 100 and counts
        // as a move.
        EXPECT_EQ(model.scroll(entry.translation), entry.expected != entry.value);
        EXPECT_EQ(content->value, entry.expected);
        const std::vector<std::int64_t> expected = entry.expected == entry.value
                                                       ? std::vector<std::int64_t>{}
                                                       : std::vector<std::int64_t>{entry.expected};
        EXPECT_EQ(delivered, expected);
    }
}

// Each delivery opens a new 300 ms window. Values set inside it replace one another, so 20 is lost
// to 30, and 40 to 50.
TEST_F(SliderModelTest, AtMostOneValuePerThrottleIntervalAndTheLastOfABurstArrives) {
    auto content = contentOf(0, {0, 100});
    std::vector<std::pair<std::int64_t, RunLoop::TimePoint>> arrivals;
    const RunLoop::TimePoint start = loop.now();
    // This model is built here and not by make because its callback must also note the virtual
    // time of each arrival.
    VerticalSliderModel timed(
        loop, content, [&](std::int64_t value) { arrivals.emplace_back(value, loop.now()); });
    timed.drag(10);  // The first value goes through at once.
    loop.advance(100ms);
    timed.drag(20);
    timed.drag(20);  // Unchanged: nothing to send.
    loop.advance(100ms);
    timed.drag(30);
    loop.advance(100ms);  // The window ends: the newest pending value, 30, arrives.
    timed.drag(40);
    // Drags and scrolls share one throttle: the scroll adds 10 units to the 40 still waiting, and
    // only the resulting 50 is sent.
    timed.scroll(-13.0);  // 50.
    loop.advance(300ms);
    // A further second with no input shows that nothing is sent twice: the count stays at three.
    loop.advance(1s);
    ASSERT_EQ(arrivals.size(), 3U);
    EXPECT_EQ(arrivals[0], std::make_pair(std::int64_t{10}, start));
    EXPECT_EQ(arrivals[1], std::make_pair(std::int64_t{30}, start + 300ms));
    EXPECT_EQ(arrivals[2], std::make_pair(std::int64_t{50}, start + 600ms));
    EXPECT_EQ(content->value, 50);
    for (std::size_t index = 1; index < arrivals.size(); ++index) {
        EXPECT_GE(arrivals[index].second - arrivals[index - 1].second,
                  VerticalSliderModel::throttleInterval);
    }
}

// Tap indexes refer to the displayed order, not to the order in the content. Marks with equal
// values keep their given order, so Mid stays ahead of Mid again.
TEST_F(SliderModelTest, PresetsShowLargestFirstAndATapActsOnlyOnAnEnabledMark) {
    auto content = contentOf(30, {0, 80});
    content->presetValues = {{0, QStringLiteral("Off"), true},
                             {50, QStringLiteral("Mid"), true},
                             {50, QStringLiteral("Mid again"), true},
                             {100, QStringLiteral("Beyond"), true},
                             {70, QStringLiteral("Locked"), false}};
    VerticalSliderModel model = make(content);
    QStringList shown;
    for (const SilderContentPresetValue& preset : model.displayedPresets()) {
        shown << preset.text.value_or(QString());
    }
    EXPECT_EQ(shown, (QStringList{"Beyond", "Locked", "Mid", "Mid again", "Off"}));

    // A mark beyond the range is told but does not move the value.
    auto tap = model.tapPreset(0);
    // acted says that the mark responds, moved that the value followed. Beyond stands at 100 in a
    // range ending at 80, so only the first is true.
    EXPECT_TRUE(tap.acted);
    EXPECT_FALSE(tap.moved);
    EXPECT_EQ(content->value, 30);
    tap = model.tapPreset(1);  // Not enabled.
    // Locked, at 70, lies inside the range, so it is the enabled flag alone that stops it.
    EXPECT_FALSE(tap.acted);
    EXPECT_EQ(content->value, 30);
    tap = model.tapPreset(2);
    EXPECT_TRUE(tap.acted && tap.moved);
    EXPECT_EQ(content->value, 50);
    // An index past the last mark is answered as not acted.
    EXPECT_FALSE(model.tapPreset(9).acted);
    // A tap sends nothing through the throttle: the caller tells its delegate itself.
    EXPECT_TRUE(delivered.empty());
}

// Disabled wins over inverse: the inverse flag swaps the two tracks only while the slider is
// enabled.
TEST_F(SliderModelTest, TrackColoursFollowDisabledAndInverseModes) {
    struct Case {
        bool disabled;
        bool inverse;
        SliderTrackColors colors;
    };
    const Case cases[] = {
        {false, false, {"c_vertical_slider_minimum_track", "c_vertical_slider_maximum_track"}},
        {false, true, {"c_vertical_slider_maximum_track", "c_vertical_slider_minimum_track"}},
        {true, false, {"c_vertical_slider_disable_track", "c_vertical_slider_maximum_track"}},
        {true, true, {"c_vertical_slider_disable_track", "c_vertical_slider_maximum_track"}},
    };
    for (const Case& entry : cases) {
        auto content = contentOf(0, {0, 100});
        content->disableMode = entry.disabled;
        content->inverseTrackColor = entry.inverse;
        VerticalSliderModel model = make(content);
        EXPECT_EQ(model.trackColors(), entry.colors);
        EXPECT_EQ(model.isInteractive(), !entry.disabled);
    }
}

// What the slider widget tells its delegate.
struct RecordingDelegate final : VerticalSliderViewDelegate {
    void sliderViewValueDidChanged(VerticalSliderView*, std::int64_t value) override {
        changed.push_back(value);
    }
    void sliderViewDidFinished(VerticalSliderView*, std::int64_t value) override {
        finished.push_back(value);
    }
    void sliderViewDidTapped(VerticalSliderView*, const SilderContentPresetValue& preset) override {
        tapped.push_back(preset.text.value_or(QString()));
    }
    // Values that passed the throttle, so the last entry can lag behind the content's value until
    // the loop advances.
    std::vector<std::int64_t> changed;
    // Gets the value at release at once, outside the throttle, and so possibly before the same
    // value reaches changed.
    std::vector<std::int64_t> finished;
    QStringList tapped;
};

class SliderViewTest : public UiFixture {
  protected:
    VerticalSliderView* make(SilderContentPtr content) {
        auto* slider = new VerticalSliderView(std::move(content), &delegate, &host);
        slider->setGeometry(0, 0, 200, 400);
        host.resize(220, 420);
        host.show();
        settle();
        return slider;
    }
    // Only the pixel delta is filled in and the angle delta is zero, so the slider has to work
    // from pixels. Positive means up here, the reverse of the model's translation: 13 pixels raise
    // the value by 10. The event goes straight to the slider, which must judge from pos whether
    // the pointer is over the track.
    void wheel(VerticalSliderView* slider, QPoint pos, int pixelsUp) {
        QWheelEvent event(pos, slider->mapToGlobal(pos), QPoint(0, pixelsUp), QPoint(0, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        QCoreApplication::sendEvent(slider, &event);
    }

    QWidget host;
    RecordingDelegate delegate;
};

TEST_F(SliderViewTest, ADragSnapsWritesTheContentAndReportsThrottledThenTheEnd) {
    auto content = contentOf(50, {0, 100}, 10);
    VerticalSliderView* slider = make(content);
    CustomSlider* control = slider->slider();
    // Half the thumb's height is where its centre sits at either end of the track, so pressing
    // there selects the bound itself.
    const int top = static_cast<int>(control->thumbRect().height() / 2);
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(16, top));
    EXPECT_EQ(content->value, 100);
    QTest::mouseMove(control, QPoint(16, control->height() / 2 + 3));
    QTest::mouseMove(control, QPoint(16, control->height() - top));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(16, control->height() - top));
    EXPECT_EQ(content->value, 0);
    EXPECT_DOUBLE_EQ(control->value(), 0);
    // The clock has not moved since the press, so only 100 has gone through. The mid-track value
    // is replaced by the final 0, which is told after the window ends.
    EXPECT_EQ(delegate.changed, std::vector<std::int64_t>{100});
    EXPECT_EQ(delegate.finished, std::vector<std::int64_t>{0});
    loop.advance(300ms);
    EXPECT_EQ(delegate.changed, (std::vector<std::int64_t>{100, 0}));

    // A drag that never leaves the value: only its end is told.
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(16, control->height() - top));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(300, 300));
    loop.advance(1s);
    EXPECT_EQ(delegate.changed.size(), 2U);
    EXPECT_EQ(delegate.finished, (std::vector<std::int64_t>{0, 0}));

    // The arrow keys step by the granularity.
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Up);
    QTest::keyClick(control, Qt::Key_Up);
    EXPECT_EQ(content->value, 20);
}

TEST_F(SliderViewTest, AScrollOverTheTrackMovesTheValueAndElsewhereDoesNothing) {
    auto content = contentOf(50, {0, 100}, 5);
    content->presetValues = {{0, QStringLiteral("Low"), true}};
    VerticalSliderView* slider = make(content);
    const QPoint onTrack = slider->slider()->mapTo(slider, slider->slider()->rect().center());
    wheel(slider, onTrack, 13);
    EXPECT_EQ(content->value, 60);
    EXPECT_DOUBLE_EQ(slider->slider()->value(), 60);
    const QPoint beside(onTrack.x() + 80, onTrack.y());
    wheel(slider, beside, 13);
    EXPECT_EQ(content->value, 60);
    // Writing to the record alone does not update the widget, hence the setContent. Neither this
    // change nor the scroll against the upper bound is reported, so 60 stays the only entry.
    content->value = 100;
    slider->setContent(content);
    wheel(slider, onTrack, 13);
    EXPECT_EQ(content->value, 100);
    loop.advance(1s);
    EXPECT_EQ(delegate.changed, std::vector<std::int64_t>{60});
}

// A card gives its record again after every change a drag passes on: marks that stay the same stay
// built and a thumb already in place does not move, so the drag repaints nothing beyond the track.
TEST_F(SliderViewTest, TheSameContentGivenAgainLeavesMarksAndThumbAsTheyAre) {
    auto content = contentOf(40, {0, 100});
    content->presetValues = {{10, QStringLiteral("Ten"), true},
                             {90, QStringLiteral("Ninety"), true}};
    VerticalSliderView* slider = make(content);
    const std::vector<QPushButton*> marks = slider->presetLabels();
    ASSERT_EQ(marks.size(), 2U);

    slider->setContent(content);
    // The button pointers are compared, so marks rebuilt with the same text would fail.
    EXPECT_EQ(slider->presetLabels(), marks);
    EXPECT_TRUE(slider->slider()->findChildren<ViewAnimation*>().isEmpty());

    // A changed mark or value shows.
    content->presetValues.front().text = QStringLiteral("Low");
    content->value = 70;
    slider->setContent(content);
    ASSERT_EQ(slider->presetLabels().size(), 2U);
    EXPECT_EQ(slider->presetLabels().back()->text(), QStringLiteral("Low"));
    EXPECT_FALSE(slider->slider()->findChildren<ViewAnimation*>().isEmpty());
    // Lets the thumb's animation run to its end before its position is measured.
    loop.advance(1s);
    settle();
    // The thumb's centre runs from 10 points above the track's bottom to 10 below its top, the
    // track 3 points short of the slider's ends; the knob (radius 12.5) stays inside the slider.
    const double height = slider->slider()->height();
    // 10 points plus 3 leave 13 at each end, so the centre travels height - 26. At a height of 326
    // and a value of 70, that is 313 - 210 = 103 from the top.
    EXPECT_NEAR(slider->slider()->thumbRect().center().y(), height - 13 - (height - 26) * 0.7, 0.5);
    for (const double end : {0.0, 100.0}) {
        slider->slider()->setValue(end, false);
        const QPointF centre = slider->slider()->thumbRect().center();
        // With 13 points from centre to edge and a radius of 12.5, half a point is left at each
        // end.
        EXPECT_GE(centre.y() - 12.5, 0.0) << end;
        EXPECT_LE(centre.y() + 12.5, height) << end;
    }
}

TEST_F(SliderViewTest, ContentDecidesMarksTitleAndWhetherTheSliderTakesInput) {
    auto content = contentOf(20, {0, 100});
    VerticalSliderView* slider = make(content);
    EXPECT_FALSE(slider->presetContainer()->isVisibleTo(slider));
    EXPECT_FALSE(slider->titleContainer()->isVisibleTo(slider));

    content->title = QStringLiteral("Gain");
    content->presetValues = {{10, QStringLiteral("Ten"), true},
                             {90, QStringLiteral("Ninety"), true}};
    content->showDash = true;
    slider->setContent(content);
    EXPECT_TRUE(slider->presetContainer()->isVisibleTo(slider));
    EXPECT_TRUE(slider->titleContainer()->isVisibleTo(slider));
    EXPECT_EQ(slider->titleLabel()->text(), QStringLiteral("Gain"));
    ASSERT_EQ(slider->presetLabels().size(), 2U);
    EXPECT_EQ(slider->presetLabels().front()->text(), QStringLiteral("Ninety"));
    settle();
    // The marks stand on the side the content names.
    EXPECT_GT(slider->presetContainer()->x(), slider->sliderParentView()->x());
    content->presetValuesOnLeft = true;
    slider->setContent(content);
    settle();
    EXPECT_LT(slider->presetContainer()->x(), slider->sliderParentView()->x());

    click(slider->presetLabels().front());
    EXPECT_EQ(content->value, 90);
    EXPECT_EQ(delegate.tapped, QStringList{"Ninety"});
    // A tap reaches the delegate only as a tap. The throttle passes a first value at once, so a
    // stray change would already show here without advancing the loop.
    EXPECT_TRUE(delegate.changed.empty());

    content->disableMode = true;
    slider->setContent(content);
    EXPECT_TRUE(slider->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Transparency stops only mouse events. Taking the focus policy away is what keeps the arrow
    // keys from reaching a disabled slider.
    EXPECT_EQ(slider->slider()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(slider->slider()->minimumTrackColor(), namedColor("c_vertical_slider_disable_track"));
    content->disableMode = false;
    slider->setContent(content);
    EXPECT_FALSE(slider->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// An appearance switch restyles the marks where they are: the one the user reached by keyboard
// keeps the focus and its ring, and each mark takes the appearance's colour, its dash unchanged.
TEST_F(SliderViewTest, AnAppearanceSwitchRecoloursTheMarksAndLeavesTheFocusOnTheirs) {
    auto content = contentOf(40, {0, 100});
    content->presetValues = {{10, QStringLiteral("Ten"), true},
                             {90, QStringLiteral("Ninety"), true}};
    content->showDash = true;
    VerticalSliderView* slider = make(content);
    const std::vector<QPushButton*> marks = slider->presetLabels();
    ASSERT_EQ(marks.size(), 2U);
    const QList<QLabel*> dashes = slider->findChildren<QLabel*>(QStringLiteral("presetDash"));
    ASSERT_EQ(dashes.size(), 2);
    const QImage dash = dashes.front()->pixmap().toImage();
    ASSERT_FALSE(dash.isNull());
    // Qt reports a focus widget only for an active window, so the host is activated before the
    // focus is set.
    activate(&host);
    focusFromKeyboard(marks.back());
    ASSERT_EQ(QApplication::focusWidget(), marks.back());

    // Whatever appearance the test starts in, going to dark and then to light makes the second
    // pass a real switch.
    for (const bool dark : {true, false}) {
        const char* appearance = dark ? "dark" : "light";
        setDark(dark);
        settle();
        // Must stop the test on failure: the checks below use the old button pointers, which would
        // dangle if the marks had been rebuilt.
        ASSERT_EQ(slider->presetLabels(), marks) << appearance;
        EXPECT_EQ(QApplication::focusWidget(), marks.back()) << appearance;
        EXPECT_GE(ringPixels(marks.back()), visibleRingPixels) << appearance;
        for (QPushButton* mark : marks) {
            EXPECT_EQ(mark->palette().color(QPalette::ButtonText),
                      namedColor("c_vertical_slider_value"))
                << appearance << " " << mark->text().toStdString();
        }
        EXPECT_EQ(dashes.front()->pixmap().toImage(), dash) << appearance;
    }
}

}  // namespace
}  // namespace quorvel::testing
