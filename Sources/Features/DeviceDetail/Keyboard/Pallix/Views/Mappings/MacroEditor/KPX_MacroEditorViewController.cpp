/*
 * Builds the macro editor's sheet and drives it over one working macro, which goes to the store
 * only on Save. Controls write into macro(), and the refresh methods then set the buttons and the
 * delay field from it. Typing in a field and recording steps exclude each other: a recording
 * disables the fields, and a field that gains the focus stops the recording. Saving, and working
 * out whether leaving needs a question, first finish the pending field edits and the recording,
 * because only then does macro() hold everything the user entered.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <charconv>
#include <utility>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Ports/RunLoop.h"
#include "Utils/Log.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

using kpx_log::kTag;
constexpr int kSheetPadding = 40;
constexpr int kStepTileHeight = 96;

// The switch has no default, so a compiler can warn when a type is added without a title. The
// empty string serves only a value outside the listed types.
QString typeTitle(KPX_MacroType type) {
    switch (type) {
        case KPX_MacroType::noRepeat:
            return kpxText({"kpx_macro_type_no_repeat", "No Repeat"});
        case KPX_MacroType::repeatWhilePressed:
            return kpxText({"kpx_macro_type_repeat_while_pressed", "Repeat While Pressed"});
        case KPX_MacroType::repeatUntilPressedAgain:
            return kpxText(
                {"kpx_macro_type_repeat_until_pressed_again", "Repeat Until Pressed Again"});
    }
    return {};
}

QLabel* sectionLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setProperty("kpxRole", QStringLiteral("caption"));
    return label;
}

// A checkable button flips its own checked state on a click before clicked() reaches the handler,
// so handlers must set the state again from the macro or the recorder.
QPushButton* pillButton(const QString& title, const char* objectName) {
    auto* button = new QPushButton(title);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("kpxRole", QStringLiteral("pill"));
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Keeps the arranged order and skips views that are not buttons. The position in the result is
// what ties a button to its preset value, so buttons must be arranged in the order of the presets.
std::vector<QPushButton*> buttonsOf(const StackView* stack) {
    std::vector<QPushButton*> buttons;
    for (QWidget* view : stack->arrangedSubviews()) {
        if (auto* button = qobject_cast<QPushButton*>(view)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// Shows button i, selected when `selected(i)`, for each preset; hides any further button.
template <typename Selected>
void refreshPresetButtons(const StackView* stack, std::size_t presets, Selected selected) {
    const std::vector<QPushButton*> buttons = buttonsOf(stack);
    // The bound is tested first, so selected() is never called with an index past the presets.
    // With four buttons and three presets, button 3 is hidden and unchecked without asking.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(i < presets);
        buttons[i]->setChecked(i < presets && selected(i));
    }
}

// Turns the tapped button back into an index that is valid for the preset list; none when the
// button is not in the stack or stands past the last preset.
std::optional<std::size_t> presetIndex(const StackView* stack, QPushButton* sender,
                                       std::size_t presets) {
    const std::vector<QPushButton*> buttons = buttonsOf(stack);
    const auto found = std::find(buttons.begin(), buttons.end(), sender);
    if (found == buttons.end()) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(found - buttons.begin());
    return index < presets ? std::optional<std::size_t>(index) : std::nullopt;
}

// Why the list did not take the macro, said under the alert's "Macro not saved".
QString saveErrorText(KPX_MacroStore::SaveError error) {
    // noRoom leaves the switch for the shared return below, which therefore also answers for a
    // value not listed here.
    switch (error) {
        case KPX_MacroStore::SaveError::invalidId:
            return kpxText({"kpx_macro_save_alert_no_id", "The list of saved macros is damaged."});
        case KPX_MacroStore::SaveError::noRoom:
            break;
    }
    return kpxText({"kpx_macro_save_alert_no_room",
                    "There is no room left in the settings. Please shorten the macro or delete "
                    "profiles you no longer need."});
}

}  // namespace

// Only widgets are made here. The constructor receives neither editedMacro nor macroStore, and
// macro() settles its content on the first call, so reading the macro waits until viewDidLoad.
KPX_MacroEditorViewController::KPX_MacroEditorViewController(QWidget* parent)
    : BaseViewController(parent) {
    setObjectName(QStringLiteral("KPX_MacroEditorViewController"));
    buildSheet();
}

KPX_MacroEditorViewController::~KPX_MacroEditorViewController() = default;

// Makes the working macro on the first call and returns that same one afterwards. editedMacro and
// macroStore must be set before then: a later change to either does not alter a working macro that
// already exists.
KPX_Macro& KPX_MacroEditorViewController::macro() {
    if (!macro_) {
        if (editedMacro) {
            // A copy, so editedMacro keeps the state before editing, which exitQuestion() compares
            // against.
            macro_ = *editedMacro;
        } else {
            // With no id left (damaged stored ids) the store refuses to save the new macro.
            macro_ = KPX_Macro(macroStore != nullptr
                                   ? macroStore->uniqueMacroID().value_or(KPX_Macro::addEntryId)
                                   : KPX_MacroStore::firstMacroId);
        }
    }
    return *macro_;
}

void KPX_MacroEditorViewController::buildSheet() {
    sheet_ = new QWidget(this);
    sheet_->setObjectName(QStringLiteral("sheet"));
    sheet_->setProperty("kpxRole", QStringLiteral("sheet"));
    sheet_->setAttribute(Qt::WA_StyledBackground, true);
    // The size is fixed, so resizeEvent only has to move the sheet, never to lay it out again.
    sheet_->setFixedSize(preferredContentSize);
    applyKeyboardStyle(sheet_);

    auto* title = new QLabel(kpxText({"kpx_macro_editor_title", "Macro Editor"}));
    title->setProperty("kpxRole", QStringLiteral("heading"));
    exitBtn_ = new QPushButton(kpxText({"kpx_macro_editor_exit", "Exit"}));
    exitBtn_->setObjectName(QStringLiteral("exitBtn"));
    exitBtn_->setProperty("role", QStringLiteral("secondary"));
    exitBtn_->setMinimumSize(120, 40);
    saveBtn_ = new QPushButton(kpxText({"kpx_macro_editor_save", "Save"}));
    saveBtn_->setObjectName(QStringLiteral("saveBtn"));
    saveBtn_->setProperty("role", QStringLiteral("primary"));
    saveBtn_->setMinimumSize(120, 40);
    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(exitBtn_);
    header->addSpacing(12);
    header->addWidget(saveBtn_);

    nameTextField_ = new QLineEdit;
    nameTextField_->setObjectName(QStringLiteral("nameTextField"));
    nameTextField_->setProperty("kpxRole", QStringLiteral("field"));
    nameTextField_->setPlaceholderText(
        kpxText({"kpx_macro_editor_name_placeholder", "Macro name"}));
    nameTextField_->setFixedWidth(420);

    macroTypeStackView_ = new StackView(StackView::Axis::horizontal);
    macroTypeStackView_->setObjectName(QStringLiteral("macroTypeStackView"));
    macroTypeStackView_->setSpacing(12);
    macroTypeStackView_->setPacksToStart(true);
    // One button for each preset, in list order; presetIndex() and refreshTypeButtons() rely on
    // position i here being presetTypeValues[i].
    for (const KPX_MacroType type : presetTypeValues) {
        QPushButton* button = pillButton(typeTitle(type), "typeButton");
        connect(button, &QPushButton::clicked, this, [this, button] { onTapTypeBtn(button); });
        macroTypeStackView_->addArrangedSubview(button);
    }

    timeDelayStackView_ = new StackView(StackView::Axis::horizontal);
    timeDelayStackView_->setObjectName(QStringLiteral("timeDelayStackView"));
    timeDelayStackView_->setSpacing(12);
    timeDelayStackView_->setPacksToStart(true);
    // The order matters here as it does for the types. A preset of 50 would be titled "50 ms".
    for (const std::int64_t delay : presetDelayValues) {
        QPushButton* button =
            pillButton(kpxText({"kpx_macro_editor_delay_ms", "%1 ms"}).arg(delay), "delayButton");
        connect(button, &QPushButton::clicked, this, [this, button] { onTapDelayBtn(button); });
        timeDelayStackView_->addArrangedSubview(button);
    }
    customTimeDelayTextField_ = new QLineEdit;
    customTimeDelayTextField_->setObjectName(QStringLiteral("customTimeDelayTextField"));
    customTimeDelayTextField_->setProperty("kpxRole", QStringLiteral("field"));
    customTimeDelayTextField_->setPlaceholderText(
        kpxText({"kpx_macro_editor_delay_custom", "Custom (ms)"}));
    customTimeDelayTextField_->setFixedWidth(160);
    auto* delayRow = new QHBoxLayout;
    delayRow->setSpacing(12);
    delayRow->addWidget(timeDelayStackView_);
    delayRow->addWidget(customTimeDelayTextField_);
    delayRow->addStretch(1);

    recordBtn_ = pillButton(kpxText({"kpx_macro_editor_record", "Record"}), "recordBtn");
    recordBtn_->setMinimumWidth(120);
    recordHintLabel_ = sectionLabel(
        kpxText({"kpx_macro_editor_record_hint",
                 "Press Record, type the keys of the macro, then press Stop or Save."}));
    auto* recordRow = new QHBoxLayout;
    recordRow->setSpacing(16);
    recordRow->addWidget(recordBtn_);
    recordRow->addWidget(recordHintLabel_, 1);

    recorderView_ = new KPX_MacroRecorderView;
    // Room for one step tile, the box inset above and below it, and the hint row; a change to the
    // tile height carries through to the strip.
    recorderView_->setFixedHeight(kStepTileHeight + 2 * KPX_MacroRecorderView::boxInset +
                                  KPX_MacroRecorderView::hintRowHeight);

    // The controls above were made without a parent; they become children of sheet_, and are owned
    // by it, as the layouts take them in.
    auto* layout = new QVBoxLayout(sheet_);
    layout->setContentsMargins(kSheetPadding, 32, kSheetPadding, kSheetPadding);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addSpacing(20);
    layout->addWidget(sectionLabel(kpxText({"kpx_macro_editor_name", "Name"})));
    layout->addWidget(nameTextField_);
    layout->addSpacing(16);
    layout->addWidget(sectionLabel(kpxText({"kpx_macro_editor_type", "Repeat"})));
    layout->addWidget(macroTypeStackView_);
    layout->addSpacing(16);
    layout->addWidget(sectionLabel(kpxText({"kpx_macro_editor_delay", "Delay"})));
    layout->addLayout(delayRow);
    layout->addSpacing(16);
    layout->addWidget(sectionLabel(kpxText({"kpx_macro_editor_steps", "Steps"})));
    layout->addLayout(recordRow);
    layout->addWidget(recorderView_);
    layout->addStretch(1);

    connect(exitBtn_, &QPushButton::clicked, this, [this] { onTapExitBtn(); });
    connect(saveBtn_, &QPushButton::clicked, this, [this] { onTapSaveBtn(); });
    connect(recordBtn_, &QPushButton::clicked, this, [this] { onTapRecordBtn(); });
    for (QLineEdit* field : {nameTextField_, customTimeDelayTextField_}) {
        // The filter sees the focus enter and leave both fields, which is how typing stops a
        // recording and how an edit is taken when the user moves on.
        field->installEventFilter(this);
        // Return ends the field's edit and leaves the focus in it, where the user typed.
        connect(field, &QLineEdit::returnPressed, this, [this, field] { finishEdit(field); });
    }
}

void KPX_MacroEditorViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // setText() leaves the field unmodified, so finishEdit() does not mistake the loaded name for
    // something typed.
    nameTextField_->setText(QString::fromStdString(macro().name));
    refreshTypeButtons();
    refreshDelayButtons();
    // Both callbacks hold a guarded pointer, so one that arrives after the editor is destroyed
    // does nothing.
    QPointer<KPX_MacroEditorViewController> self(this);
    // The strip's list replaces the macro's steps as a whole; nothing is appended, so delivering
    // the same list twice does no harm.
    recorderView_->completion = [self](const std::vector<ZentrikAppKitKeyInfo>& steps) {
        if (self != nullptr) {
            self->macro().keys = steps;
            self->markRecording();
        }
    };
    // A request that arrives when no recording runs is dropped.
    recorderView_->endRequested = [self](KPX_MacroRecorderView::KeysDown keysDown) {
        if (self != nullptr && self->recorderView_->isRecording()) {
            self->endRecordingFromOutside(keysDown);
        }
    };
    recorderView_->setKeys(macro().keys);
    markRecording();
}

// Centres the sheet: in a view 1000 wide, a sheet 800 wide starts at x = 100. In a view narrower
// than the sheet the offset turns negative and both sides are cut equally.
void KPX_MacroEditorViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    sheet_->move((width() - sheet_->width()) / 2, (height() - sheet_->height()) / 2);
}

// Dims the whole view; the sheet is a child widget and is painted over this.
void KPX_MacroEditorViewController::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), namedColor("c_dim_overlay"));
}

// Reads the state from the strip rather than from the button, which also corrects the flip the
// click itself made on the checkable Record button.
void KPX_MacroEditorViewController::markRecording() {
    recordBtn_->setChecked(recorderView_->isRecording());
    recordBtn_->setText(recorderView_->isRecording()
                            ? kpxText({"kpx_macro_editor_stop", "Stop"})
                            : kpxText({"kpx_macro_editor_record", "Record"}));
}

// The ordinary stop, used by the Stop button, by Save and by a field gaining the focus. Ways out
// that put a question or menu in front use letGo instead, through endRecordingFromOutside().
void KPX_MacroEditorViewController::stopRecording() {
    endRecording(KPX_MacroRecorderView::KeysDown::keepTheirPress);
}

// Ends the strip's recording first and only then passes its key list on, so macro() receives the
// final steps. It may be called with no recording running: the strip's present list is handed over
// again and the fields are enabled, as they already were.
void KPX_MacroEditorViewController::endRecording(KPX_MacroRecorderView::KeysDown keysDown) {
    recorderView_->endRecording(keysDown);
    if (recorderView_->completion) {
        recorderView_->completion(recorderView_->keyList());
    }
    nameTextField_->setEnabled(true);
    customTimeDelayTextField_->setEnabled(true);
    markRecording();
}

void KPX_MacroEditorViewController::endRecordingFromOutside(
    KPX_MacroRecorderView::KeysDown keysDown) {
    // Must be read before endRecording(), which ends the state it asks about. Without it the focus
    // would jump to Record even when nothing was being recorded, for instance on Exit from an idle
    // editor.
    const bool wasRecording = recorderView_->isRecording();
    endRecording(keysDown);
    if (wasRecording) {
        // The user carries on from Record, which says it stopped, as after Stop; with its ring
        // also once the window has the keyboard again.
        giveFocus(recordBtn_, Qt::ShortcutFocusReason);
    }
}

// The type is optional and compared by raw value: with no type set, or one that is not among the
// presets, no button is checked.
void KPX_MacroEditorViewController::refreshTypeButtons() {
    const std::optional<std::int64_t> type = macro().type;
    refreshPresetButtons(macroTypeStackView_, presetTypeValues.size(),
                         [&](std::size_t i) { return type == enumRawValue(presetTypeValues[i]); });
}

// Tapping the selected type again makes Qt uncheck it; the same type is stored once more and the
// refresh checks the button again, so a type cannot be cleared this way.
void KPX_MacroEditorViewController::onTapTypeBtn(QPushButton* sender) {
    if (const auto index = presetIndex(macroTypeStackView_, sender, presetTypeValues.size())) {
        macro().type = enumRawValue(presetTypeValues[*index]);
    }
    refreshTypeButtons();
}

// Shows the delay in one place only. If 75 is not a preset, no button is checked and the field
// reads "75"; a preset delay checks its button and empties the field, and so does having no delay,
// without a checked button.
void KPX_MacroEditorViewController::refreshDelayButtons() {
    const std::optional<std::int64_t> delay = macro().delay;
    refreshPresetButtons(timeDelayStackView_, presetDelayValues.size(),
                         [&](std::size_t i) { return delay == presetDelayValues[i]; });
    const bool preset = delay && std::find(presetDelayValues.begin(), presetDelayValues.end(),
                                           *delay) != presetDelayValues.end();
    customTimeDelayTextField_->setText(delay && !preset ? QString::number(*delay) : QString());
}

// Choosing a preset also wipes a custom delay from the field, through the refresh.
void KPX_MacroEditorViewController::onTapDelayBtn(QPushButton* sender) {
    if (const auto index = presetIndex(timeDelayStackView_, sender, presetDelayValues.size())) {
        macro().delay = presetDelayValues[*index];
    }
    refreshDelayButtons();
}

// The same button starts and stops. Pending edits are taken first, so a name or delay just typed
// is in the macro before its field is disabled.
void KPX_MacroEditorViewController::onTapRecordBtn() {
    endEditing();
    if (recorderView_->isRecording()) {
        stopRecording();
        return;
    }
    // Disabling the fields also defuses a refocus still queued by a rejected delay: Qt gives a
    // disabled widget no focus, so the strip keeps it and the recording is not stopped.
    nameTextField_->setEnabled(false);
    customTimeDelayTextField_->setEnabled(false);
    recorderView_->startRecording();
    // The keys typed from now on are steps: on the strip they press no button.
    recorderView_->setFocus(Qt::OtherFocusReason);
    markRecording();
}

// Accepts a whole number above zero with at most one leading plus: "+250" gives 250, while "",
// "0", "-5", "++5" and "12ms" give none.
std::optional<std::int64_t> KPX_MacroEditorViewController::parseDelay(const QString& text) {
    std::string trimmed = StringUtils::trimmed(text.toStdString());
    // A view into trimmed, so the plus can be dropped without copying; trimmed must stay alive and
    // unchanged while digits is used.
    std::string_view digits = trimmed;
    // std::from_chars accepts a minus sign but no plus, so the plus is removed by hand. A "+-5"
    // then parses as -5 and falls to the check for positive values.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() == '+') {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Three refusals: no number or one too large for 64 bits (error), characters left over after
    // the digits (stop), and zero or less.
    if (error != std::errc() || stop != end || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// Only watches: the event goes on to the base class in every case, so the field still handles its
// own focus.
bool KPX_MacroEditorViewController::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field != nullptr && (field == nameTextField_ || field == customTimeDelayTextField_)) {
        if (event->type() == QEvent::FocusIn) {
            stopRecording();
        } else if (event->type() == QEvent::FocusOut) {
            // Runs whether or not the text was modified. An edit finishEdit() has already taken
            // comes through again with the same text, which changes nothing.
            textFieldDidEndEditing(field);
        }
    }
    return BaseViewController::eventFilter(watched, event);
}

// Stores what the field holds. The name is taken as trimmed, even when empty, and written back so
// that the field shows what the macro has; a delay must first pass parseDelay().
void KPX_MacroEditorViewController::textFieldDidEndEditing(QLineEdit* field) {
    const QString text = QString::fromStdString(StringUtils::trimmed(field->text().toStdString()));
    if (field == nameTextField_) {
        macro().name = text.toStdString();
        field->setText(text);
        return;
    }
    if (const std::optional<std::int64_t> delay = parseDelay(text)) {
        macro().delay = *delay;
        // Moves the value to where it belongs: a typed delay that equals a preset checks that
        // button and leaves the field empty.
        refreshDelayButtons();
        return;
    }
    // Not a delay: the field empties and asks again; the macro keeps its delay.
    field->clear();
    // An empty field is normal while a preset is chosen, so leaving it must not pull the focus
    // back.
    if (text.isEmpty()) {
        return;
    }
    // The refocus waits for a later turn of the loop, because this may run inside the field's own
    // FocusOut, while the focus is still passing to another widget. The guarded pointer covers a
    // field destroyed in the meantime.
    QPointer<QLineEdit> again(field);
    const auto refocus = [again] {
        if (again != nullptr) {
            again->setFocus(Qt::OtherFocusReason);
        }
    };
    if (hasMainRunLoop()) {
        mainRunLoop().post(refocus);
    } else {
        // Without a main run loop Qt's own event loop does the deferring; with the field as
        // context, the call is dropped if the field is destroyed first.
        QTimer::singleShot(0, field, refocus);
    }
}

void KPX_MacroEditorViewController::endEditing() {
    // The fields' edits end, and the focus stays where it is: on the button pressed, or in the
    // field Escape was typed in, which it comes back to after the alert or question that follows.
    for (QLineEdit* field : {nameTextField_, customTimeDelayTextField_}) {
        finishEdit(field);
    }
}

// Takes an edit only if the user changed the text: typing sets the modified mark and setText()
// clears it.
void KPX_MacroEditorViewController::finishEdit(QLineEdit* field) {
    // Taken here as well as when the field loses the focus: offscreen and unfocused windows send
    // no focus events.
    if (field->isModified()) {
        // Cleared before the text is taken, so a second call for the same text finds nothing to
        // do.
        field->setModified(false);
        textFieldDidEndEditing(field);
    }
}

// The order counts: field edits and recorded steps must be in macro() before it is tested for
// completeness and handed to the store. The editor closes only after the store has accepted the
// macro; each earlier return leaves it open with the working macro kept.
void KPX_MacroEditorViewController::onTapSaveBtn() {
    endEditing();
    stopRecording();
    // A reference to the working macro, not a copy, so the store and the completion both get the
    // very object the editor holds.
    KPX_Macro& working = macro();
    if (working.isIncomplete()) {
        showOKAlert(
            kpxText({"kpx_macro_save_alert_1", "This macro is incomplete. Please complete it."}),
            this);
        return;
    }
    if (macroStore == nullptr) {
        logError("The macro could not be saved: the editor has no macro list", kTag);
        return;
    }
    if (const KPX_MacroStore::SaveResult saved = macroStore->saveMacro(working); !saved) {
        // The user keeps the editor and the macro as it is; Exit still asks before it is lost.
        logError("The macro could not be saved", kTag);
        showOKAlert(kpxText({"kpx_macro_save_alert_title", "Macro not saved"}),
                    saveErrorText(*saved.error), this);
        return;
    }
    // The owner hears of the macro only after it was stored, and before the editor starts to go.
    if (completion) {
        completion(working);
    }
    leave();
}

// The empty answer means no one else waits for the outcome; if a question is shown, its "Exit
// Editor" action does the leaving.
void KPX_MacroEditorViewController::onTapExitBtn() {
    if (!askBeforeLeaving({})) {
        leave();
    }
}

void KPX_MacroEditorViewController::dismissOnEscape() {
    onTapExitBtn();
}

// Gives the question to ask before leaving, or none when the editor may close at once. It is no
// passive query: it takes pending edits and ends a running recording.
std::optional<QString> KPX_MacroEditorViewController::exitQuestion() {
    // Steps recorded so far count, and so does a name still being typed. The keys held as a
    // recording ends here are let go: their releases would reach the question, not the strip (the
    // window manager takes Alt+F4's F4, and Alt is let go over the question).
    endEditing();
    endRecordingFromOutside(KPX_MacroRecorderView::KeysDown::letGo);
    // An edited macro is judged by its differences from the original, not by completeness: changes
    // that leave it incomplete still bring up the question.
    if (editedMacro) {
        if (!macro().hasChanges(*editedMacro)) {
            return std::nullopt;
        }
        return kpxText({"kpx_macro_exit_editor_alert_1",
                        "This macro has been modified but not saved. Exiting will discard all the "
                        "modified contents."});
    }
    // A new macro that Save would turn down as incomplete is given up without a question.
    if (macro().isIncomplete()) {
        return std::nullopt;
    }
    return kpxText({"kpx_macro_exit_editor_alert_2",
                    "This macro has not been saved. Exiting the editor will discard this macro."});
}

// Describes what would be lost, for use inside a longer sentence. As it goes through
// exitQuestion(), calling it ends a recording and takes the pending edits too.
std::optional<std::string> KPX_MacroEditorViewController::unsavedWork() {
    if (!exitQuestion()) {
        return std::nullopt;
    }
    // An existing macro goes by its name before editing: one renamed from "A" to "B" and not saved
    // is still called "A" here. A new macro has only its working name.
    return editedMacro ? "the changes to the macro \"" + editedMacro->name + "\" open in its editor"
                       : "the new macro \"" + macro().name + "\" open in its editor";
}

// On false nothing was asked and answered is not called, so the caller goes on leaving by itself.
// On true the outcome comes through answered: true for leaving, false when cancelled or when a
// later request takes its place.
bool KPX_MacroEditorViewController::askBeforeLeaving(const LeavingAnswer& answered) {
    const std::optional<QString> question = exitQuestion();
    if (!question) {
        return false;
    }
    confirmExit(*question, answered);
    return true;
}

void KPX_MacroEditorViewController::menuWillOpen() {
    // The menu takes the keyboard: a key held now is let go over it, never on the strip.
    if (recorderView_->isRecording()) {
        endRecordingFromOutside(KPX_MacroRecorderView::KeysDown::letGo);
    }
}

// Shows the question, or keeps the one already in front with its old message, and sees to it that
// only the latest request receives the user's answer.
void KPX_MacroEditorViewController::confirmExit(const QString& message, LeavingAnswer answered) {
    // Asked again while the question shows (Exit, then the window's close): the question in front
    // stands, and its answer goes on as the later way out would; the earlier one is not taken.
    if (LeavingAnswer earlier = std::exchange(leavingAnswered_, std::move(answered))) {
        earlier(false);
    }
    // An alert that is no longer presented does not count as showing, so a new one is made.
    if (exitQuestion_ != nullptr && exitQuestion_->presentingViewController() != nullptr) {
        return;
    }
    auto* alert = new AlertController(QString(), message);
    QPointer<KPX_MacroEditorViewController> self(this);
    alert->addAction({L("alert_button_cancel", "Cancel"), AlertAction::Style::cancel, [self] {
                          if (self == nullptr) {
                              return;
                          }
                          // The stored answer is emptied before it is called, so it is given once
                          // and the next question starts without a leftover.
                          if (const LeavingAnswer then =
                                  std::exchange(self->leavingAnswered_, {})) {
                              then(false);
                          }
                      }});
    alert->addAction({QStringLiteral("Exit Editor"), AlertAction::Style::destructive, [self] {
                          if (self == nullptr) {
                              return;
                          }
                          // Moved into a local before leave(), so the answer can still be called
                          // afterwards without reading the editor's members.
                          const LeavingAnswer then = std::exchange(self->leavingAnswered_, {});
                          self->leave();
                          if (then) {
                              then(true);
                          }
                      }});
    exitQuestion_ = alert;
    presentAlert(alert, this);
}

// Closes without saving or asking; callers must have settled both beforehand.
void KPX_MacroEditorViewController::leave() {
    dismiss(true);
}

}  // namespace quorvel
