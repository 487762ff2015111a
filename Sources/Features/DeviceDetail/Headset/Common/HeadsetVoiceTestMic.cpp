/*
 * Lets the user record a short take from the headset's microphone and hear it again, through two
 * rows of one button and one label. A click goes from the view to the view model, which steers a
 * HeadsetVoiceTester that holds the playing and recording state. Changes come back through the
 * callbacks that refreshUI installs, and updateTestUI then redraws both rows from a fresh
 * rowTexts(). The view keeps no playing or recording state itself. setupUI has to run before
 * refreshUI, because the redraw writes into the widgets it creates.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"

#include <QLabel>
#include <QPushButton>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetMicOpenCheck.h"
#include "Features/MainUI/Controllers/AppLinks.h"
#include "Utils/AppLanguage.h"

namespace quorvel {
namespace {

using State = HeadsetVoiceTesterState;

constexpr int rowWidth = 190;
constexpr int rowHeight = 150;
constexpr int buttonSide = 72;

// The record permission was refused. "Open" leads to the desktop's microphone privacy settings
// and is offered only where the desktop has such a page to open; the message names what a Linux
// desktop lets the user check instead.
void showPermissionDeniedAlert(BaseViewController* presenter) {
    auto* alert = new AlertController(
        L("alert_microphone_permission_denied_title", "Permission denied"),
        L("alert_microphone_permission_denied_content",
          "Quorvel may not record from the microphone. Check that a microphone is connected and "
          "not muted, and that the sound server uses it as its input (see your desktop’s "
          "sound settings)."));
    if (appLinkAddress(AppLinkKind::microphonePrivacy)) {
        alert->addAction({L("alert_button_open_system_settings", "Open"),
                          AlertAction::Style::destructive,
                          [] { openAppLink(AppLinkKind::microphonePrivacy); }});
    }
    // Cancel is added in both cases, so the alert still has a button on a desktop without a
    // settings page.
    alert->addAction({L("alert_button_cancel", "Cancel"), AlertAction::Style::cancel, {}});
    presentAlert(alert, presenter);
}

}  // namespace

HeadsetVoiceTestMicViewModel::HeadsetVoiceTestMicViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, HeadsetCardLink link,
    AudioRecorderPort* audio)
    : FeatureCardViewModel(features, L("headset_feature_card_title_test_mic", "Test Mic")),
      link_(std::move(link)),
      audio_(audio) {
    // The width less both side margins is 266 - 2 * 38 = 190, which is rowWidth. The height leaves
    // 560 - 118 - 48 = 394, and the lower row ends at 220 + 150 = 370. Change these numbers
    // together with the row constants.
    size = {266, 560};
    contentEdge = QMarginsF(38, 118, 38, 48);
}

// Destroying tester_ makes it take itself off the audio port as delegate, so the port has to
// outlive this card.
HeadsetVoiceTestMicViewModel::~HeadsetVoiceTestMicViewModel() = default;

// Creates the tester on first use and keeps it for the life of the card. Its constructor makes it
// the delegate of the audio port, so merely asking for the tester redirects the port's events to
// it.
HeadsetVoiceTester& HeadsetVoiceTestMicViewModel::tester() {
    if (!tester_) {
        tester_ = std::make_unique<HeadsetVoiceTester>(audio_);
    }
    return *tester_;
}

void HeadsetVoiceTestMicViewModel::onTapPlayBtn() {
    HeadsetVoiceTester& voice = tester();
    switch (voice.state()) {
        // A new tester starts idle without clearing the folder, so a file from an earlier tester
        // may still be there and can be played. Without one the tap does nothing.
        case State::idle:
            if (HeadsetVoiceTester::recordingExists()) {
                voice.play();
            }
            break;
        case State::playing:
            voice.pause();
            break;
        // Covers recording, readyToPlay and playerPaused. play() tells them apart: it ends a
        // running recording first, resumes a paused player, and otherwise plays the file from its
        // start.
        default:
            voice.play();
            break;
    }
}

// A second tap during a recording ends it without playing it. From any other state the microphone
// is checked first, and record() is reached only from the check's callback.
void HeadsetVoiceTestMicViewModel::onTapRecordBtn() {
    HeadsetVoiceTester& voice = tester();
    if (voice.state() == State::recording) {
        voice.stopRecording();
        return;
    }
    const auto features = headsetFeatures(*this);
    // Without a features model the check falls back to the main run loop.
    RunLoop& loop = features ? features->runLoop() : mainRunLoop();
    check_ = std::make_shared<HeadsetMicOpenCheck>(link_.device, loop);
    check_->start([this](bool open) {
        if (open) {
            tester().record();
        } else if (onMicClosed) {
            onMicClosed();
        }
    });
}

// Builds what both rows show from the tester's state and the file on disk, so it has to be called
// again after each change.
HeadsetVoiceTestMicViewModel::RowTexts HeadsetVoiceTestMicViewModel::rowTexts() {
    RowTexts texts;
    const State state = tester().state();
    // During a recording the take lies under its partial name and the previous file is gone, so
    // the file test alone would hide the row. It must stay visible then, because tapping play is
    // how the user ends the recording and hears it at once.
    texts.playVisible = HeadsetVoiceTester::recordingExists() || state == State::recording;
    texts.playText = state == State::playing        ? L("headset_voice_playing", "Playing")
                     : state == State::playerPaused ? L("headset_voice_play_paused", "Pause")
                                                    : L("headset_voice_prepare_to_play", "Play");
    texts.playSelected = state == State::playing;
    texts.recordText = state == State::idle ? L("headset_voice_record_new", "Record New")
                       : state == State::recording
                           ? L("headset_voice_recording", "Recording")
                           : L("headset_voice_recording_not_start", "Record");
    texts.recordSelected = state == State::recording;
    return texts;
}

FeatureCardContentViewClass HeadsetVoiceTestMicViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetVoiceTestMicView>();
}

// MARK: Card body

void HeadsetVoiceTestMicView::setupUI() {
    FeatureCardContentView::setupUI();
    // Builds one row and hands its label and button back through the reference parameters. The
    // button is centred at x = (190 - 72) / 2 = 59, and the label starts 12 px below it at y = 84
    // and ends at 124, inside the row's 150.
    const auto makeRow = [this](const QString& name, QLabel*& label, QPushButton*& button) {
        auto* row = new QWidget(this);
        row->setObjectName(name);
        row->setFixedSize(rowWidth, rowHeight);
        button = new QPushButton(row);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry((rowWidth - buttonSide) / 2, 0, buttonSide, buttonSide);
        label = new QLabel(row);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(0, buttonSide + 12, rowWidth, 40);
        return row;
    };
    playView_ = makeRow(QStringLiteral("playView"), playLabel_, playBtn_);
    recordView_ = makeRow(QStringLiteral("recordView"), recordLabel_, recordBtn_);
    playLabel_->setObjectName(QStringLiteral("playLabel"));
    playBtn_->setObjectName(QStringLiteral("playBtn"));
    recordLabel_->setObjectName(QStringLiteral("recordLabel"));
    recordBtn_->setObjectName(QStringLiteral("recordBtn"));
    playView_->move(0, 20);
    recordView_->move(0, 220);
    // A checkable button flips its own checked state on every click, even if the tap changed
    // nothing. The redraw after the tap sets it back to what the tester really does. This is safe
    // from loops, since setChecked does not emit clicked.
    connect(playBtn_, &QPushButton::clicked, this, [this] {
        if (const auto card = model()) {
            card->onTapPlayBtn();
        }
        updateTestUI();
    });
    connect(recordBtn_, &QPushButton::clicked, this, [this] {
        if (const auto card = model()) {
            card->onTapRecordBtn();
        }
        updateTestUI();
    });
    // The icons are drawn in the colours of the appearance they were made in.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { updateTestUI(); });
}

// Null while no card is set or when the card is of another type; callers have to test it.
std::shared_ptr<HeadsetVoiceTestMicViewModel> HeadsetVoiceTestMicView::model() const {
    return std::dynamic_pointer_cast<HeadsetVoiceTestMicViewModel>(cardViewModel());
}

void HeadsetVoiceTestMicView::refreshUI() {
    const auto card = model();
    if (!card) {
        return;
    }
    HeadsetVoiceTester& tester = card->tester();
    // The callbacks below are stored in the tester and the card, which can outlive this view. They
    // hold a QPointer, which turns null when the view is destroyed, instead of a bare this. A
    // later refreshUI, also from another view on the same card, replaces them.
    const QPointer<HeadsetVoiceTestMicView> view(this);
    tester.stateDidChange = [view] {
        if (view) {
            view->updateTestUI();
        }
    };
    tester.showError = [view](const std::string& error) {
        if (view) {
            showOKAlert(QString::fromStdString(error), parentViewController(view));
        }
    };
    tester.showPermissionDenied = [view] {
        if (view) {
            showPermissionDeniedAlert(parentViewController(view));
        }
    };
    card->onMicClosed = [view] {
        if (view) {
            MessageBoxUtils::showMicOpenTips(parentViewController(view));
        }
    };
    applyStyle();
    updateTestUI();
}

void HeadsetVoiceTestMicView::reload() {
    updateTestUI();
}

void HeadsetVoiceTestMicView::applyStyle() {
    // The radius of 36 px is half of buttonSide (72), which makes the buttons round; change both
    // together. The names in braces are colour names that setNamedColorStyleSheet fills in.
    const QString style =
        QStringLiteral(
            "QPushButton { border: 1px solid {c_device_card_border}; "
            "border-radius: 36px; background: {c_control_background}; }"
            "QPushButton:checked { background: {c_accent}; border-color: {c_accent}; }") +
        focusRingRule(u"QPushButton", {.replacesBorder = true}) +
        focusRingRule(u"QPushButton:checked", {.color = "c_on_accent", .replacesBorder = true});
    setNamedColorStyleSheet(playBtn_, style);
    setNamedColorStyleSheet(recordBtn_, style);
    const QSize glyph(30, 30);
    playBtn_->setIconSize(glyph);
    recordBtn_->setIconSize(glyph);
    updateTestUI();
}

void HeadsetVoiceTestMicView::updateTestUI() {
    const auto card = model();
    if (!card) {
        return;
    }
    const auto texts = card->rowTexts();
    // 0 stands for the default size of 15 px, which labelLook puts in. French, for example, gets
    // 11 px for the play label and 9 px for the record label, while a language without a case gets
    // 15 for both.
    int playSize = 0;
    int recordSize = 0;
    switch (currentLanguage()) {
        case AppLanguage::German:
        case AppLanguage::Dutch:
            playSize = recordSize = 11;
            break;
        case AppLanguage::Czech:
            playSize = 11;
            recordSize = 10;
            break;
        case AppLanguage::French:
            playSize = 11;
            recordSize = 9;
            break;
        default:
            break;
    }
    const auto labelLook = [](int size) {
        return TextLook{.pixelSize = size != 0 ? size : 15, .color = "c_text_primary"};
    };
    playView_->setVisible(texts.playVisible);
    playLabel_->setText(texts.playText);
    setTextLook(playLabel_, labelLook(playSize));
    playBtn_->setChecked(texts.playSelected);
    recordView_->setVisible(true);
    recordLabel_->setText(texts.recordText);
    setTextLook(recordLabel_, labelLook(recordSize));
    recordBtn_->setChecked(texts.recordSelected);
    const QColor onButton = namedColor("c_text_primary");
    const QColor onAccent = namedColor("c_on_accent");
    // The tint is painted into the icon, so it has to be made anew whenever the checked state
    // changes: the accent fill of a checked button needs the c_on_accent colour.
    playBtn_->setIcon(tintedIconNamed(
        texts.playSelected ? "icon_headset_mic_test_pause" : "icon_headset_mic_test_play",
        texts.playSelected ? onAccent : onButton, QSize(30, 30)));
    recordBtn_->setIcon(tintedIconNamed(
        texts.recordSelected ? "icon_headset_mic_test_stop" : "icon_headset_mic_test_record",
        texts.recordSelected ? onAccent : onButton, QSize(30, 30)));
}

}  // namespace quorvel
