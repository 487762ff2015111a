#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/SingleSliderContentView.h"

class QLabel;
class QPushButton;

namespace quorvel {

class StackView;

// The bodies of the shared headset cards. Each forwards the user's change to its view model,
// which stores and sends it; the bodies only draw.

class HeadsetSafeHearingView final : public SingleSliderContentView {
    Q_OBJECT
  public:
    void syncValuesToDevice() override;
};

// Follows the system volume while it shows. Without a sound output the slider is greyed and a
// note under the card's title says why.
class HeadsetVolumeView final : public SingleSliderContentView {
    Q_OBJECT
  public:
    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    void syncValuesToDevice() override;
    void updateFromSystemVolume();

  private:
    void updateUnavailableNote();

    NotificationToken volumeToken_;
};

class HeadsetMicLevelView final : public SingleSliderContentView {
    Q_OBJECT
  public:
    void syncValuesToDevice() override;
};

// Shows the mic tip when the microphone is closed after a change.
class HeadsetHearYourselfView final : public SingleSliderContentView {
    Q_OBJECT
  public:
    void refreshUI() override;
    void syncValuesToDevice() override;
    void showMicTips();
};

class HeadsetVoiceEQView final : public MultiSliderContentView {
    Q_OBJECT
  public:
    void syncValuesToDevice() override;
};

// The nine bands, with a reset button in the card's title row (custom mode only).
class HeadsetSoundEQLevelsView final : public MultiSliderContentView {
    Q_OBJECT
  public:
    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    void syncValuesToDevice() override;
    void updateResetButton();
    // At the end of the card's title row, or under the bands, as the line places it; shown while
    // the bands can be edited.
    QPushButton* resetBtn() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool resetUnderBands() const;
    void placeResetButton();
    void onTapResetBtn();
    // Owned by the card's title row once the body is placed there, else by the body.
    QPointer<QPushButton> resetBtn_;
};

// A column of one button per sound-EQ mode.
class HeadsetSoundEQsView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    std::vector<QPushButton*> buttons() const;
    void updateSelection();

  private:
    void didTapButton(QPushButton* button);
    StackView* stackView_ = nullptr;
};

}  // namespace quorvel
