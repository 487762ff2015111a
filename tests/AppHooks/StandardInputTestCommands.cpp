#include "AppHooks/StandardInputTestCommands.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "AppHooks/FirmwarePageTestCommands.h"
#include "AppHooks/HeldFirmwareTransfer.h"
#include "AppHooks/WindowContents.h"
#include "AppHooks/WindowMenuReporter.h"
#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/AppSettingsViewController.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Firmware/FirmwareUpdateContext.h"
#include "Ports/SettingsStore.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "Utils/AppLanguage.h"
#include "Utils/BoundedJson.h"
#include "Utils/Console.h"
#include "Utils/DeviceType.h"

namespace quorvel::testing {

// A firmware update of a headset line as the main window sees one: the line's update context
// announces its begin and its end, its state set before each. Nothing is written to a device.
class HeldFirmwareUpdate final : public FirmwareUpdateContext {
  public:
    explicit HeldFirmwareUpdate(HeadsetSubtype line) : entry_(headsetLineEntry(line)) {}

    bool isUpgrading() const override { return upgrading_; }

    void begin() { announce(true, entry_.firmwareWillBegin); }
    void end() { announce(false, entry_.firmwareDidEnd); }

  private:
    void announce(bool upgrading, std::string_view name) {
        upgrading_ = upgrading;
        FirmwareUpdateContext* context = this;
        NotificationCenter::defaultCenter().post(std::string(name), context);
    }

    const HeadsetLineEntry& entry_;
    bool upgrading_ = false;
};

namespace {

// The first word of `text` and what follows it after one space.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    const auto space = text.find(' ');
    if (space == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, space), text.substr(space + 1)};
}

// The menu's Quit command, wherever a window holds it.
void triggerQuitCommand() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* quit = window->findChild<QAction*>(QStringLiteral("quitCommand"))) {
            quit->trigger();
            return;
        }
    }
    writeStandardErrorLine("quorvel: no Quit command to trigger");
}

// What every quit stores first.
void storePendingSettings() {
    AppDelegate* delegate = appDelegate();
    if (delegate != nullptr && delegate->storePendingChanges) {
        delegate->storePendingChanges();
    }
}

// Whether the Safe Hearing card has a slider position that sets `level`.
bool isSafeHearingLevelOfTheCard(std::int64_t level) {
    for (std::int64_t position = 0;; ++position) {
        const std::optional<std::uint8_t> levelThere =
            HeadsetSafeHearingViewModel::levelFor(position);
        if (!levelThere) {
            return false;
        }
        if (*levelThere == level) {
            return true;
        }
    }
}

}  // namespace

StandardInputTestCommands::StandardInputTestCommands(MainWindow& window,
                                                     ProfileManagersManager& profiles)
    : window_(window),
      profiles_(profiles),
      context_(std::make_unique<QObject>()),
      firmwarePage_(std::make_unique<FirmwarePageTestCommands>(window)),
      heldTransfer_(std::make_unique<HeldFirmwareTransfer>()),
      windowMenu_(std::make_unique<WindowMenuReporter>(window)) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, context_.get(),
                     [] { writeStandardErrorLine("quorvel: quitting"); });
    std::array<int, 2> stop{};
    if (::pipe2(stop.data(), O_CLOEXEC) != 0) {
        writeStandardErrorLine("quorvel: no test commands: " + std::string(std::strerror(errno)));
        return;
    }
    stopRead_ = FileDescriptor(stop[0]);
    stopWrite_ = FileDescriptor(stop[1]);
    readerThread_ = std::thread([this] { readLines(); });
}

StandardInputTestCommands::~StandardInputTestCommands() {
    if (readerThread_.joinable()) {
        const char stop = 0;
        (void)::write(stopWrite_.get(), &stop, 1);
        readerThread_.join();
    }
}

void StandardInputTestCommands::readLines() {
    std::array<pollfd, 2> watched{{{STDIN_FILENO, POLLIN, 0}, {stopRead_.get(), POLLIN, 0}}};
    std::array<char, 4096> buffer{};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (watched[1].revents != 0) {
            return;
        }
        const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // The other end is gone (or the read failed): nothing more will come.
            return;
        }
        take(reader_.append(std::string_view(buffer.data(), static_cast<std::size_t>(count))));
    }
}

void StandardInputTestCommands::take(std::vector<BoundedLineReader::Line> lines) {
    std::vector<BoundedLineReader::Line> forMainThread;
    for (BoundedLineReader::Line& line : lines) {
        // The hold on a transfer is its own: it is released also while the main thread takes no
        // command, as when the application ends under a transfer.
        const auto [command, arguments] = splitWord(line.text);
        if (!line.tooLong && command == "firmware-transfer") {
            heldTransfer_->run(command, arguments);
        } else {
            forMainThread.push_back(std::move(line));
        }
    }
    if (forMainThread.empty()) {
        return;
    }
    // The lines of one read run in one turn of the event loop, where no timer comes between
    // them.
    QMetaObject::invokeMethod(
        context_.get(),
        [this, lines = std::move(forMainThread)] {
            for (const BoundedLineReader::Line& line : lines) {
                if (line.tooLong) {
                    writeStandardErrorLine("quorvel: line too long");
                } else {
                    run(line.text);
                }
            }
        },
        Qt::QueuedConnection);
}

void StandardInputTestCommands::run(std::string_view line) {
    const auto [command, arguments] = splitWord(line);
    if (command == "edit-profile") {
        writeStandardErrorLine(editProfile(arguments) ? "quorvel: profile edited"
                                                      : "quorvel: edit refused");
    } else if (command == "profile") {
        if (!showProfile(arguments)) {
            writeStandardErrorLine("quorvel: no such profile");
        }
    } else if (command == "appearance") {
        writeStandardErrorLine(chooseAppearance(arguments) ? "quorvel: appearance chosen"
                                                           : "quorvel: no such appearance");
    } else if (command == "language") {
        writeStandardErrorLine(chooseLanguage(arguments) ? "quorvel: language chosen"
                                                         : "quorvel: no such language");
    } else if (command == "firmware-update") {
        if (!updateFirmware(arguments)) {
            writeStandardErrorLine("quorvel: firmware update refused");
        }
    } else if (command == "store-settings") {
        storePendingSettings();
        writeStandardErrorLine(standardUserDefaults().hasUnsavedChanges()
                                   ? "quorvel: settings not stored"
                                   : "quorvel: settings stored");
    } else if (command == "pending-writes") {
        writeStandardErrorLine(lastEditAwaitsItsWrite() ? "quorvel: profile writes pending: yes"
                                                        : "quorvel: profile writes pending: no");
    } else if (command == "alert") {
        writeStandardErrorLine(answerAlert(arguments) ? "quorvel: alert answered"
                                                      : "quorvel: no such alert button");
    } else if (command == "macro-draft") {
        writeStandardErrorLine(openMacroDraft(arguments) ? "quorvel: macro draft open"
                                                         : "quorvel: no macro editor");
    } else if (command == "close-window") {
        if (QWindow* handle = window_.windowHandle()) {
            handle->close();
        } else {
            writeStandardErrorLine("quorvel: no window to close");
        }
    } else if (command == "quit") {
        triggerQuitCommand();
    } else if (!firmwarePage_->run(command, arguments) && !windowMenu_->run(command, arguments)) {
        writeStandardErrorLine("quorvel: unknown test command");
    }
}

bool StandardInputTestCommands::editProfile(std::string_view arguments) {
    const auto [typeName, rest] = splitWord(arguments);
    const auto [field, valueText] = splitWord(rest);
    const std::optional<DeviceType> type = deviceTypeByName(typeName);
    // The one value the tests edit, in the range its card offers; a name stays as the screens
    // leave it (a preset's cannot be changed at all).
    if (!type || !type->isHeadset() || field != "safeHearingLevel") {
        return false;
    }
    const std::optional<nlohmann::json> value = parseBoundedJson(valueText);
    if (!value || !value->is_number_integer() ||
        !isSafeHearingLevelOfTheCard(value->get<std::int64_t>())) {
        return false;
    }
    ProfileManagerBase& manager = profiles_.manager(*type);
    const ProfilePtr current = manager.currentProfile();
    if (!current) {
        return false;
    }
    nlohmann::json object = current->toJson();
    object[std::string(field)] = *value;
    const ProfilePtr edited = manager.profileClass().decode(std::move(object));
    if (edited == nullptr || manager.upsert(edited)) {
        return false;
    }
    lastEdit_ = ProfileEdit{*type, edited->id, std::string(field), *value};
    return true;
}

bool StandardInputTestCommands::lastEditAwaitsItsWrite() const {
    if (!lastEdit_) {
        return false;
    }
    // The list as the user defaults hold it, its JSON text: a coalesced write hands the whole
    // list over.
    const std::optional<nlohmann::json> stored =
        standardUserDefaults().value(ProfileManagerBase::profilesKey(lastEdit_->type));
    const std::optional<nlohmann::json> list =
        stored && stored->is_string() ? parseBoundedJson(stored->get<std::string>()) : std::nullopt;
    if (!list || !list->is_array()) {
        return true;
    }
    for (const nlohmann::json& profile : *list) {
        if (profile.is_object() && profile.value("id", std::string()) == lastEdit_->profileId) {
            return profile.value(lastEdit_->field, nlohmann::json()) != lastEdit_->value;
        }
    }
    return true;
}

bool StandardInputTestCommands::showProfile(std::string_view typeName) {
    const std::optional<DeviceType> type = deviceTypeByName(typeName);
    if (!type) {
        return false;
    }
    const ProfilePtr current = profiles_.manager(*type).currentProfile();
    if (!current) {
        return false;
    }
    writeStandardErrorLine("quorvel: profile: " + current->toJson().dump());
    return true;
}

bool StandardInputTestCommands::chooseAppearance(std::string_view name) {
    return tapOnTheSettingsPage([name](const AppSettingsViewController& page) {
        return name == "system"  ? page.systemUIStyleBtn
               : name == "light" ? page.lightUIStyleBtn
               : name == "dark"  ? page.darkUIStyleBtn
                                 : nullptr;
    });
}

bool StandardInputTestCommands::chooseLanguage(std::string_view code) {
    const std::optional<AppLanguage> language = appLanguageFromRawValue(code);
    return tapOnTheSettingsPage([language](const AppSettingsViewController& page) {
        const std::pair<AppLanguage, QPushButton*> buttons[] = {
            {AppLanguage::English, page.langEnBtn}, {AppLanguage::German, page.langDeBtn},
            {AppLanguage::Dutch, page.langNlBtn},   {AppLanguage::Polish, page.langPlBtn},
            {AppLanguage::Czech, page.langCsBtn},   {AppLanguage::French, page.langFrBtn}};
        for (const auto& [each, button] : buttons) {
            if (language == each) {
                return button;
            }
        }
        return static_cast<QPushButton*>(nullptr);
    });
}

bool StandardInputTestCommands::tapOnTheSettingsPage(
    const std::function<QPushButton*(const AppSettingsViewController&)>& button) {
    // The settings page as the side menu opens it, over what shows.
    auto* page = ScreenFactory::shared().instantiate<AppSettingsViewController>(
        QStringLiteral("Main"), QStringLiteral("AppSettingsViewController"));
    if (page == nullptr) {
        return false;
    }
    QPushButton* tapped = button(*page);
    if (tapped == nullptr) {
        page->deleteLater();
        return false;
    }
    window_.rootViewController()->topPresentedViewController()->present(page, false);
    tapped->click();
    return true;
}

bool StandardInputTestCommands::answerAlert(std::string_view button) {
    // Only the alert in front takes a click.
    AlertController* alert = alertInFront(window_);
    if (alert == nullptr) {
        return false;
    }
    const std::vector<AlertAction>& actions = alert->actions();
    for (std::size_t index = 0; index < actions.size(); ++index) {
        if (actions[index].title.toStdString() == button) {
            alert->trigger(index);
            return true;
        }
    }
    return false;
}

bool StandardInputTestCommands::openMacroDraft(std::string_view name) {
    auto* editor = ScreenFactory::shared().instantiate<KPX_MacroEditorViewController>(
        QStringLiteral("KPX"), QStringLiteral("KPX_MacroEditorViewController"));
    if (editor == nullptr) {
        return false;
    }
    if (name.empty()) {
        editor->deleteLater();
        return false;
    }
    editor->macroStore = &KPX_MacroStore::shared();
    KPX_Macro& draft = editor->macro();
    draft.name = std::string(name);
    draft.type = enumRawValue(KPX_MacroType::noRepeat);
    draft.delay = KPX_MacroEditorViewController::presetDelayValues.front();
    draft.keys = {ZentrikAppKitKeyInfo{false, MacKeyCode::a, {}, {}},
                  ZentrikAppKitKeyInfo{true, MacKeyCode::a, {}, {}}};
    window_.rootViewController()->topPresentedViewController()->present(editor, false);
    return true;
}

bool StandardInputTestCommands::updateFirmware(std::string_view step) {
    // Observers may read the context's state after the post returns: it lives as long as these.
    if (!update_) {
        update_ = std::make_unique<HeldFirmwareUpdate>(mainWindowHeadsetLines().front());
    }
    if (step == "begin" && !update_->isUpgrading()) {
        update_->begin();
        writeStandardErrorLine("quorvel: firmware update begun");
        return true;
    }
    if (step == "end" && update_->isUpgrading()) {
        update_->end();
        writeStandardErrorLine("quorvel: firmware update ended");
        return true;
    }
    return false;
}

}  // namespace quorvel::testing
