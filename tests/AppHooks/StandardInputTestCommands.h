#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AppHooks/BoundedLineReader.h"
#include "Utils/DeviceType.h"
#include "Utils/FileDescriptor.h"

class QObject;
class QPushButton;

namespace quorvel {

class AppSettingsViewController;
class MainWindow;
class ProfileManagersManager;

namespace testing {

class FirmwarePageTestCommands;
class HeldFirmwareTransfer;
class HeldFirmwareUpdate;
class WindowMenuReporter;

// Reads commands from standard input, one a line, so that the tests that run the application
// itself can do what a user does on the screens, and tells on standard error what it did:
//   edit-profile <device type> safeHearingLevel <JSON value>: the device type's current headset
//       profile gets the level, one the Safe Hearing card offers, and is saved as a feature page
//       saves an edit ("quorvel: profile edited"; "quorvel: edit refused" for anything else).
//   profile <device type>: the device type's current profile as the screens show it, its
//       manager made first if none was ("quorvel: profile: <JSON>").
//   appearance system|light|dark: the settings page's appearance button, as a tap on it
//       ("quorvel: appearance chosen").
//   language <code>: the settings page's button of the language of that code (en, de, nl, pl,
//       cs, fr), as a tap on it ("quorvel: language chosen").
//   firmware-update begin|end: a firmware update of the first listed headset line begins or ends,
//       as the line's update context announces it ("quorvel: firmware update begun" / "ended").
//   store-settings: stores what is pending as every quit does first ("quorvel: settings stored",
//       or "quorvel: settings not stored" while the disk refuses them).
//   pending-writes: whether the last edit made by edit-profile still waits for its coalesced
//       write, as the user defaults tell: they do not hold the edited value yet ("quorvel:
//       profile writes pending: yes" or "... no").
//   alert <button title>: presses the button of that title on the alert in front ("quorvel:
//       alert answered"; "quorvel: no such alert button" when it has none). Every alert that
//       shows is told: "quorvel: alert: <JSON>" with its "title", "message" and "buttons".
//   close-window: the window's close button, as the window system asks the window to close.
//   macro-draft <name>: the macro editor, as the key functions' "+" opens it, over what shows,
//       holding what a user leaves unsaved in it: a whole new macro of that name ("quorvel:
//       macro draft open"; "quorvel: no macro editor" when it cannot be opened).
//   quit: the Quit command of the menu.
//   the firmware page's commands (see FirmwarePageTestCommands), the hold on a firmware
//       transfer (see HeldFirmwareTransfer), and where the menus lie (see WindowMenuReporter,
//       which also tells of the window's full screen and the menus that open).
// A thread of its own reads the lines; each command runs on the main thread, in the order read,
// but for the hold's, which run at once where they are read: a held transfer is released also
// while the main thread runs no command, as when the application ends under it.
// A line longer than maxLineBytes is refused ("quorvel: line too long"). As the event loop ends it
// says "quorvel: quitting".
class StandardInputTestCommands final {
  public:
    static constexpr std::size_t maxLineBytes = 4096;

    StandardInputTestCommands(MainWindow& window, ProfileManagersManager& profiles);
    ~StandardInputTestCommands();
    StandardInputTestCommands(const StandardInputTestCommands&) = delete;
    StandardInputTestCommands& operator=(const StandardInputTestCommands&) = delete;

  private:
    // On the reader's thread.
    void readLines();
    void take(std::vector<BoundedLineReader::Line> lines);
    // On the main thread.
    void run(std::string_view line);
    bool editProfile(std::string_view arguments);
    bool showProfile(std::string_view typeName);
    bool chooseAppearance(std::string_view name);
    bool chooseLanguage(std::string_view code);
    // Opens the settings page over what shows and taps the button `button` picks on it; false,
    // with no page, when it picks none.
    bool tapOnTheSettingsPage(
        const std::function<QPushButton*(const AppSettingsViewController&)>& button);
    bool answerAlert(std::string_view button);
    bool openMacroDraft(std::string_view name);
    bool updateFirmware(std::string_view step);
    bool lastEditAwaitsItsWrite() const;

    // What edit-profile changed last.
    struct ProfileEdit {
        DeviceType type;
        std::string profileId;
        std::string field;
        nlohmann::json value;
    };

    MainWindow& window_;
    ProfileManagersManager& profiles_;
    // Where the lines read go to run, on the main thread.
    std::unique_ptr<QObject> context_;
    BoundedLineReader reader_{maxLineBytes};
    std::optional<ProfileEdit> lastEdit_;
    std::unique_ptr<HeldFirmwareUpdate> update_;
    std::unique_ptr<FirmwarePageTestCommands> firmwarePage_;
    std::unique_ptr<HeldFirmwareTransfer> heldTransfer_;
    std::unique_ptr<WindowMenuReporter> windowMenu_;
    // Reads standard input until it ends or stopWrite_ is written to.
    FileDescriptor stopRead_;
    FileDescriptor stopWrite_;
    std::thread readerThread_;
};

}  // namespace testing
}  // namespace quorvel
