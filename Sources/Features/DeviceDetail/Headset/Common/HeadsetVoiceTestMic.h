/*
 * Declares the microphone test card in two parts: a view model that owns the voice tester and
 * decides what a tap does, and a view that shows the result. The view reads a RowTexts snapshot
 * from the model and passes clicks to it, while the model reaches the view only through callbacks.
 */
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTester.h"

class QLabel;
class QPushButton;

namespace quorvel {

// A forward declaration is enough here, since the class is used only through a shared_ptr.
class HeadsetMicOpenCheck;

// Test Mic: records only while the headset's microphone is open (the tip otherwise), then plays
// the recording back.
class HeadsetVoiceTestMicViewModel final : public FeatureCardViewModel {
  public:
    HeadsetVoiceTestMicViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                 HeadsetCardLink link, AudioRecorderPort* audio);
    ~HeadsetVoiceTestMicViewModel() override;

    HeadsetVoiceTester& tester();
    void onTapPlayBtn();
    void onTapRecordBtn();
    // Asked when the microphone is closed or its status unknown.
    std::function<void()> onMicClosed;

    // A snapshot of both rows, taken at the time of the call; it does not follow later changes.
    struct RowTexts {
        bool playVisible = false;
        QString playText;
        bool playSelected = false;
        QString recordText;
        bool recordSelected = false;
    };
    RowTexts rowTexts();

    FeatureCardContentViewClass contentViewClass() const override;

  private:
    HeadsetCardLink link_;
    // Not owned. May be null: the tester then reports an error on record() and ignores play().
    AudioRecorderPort* audio_;
    // Empty until tester() is first called; use that method rather than this field.
    std::unique_ptr<HeadsetVoiceTester> tester_;
    // The latest microphone check; each new attempt to record replaces it.
    std::shared_ptr<HeadsetMicOpenCheck> check_;
};

class HeadsetVoiceTestMicView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    void updateTestUI();

    QWidget* playView() const { return playView_; }
    QLabel* playLabel() const { return playLabel_; }
    QPushButton* playBtn() const { return playBtn_; }
    QWidget* recordView() const { return recordView_; }
    QLabel* recordLabel() const { return recordLabel_; }
    QPushButton* recordBtn() const { return recordBtn_; }

  private:
    std::shared_ptr<HeadsetVoiceTestMicViewModel> model() const;
    void applyStyle();

    // These stay null until setupUI creates the widgets. Qt's parent chain owns them, so they are
    // not deleted here.
    QWidget* playView_ = nullptr;
    QLabel* playLabel_ = nullptr;
    QPushButton* playBtn_ = nullptr;
    QWidget* recordView_ = nullptr;
    QLabel* recordLabel_ = nullptr;
    QPushButton* recordBtn_ = nullptr;
};

}  // namespace quorvel
