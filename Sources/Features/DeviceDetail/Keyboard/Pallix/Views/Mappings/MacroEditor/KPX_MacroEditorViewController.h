#pragma once

#include <QPointer>
#include <QSize>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "Common/Base/BaseViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class AlertController;
class KPX_MacroStore;
class StackView;

// The editor in which the user names a macro, chooses its repeat type and delay and records its
// steps. It works on a copy of the macro and writes it to the macro list only on Save; leaving
// without saving asks first when work would be lost.
class KPX_MacroEditorViewController final : public BaseViewController {
    Q_OBJECT
  public:
    // The 1440 by 900 window less 100 points on every side.
    static constexpr QSize preferredContentSize{1240, 700};

    explicit KPX_MacroEditorViewController(QWidget* parent = nullptr);
    ~KPX_MacroEditorViewController() override;

    // Set by the opener before the editor shows: the stored macro (none for a new one), where
    // macros are saved, and what to do after a save.
    std::optional<KPX_Macro> editedMacro;
    KPX_MacroStore* macroStore = nullptr;
    std::function<void(const KPX_Macro&)> completion;

    // The working copy, made on first use.
    KPX_Macro& macro();

    KPX_MacroRecorderView* recorderView() const { return recorderView_; }
    QLineEdit* nameTextField() const { return nameTextField_; }
    StackView* macroTypeStackView() const { return macroTypeStackView_; }
    StackView* timeDelayStackView() const { return timeDelayStackView_; }
    QLineEdit* customTimeDelayTextField() const { return customTimeDelayTextField_; }
    QPushButton* recordBtn() const { return recordBtn_; }
    QPushButton* saveBtn() const { return saveBtn_; }
    QPushButton* exitBtn() const { return exitBtn_; }
    QWidget* sheet() const { return sheet_; }

    static constexpr std::array presetTypeValues{KPX_MacroType::noRepeat,
                                                 KPX_MacroType::repeatWhilePressed,
                                                 KPX_MacroType::repeatUntilPressedAgain};
    static constexpr std::array<std::int64_t, 3> presetDelayValues{10, 50, 100};

    void onTapExitBtn();
    void onTapSaveBtn();
    void onTapTypeBtn(QPushButton* sender);
    void onTapDelayBtn(QPushButton* sender);
    void onTapRecordBtn();

    void refreshTypeButtons();
    void refreshDelayButtons();
    // Ends a recording as Stop does, the one way every recording ends (see endRecording); the
    // keys still held keep their press alone, as the user ended it holding them. Runs also when
    // no recording is on, and then takes the shown steps into the macro.
    void stopRecording();

    // A delay the user typed: a positive whole number of milliseconds, none for anything else.
    static std::optional<std::int64_t> parseDelay(const QString& text);

    // A changed stored macro, or a complete new one, that leaving would drop.
    std::optional<std::string> unsavedWork() override;
    // Asks what Exit asks; "Exit Editor" leaves, then tells `answered`.
    bool askBeforeLeaving(const LeavingAnswer& answered) override;
    // A recording stops as Stop stops it; the user carries on from Record once the menu closes.
    void menuWillOpen() override;

  protected:
    void viewDidLoad() override;
    // Escape leaves as Exit does, asking first when work would be lost. While a recording runs
    // Escape is a step of the macro instead and never comes here (see KPX_MacroRecorderView).
    void dismissOnEscape() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildSheet();
    void textFieldDidEndEditing(QLineEdit* field);
    // Ends the edits of both fields, keeping the focus where it is.
    void endEditing();
    void finishEdit(QLineEdit* field);
    // What Exit asks before the work is lost, once the fields' edits and a recording are taken
    // in; none when leaving loses nothing (an unchanged stored macro, an incomplete new one).
    std::optional<QString> exitQuestion();
    void confirmExit(const QString& message, LeavingAnswer answered);
    void leave();
    void markRecording();
    // Where every recording ends: the strip records no more, its steps become the macro's, the
    // fields take input again and Record says it stopped. `keysDown` says what becomes of the
    // keys then down.
    void endRecording(KPX_MacroRecorderView::KeysDown keysDown);
    // Ends it as endRecording does when none of the editor's controls did (Escape held, the
    // window's keyboard gone, a question in front), and the focus goes to Record, where it is
    // after Stop.
    void endRecordingFromOutside(KPX_MacroRecorderView::KeysDown keysDown);

    std::optional<KPX_Macro> macro_;
    QWidget* sheet_ = nullptr;
    KPX_MacroRecorderView* recorderView_ = nullptr;
    QLineEdit* nameTextField_ = nullptr;
    StackView* macroTypeStackView_ = nullptr;
    StackView* timeDelayStackView_ = nullptr;
    QLineEdit* customTimeDelayTextField_ = nullptr;
    QPushButton* recordBtn_ = nullptr;
    QPushButton* saveBtn_ = nullptr;
    QPushButton* exitBtn_ = nullptr;
    QLabel* recordHintLabel_ = nullptr;
    // The question confirmExit shows, while it does.
    QPointer<AlertController> exitQuestion_;
    // Who hears the answer to the question that shows.
    LeavingAnswer leavingAnswered_;
};

}  // namespace quorvel
