#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Base/SingleSliderContentView.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/HPX_SpatialAudioViewModels.h"

class QLabel;
class QVBoxLayout;

namespace quorvel {

class StackView;
class ToggleSwitch;

// Registers the spatial-audio cards' colours and where their texts stand.
void registerSpatialAudioColors();

// A button of one spatial-audio option.
class HPX_SpatialAudioOptionButton final : public QPushButton {
    Q_OBJECT
  public:
    explicit HPX_SpatialAudioOptionButton(HPX_SpatialAudioOption option, QWidget* parent = nullptr);
    const std::optional<HPX_SpatialAudioOption>& option() const { return option_; }
    // Shows the button as the chosen one of its group (highlight colour, bold) or not.
    void showSelected(bool selected);

  private:
    std::optional<HPX_SpatialAudioOption> option_;
};

// The title and the option buttons of one group of spatial-audio options.
class HPX_SpatialAudioOptionsGroupView final : public QWidget {
    Q_OBJECT
  public:
    explicit HPX_SpatialAudioOptionsGroupView(QWidget* parent = nullptr);

    void configure(HPX_SpatialAudioOptionsGroup group);
    std::vector<HPX_SpatialAudioOptionButton*> optionButtons() const;
    QLabel* titleLabel() const { return titleLabel_; }
    // Told which option the user tapped; none ignores taps.
    std::function<void(const HPX_SpatialAudioOption&)> willSelectOption;

  private:
    void onTapOption(HPX_SpatialAudioOptionButton* button) const;

    std::optional<HPX_SpatialAudioOptionsGroup> group_;
    StackView* stackView_ = nullptr;
    QLabel* titleLabel_ = nullptr;
};

// The body of the spatial-audio card: the switch and the sound and stereo mode choices, which
// take input only while the switch is on. Every change goes into the profile.
class HPX_SpatialAudioView1 final : public FeatureCardContentView {
    Q_OBJECT
  public:
    HPX_SpatialAudioView1();

    std::shared_ptr<HPX_SpatialAudioViewModel> spatialViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    void syncValuesToDevice() override;

    void selectOption(const HPX_SpatialAudioOption& option);
    void switchDidChange(bool on);

    // Outlets.
    ToggleSwitch* sw() const { return sw_; }
    StackView* stackView() const { return stackView_; }
    HPX_SpatialAudioOptionsGroupView* soundView() const { return soundView_; }
    HPX_SpatialAudioOptionsGroupView* stereoView() const { return stereoView_; }

  private:
    ToggleSwitch* sw_ = nullptr;
    StackView* stackView_ = nullptr;
    HPX_SpatialAudioOptionsGroupView* soundView_ = nullptr;
    HPX_SpatialAudioOptionsGroupView* stereoView_ = nullptr;
    bool groupsAdded_ = false;
};

// The body of the spatial-audio level card: the nine sliders and a reset button, both taking
// input only while spatial audio is on. Every change goes into the profile.
class HPX_SpatialAudioLevelsView final : public MultiSliderContentView {
    Q_OBJECT
  public:
    HPX_SpatialAudioLevelsView();

    std::shared_ptr<HPX_SpatialAudioLevelsViewModel> levelsViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    void syncValuesToDevice() override;

    void updateResetButton();
    void resetLevels();

    QPushButton* resetBtn() const { return resetBtn_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPushButton* resetBtn_ = nullptr;
};

}  // namespace quorvel
