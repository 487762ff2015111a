// The macro editor and its recorder, fed key events through the kit bridge's keyboard monitors.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "Ports/AppKitBridgeLoader.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "Shared/SharedContents.h"
#include "Support/DesktopTestFiles.h"
#include "UiSupport/LogFilesText.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {
namespace {

// What the user types here; it must never reach a log file.
const QString kTyped = QStringLiteral("\u01CD");

class MacroEditor : public KeyboardScreenTest {
  protected:
    void SetUp() override {
        KeyboardScreenTest::SetUp();
        savedBridgePath = appKitBridgePath();
        // The test program lies outside the install layout; it takes the build tree's plug-in.
        setAppKitBridgePath(buildDirectory() / SharedContents::pluginsFolder /
                            SharedContents::bridgeLibraryName);
    }
    void TearDown() override {
        KeyboardScreenTest::TearDown();
        setAppKitBridgePath(savedBridgePath);
    }

    KPX_MacroEditorViewController* presentEditor(std::optional<KPX_Macro> macro = {}) {
        auto* editor = new KPX_MacroEditorViewController;
        editor->editedMacro = std::move(macro);
        editor->macroStore = macros.get();
        root->present(editor, false);
        settle();
        return editor;
    }

    // A key event as the window system delivers it: to the window, which the monitors watch.
    void send(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
              const QString& text = {}, bool autoRepeat = false) {
        QWindow* window = target->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        QKeyEvent event(type, key, modifiers, 0, 0, 0, text, autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    }

    // Types into a field and leaves it, which is when the editor takes the text.
    void enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->setText(text);
        field->clearFocus();
        settle();
    }

    // Fills a new macro completely: name, type, delay and one press and release of Q.
    void fillComplete(KPX_MacroEditorViewController* editor) {
        enter(editor->nameTextField(), QStringLiteral("Burst"));
        click(qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[1]));
        click(qobject_cast<QPushButton*>(editor->timeDelayStackView()->arrangedSubviews()[0]));
        click(editor->recordBtn());
        send(editor, QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        send(editor, QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    }

    std::optional<std::filesystem::path> savedBridgePath;
};

// The fill of a button, read off its top edge, clear of its title and its focus border.
std::string buttonFill(QPushButton* button) {
    return button->grab().toImage().pixelColor(button->width() / 2, 4).name().toStdString();
}

TEST_F(MacroEditor, RecordingShiftAGivesModifierAndKeyStepsInMacCodesAndLogsNothingTyped) {
    KPX_MacroEditorViewController* editor = presentEditor();
    KPX_MacroRecorderView* recorder = editor->recorderView();
    ASSERT_TRUE(recorder->isMonitoring()) << "the kit bridge gave no keyboard monitors";

    // Keys pressed before recording starts are not steps.
    send(editor, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    send(editor, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    click(editor->recordBtn());
    ASSERT_TRUE(recorder->isRecording);
    EXPECT_EQ(editor->recordBtn()->text(), QStringLiteral("Stop"));

    send(editor, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    send(editor, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, kTyped);
    // Holding the key repeats it; repeats are no steps.
    send(editor, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, kTyped, true);
    send(editor, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, kTyped, true);
    send(editor, QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, kTyped);
    send(editor, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    settle();
    snapshot(root, QStringLiteral("kpx_macro_editor_recording_light"));

    click(editor->recordBtn());
    EXPECT_FALSE(recorder->isRecording);
    const std::vector<ZentrikAppKitKeyInfo>& steps = editor->macro().keys;
    ASSERT_EQ(steps.size(), 4U);
    const std::vector<std::pair<int, bool>> expected{{MacKeyCode::shift, false},
                                                     {MacKeyCode::a, false},
                                                     {MacKeyCode::a, true},
                                                     {MacKeyCode::shift, true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].keyCode, expected[i].first) << i;
        EXPECT_EQ(steps[i].isKeyUp, expected[i].second) << i;
    }
    EXPECT_EQ(recorder->stackView()->arrangedSubviews().size(), 7U);  // four tiles, three pluses

    const std::string logs = logFilesText();
    EXPECT_EQ(logs.find(kTyped.toStdString()), std::string::npos);
    EXPECT_EQ(logs.find("KeyDown"), std::string::npos);
    EXPECT_EQ(logs.find("KeyUp"), std::string::npos);
}

TEST_F(MacroEditor, ACompleteMacroIsSavedUnderANewIdAndAnIncompleteOneIsRefused) {
    KPX_MacroEditorViewController* editor = presentEditor();
    enter(editor->nameTextField(), QStringLiteral("  Burst  "));
    click(editor->saveBtn());
    settle();
    // No type, no delay, no steps: the user is told and nothing is stored.
    AlertController* alert = topAlert(editor);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(macros->macroList().empty());
    alert->dismiss(false);
    settle();

    click(qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[1]));
    // A delay must be a positive whole number of milliseconds.
    for (const QString& bad : {QStringLiteral("0"), QStringLiteral("1.5"), QStringLiteral("-3")}) {
        enter(editor->customTimeDelayTextField(), bad);
        EXPECT_EQ(editor->macro().delay, std::nullopt) << bad.toStdString();
    }
    enter(editor->customTimeDelayTextField(), QStringLiteral("35"));
    EXPECT_EQ(editor->macro().delay, 35);

    click(editor->recordBtn());
    send(editor, QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    send(editor, QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    // One accent in the dialog: Save is filled as the chosen chips are, in both appearances.
    auto* chosenType =
        qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[1]);
    ASSERT_TRUE(chosenType->isChecked());
    EXPECT_EQ(buttonFill(editor->saveBtn()), buttonFill(chosenType));
    snapshot(root, QStringLiteral("kpx_macro_editor_filled_light"));
    setDark(true);
    EXPECT_EQ(buttonFill(editor->saveBtn()), buttonFill(chosenType));
    snapshot(root, QStringLiteral("kpx_macro_editor_filled_dark"));

    click(editor->saveBtn());
    settle();
    ASSERT_EQ(macros->macroList().size(), 1U);
    const KPX_Macro& saved = macros->macroList().front();
    EXPECT_EQ(saved.id, KPX_MacroStore::firstMacroId);
    EXPECT_EQ(saved.name, "Burst");
    EXPECT_EQ(saved.type, enumRawValue(KPX_MacroType::repeatWhilePressed));
    EXPECT_EQ(saved.delay, 35);
    ASSERT_EQ(saved.keys.size(), 2U);
    EXPECT_EQ(saved.keys[0].keyCode, MacKeyCode::q);
}

TEST_F(MacroEditor, ExitAsksOnlyWhenSomethingWouldBeLost) {
    const QString unsaved = QStringLiteral(
        "This macro has not been saved. Exiting the editor will discard this macro.");
    const QString modified = QStringLiteral(
        "This macro has been modified but not saved. Exiting will discard all the modified "
        "contents.");
    const auto expectQuestion = [](AlertController* alert, const QString& message) {
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->title().isEmpty());
        EXPECT_EQ(alert->message(), message);
        ASSERT_EQ(alert->actions().size(), 2U);
        EXPECT_EQ(alert->actions()[0].title, QStringLiteral("Cancel"));
        EXPECT_EQ(alert->actions()[0].style, AlertAction::Style::cancel);
        EXPECT_EQ(alert->actions()[1].title, QStringLiteral("Exit Editor"));
        EXPECT_EQ(alert->actions()[1].style, AlertAction::Style::destructive);
    };

    // A new macro with only a name is incomplete: nothing worth keeping, no question.
    QPointer<KPX_MacroEditorViewController> editor = presentEditor();
    enter(editor->nameTextField(), QStringLiteral("Burst"));
    click(editor->exitBtn());
    settle();
    EXPECT_EQ(topAlert(root), nullptr);
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());

    // A complete new macro asks; Cancel keeps the editor, Exit Editor leaves and stores nothing.
    editor = presentEditor();
    fillComplete(editor);
    click(editor->exitBtn());
    settle();
    expectQuestion(topAlert(root), unsaved);
    topAlert(root)->trigger(0);
    settle();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    click(editor->exitBtn());
    settle();
    ASSERT_NE(topAlert(root), nullptr);
    topAlert(root)->trigger(1);
    settle();
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    EXPECT_TRUE(macros->macroList().empty());

    // A stored macro: unchanged it closes at once, changed it asks.
    editor = presentEditor();
    fillComplete(editor);
    click(editor->saveBtn());
    settle();
    ASSERT_EQ(macros->macroList().size(), 1U);
    const KPX_Macro stored = macros->macroList().front();
    editor = presentEditor(stored);
    click(editor->exitBtn());
    settle();
    EXPECT_EQ(topAlert(root), nullptr);
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    editor = presentEditor(stored);
    enter(editor->nameTextField(), QStringLiteral("Burst 2"));
    click(editor->exitBtn());
    settle();
    expectQuestion(topAlert(root), modified);
    topAlert(root)->trigger(1);
    settle();
    EXPECT_EQ(macros->macroList().front().name, "Burst");
}

// Save with a macro the list does not take: the user is told why, the editor stays with the macro
// as it is, and nothing is stored.
class MacroEditorRefusedSave : public MacroEditor {
  protected:
    // The alert's title and message in English and in German (among the longest texts).
    struct Refusal {
        QString message;
        QString germanMessage;
    };

    void expectRefusal(const Refusal& refusal, const QString& snapshotName) {
        QPointer<KPX_MacroEditorViewController> editor = presentEditor();
        fillComplete(editor);
        click(editor->saveBtn());
        settle();
        AlertController* alert = topAlert(editor);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QStringLiteral("Macro not saved"));
        EXPECT_EQ(alert->message(), refusal.message);
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(macros->macroList().size(), storedBefore);
        snapshotLightAndDark(root, snapshotName);
        alert->dismiss(false);
        settle();
        EXPECT_EQ(editor->nameTextField()->text(), QStringLiteral("Burst"));
        EXPECT_EQ(editor->macro().keys.size(), 2U);
        // The alert still shows the German texts whole.
        ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
        click(editor->saveBtn());
        settle();
        ASSERT_NE(topAlert(editor), nullptr);
        EXPECT_EQ(topAlert(editor)->title(), QStringLiteral("Makro nicht gespeichert"));
        EXPECT_EQ(topAlert(editor)->message(), refusal.germanMessage);
        snapshot(root, snapshotName + QStringLiteral("_de"));
        topAlert(editor)->dismiss(false);
        ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
        settle();
    }

    std::size_t storedBefore = 0;
};

TEST_F(MacroEditorRefusedSave, NoRoomInTheSettings) {
    settings.setCapacity(settings.usedBytes());
    expectRefusal({QStringLiteral("There is no room left in the settings. Please shorten the macro "
                                  "or delete profiles you no longer need."),
                   QStringLiteral("In den Einstellungen ist kein Platz mehr frei. Bitte kürzen Sie "
                                  "das Makro oder löschen Sie Profile, die Sie nicht mehr "
                                  "benötigen.")},
                  QStringLiteral("kpx_macro_no_room_alert"));
    EXPECT_EQ(settings.value(KPX_MacroStore::storageKey), std::nullopt);
}

TEST_F(MacroEditorRefusedSave, NoIdLeftForANewMacro) {
    // Only damaged stored ids get there: the last id a macro may have is taken.
    settings.setValue(KPX_MacroStore::storageKey,
                      nlohmann::json::array({{{"id", KPX_MacroStore::lastMacroId},
                                              {"name", "Last"},
                                              {"keys", nlohmann::json::array()}}})
                          .dump());
    storedBefore = 1;
    expectRefusal({QStringLiteral("The list of saved macros is damaged."),
                   QStringLiteral("Die Liste der gespeicherten Makros ist beschädigt.")},
                  QStringLiteral("kpx_macro_no_id_alert"));
}

TEST_F(MacroEditor, TheExitQuestionStartsOnCancelAndEscapeKeepsTheEditor) {
    activate(root);
    QPointer<KPX_MacroEditorViewController> editor = presentEditor();
    fillComplete(editor);
    click(editor->exitBtn());
    settle();
    AlertController* question = topAlert(editor);
    ASSERT_NE(question, nullptr);
    expectTabWalksTheAnswers(question->buttonAt(0), question->buttonAt(1));
    typeKey(root, Qt::Key_Escape);
    EXPECT_EQ(topAlert(editor), nullptr);
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(root->presentedViewController(), editor.data());
    EXPECT_EQ(editor->nameTextField()->text(), QStringLiteral("Burst"));
}

}  // namespace
}  // namespace quorvel::testing
