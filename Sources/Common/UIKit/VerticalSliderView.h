#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "Common/UIKit/SilderContent.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/VerticalSliderModel.h"
#include "Common/UIKit/WeakDelegate.h"

class QLabel;
class QPushButton;

namespace quorvel {

class CustomSlider;
class VerticalSliderView;

// Told of what the user does on a vertical slider; every method is optional.
class VerticalSliderViewDelegate {
  public:
    virtual ~VerticalSliderViewDelegate() = default;
    // A drag or scroll changed the value (at most once per 0.3 s, the newest value).
    virtual void sliderViewValueDidChanged(VerticalSliderView* /*slider*/, std::int64_t /*value*/) {
    }
    // The user let go of the track, inside or outside it.
    virtual void sliderViewDidFinished(VerticalSliderView* /*slider*/, std::int64_t /*value*/) {}
    // The user tapped an enabled preset mark.
    virtual void sliderViewDidTapped(VerticalSliderView* /*slider*/,
                                     const SilderContentPresetValue& /*preset*/) {}
};

// The slider of the slider cards: a vertical track over a whole-number range, an optional title
// under it and an optional column of labelled preset marks beside it. The content record is the
// caller's: the slider writes the user's value into it before it tells the delegate. The arrow
// keys step the focused track by the granularity.
class VerticalSliderView final : public QWidget {
    Q_OBJECT
  public:
    // The delegate is held weakly when it is a QObject.
    VerticalSliderView(SilderContentPtr content, VerticalSliderViewDelegate* delegate,
                       QWidget* parent = nullptr);
    ~VerticalSliderView() override;

    const SilderContentPtr& content() const { return model_.content(); }
    // Stores the record and shows it: preset side and marks, title, value (animated), colours.
    // Callers change a slider by changing its record and setting it again.
    void setContent(SilderContentPtr content);

    VerticalSliderViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(VerticalSliderViewDelegate* delegate) { delegate_.set(delegate); }

    const VerticalSliderModel& model() const { return model_; }
    CustomSlider* slider() const { return slider_; }
    StackView* vericalStackView() const { return vericalStackView_; }
    StackView* horizontalStackView() const { return horizontalStackView_; }
    QWidget* sliderParentView() const { return sliderParentView_; }
    QLabel* titleLabel() const { return titleLabel_; }
    StackView* presetValuesStackView() const { return presetValuesStackView_; }
    QWidget* presetContainer() const { return presetContainer_; }
    QWidget* titleContainer() const { return titleContainer_; }
    // The preset labels from the top, as shown.
    std::vector<QPushButton*> presetLabels() const;
    // The width the slider needs to show its track, its title and its whole marks, in the
    // fonts its style gives them (worked out from its parts, whose layouts may not have run).
    int preferredWidth() const;
    // Never narrower than preferredWidth: a layout short of room cuts the card, not the marks.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Moves the slider to the content's range and value, animated; tells no one.
    void updateValue();

    // The scroll rule for a scroll of `translationY` points at `pos` (own coordinates).
    void scrollBy(double translationY, const QPoint& pos, bool began);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onSliderValueChanged(double value);
    void onSliderFinished();
    void onStep(int steps);
    void onTapPresetValue(QPushButton* label);
    void updatePresetValuesSide();
    void reloadPresetValues();
    void updateTitle();
    void updateTrackColors();
    void positionTitle();
    void deliver(std::int64_t value);

    // What the preset column shows: the marks from the top, their side and their dashes.
    struct ShownMarks {
        std::vector<SilderContentPresetValue> presets;
        bool onLeft = false;
        bool showDash = false;
        friend bool operator==(const ShownMarks&, const ShownMarks&) = default;
    };
    ShownMarks marksOf(const SilderContent& content) const;

    VerticalSliderModel model_;
    std::optional<ShownMarks> shownMarks_;
    WeakDelegate<VerticalSliderViewDelegate> delegate_;
    StackView* vericalStackView_ = nullptr;
    StackView* horizontalStackView_ = nullptr;
    QWidget* sliderParentView_ = nullptr;
    CustomSlider* slider_ = nullptr;
    QWidget* presetContainer_ = nullptr;
    StackView* presetValuesStackView_ = nullptr;
    QWidget* titleContainer_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    std::vector<QPushButton*> presetLabels_;
};

}  // namespace quorvel
