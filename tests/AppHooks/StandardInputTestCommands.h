#pragma once

#include <memory>
#include <string_view>

#include "AppHooks/BoundedLineReader.h"

class QSocketNotifier;

namespace quorvel {

class MainWindow;
class ProfileManagersManager;
class USBDFUProvider;

namespace testing {

class FirmwarePageTestCommands;
class HeldFirmwareTransfer;
class HeldFirmwareUpdate;

// Reads commands from standard input, one a line, so that the tests that run the application
// itself can do what a user does on the screens, and tells on standard error what it did:
//   edit-profile <device type> safeHearingLevel <JSON value>: the device type's current headset
//       profile gets the level, one the Safe Hearing card offers, and is saved as a feature page
//       saves an edit ("quorvel: profile edited"; "quorvel: edit refused" for anything else).
//   profile <device type>: the device type's current profile as the screens show it, its
//       manager made first if none was ("quorvel: profile: <JSON>").
//   appearance system|light|dark: the settings page's appearance button, as a tap on it
//       ("quorvel: appearance chosen").
//   firmware-update begin|end: a firmware update of the first listed headset line begins or ends,
//       as the line's update context announces it ("quorvel: firmware update begun" / "ended").
//   store-settings: stores what is pending as every quit does first ("quorvel: settings stored",
//       or "quorvel: settings not stored" while the disk refuses them).
//   pending-writes: whether profile edits still wait for their coalesced write ("quorvel:
//       profile writes pending: yes" or "... no").
//   alert <button title>: presses the button of that title on the alert in front ("quorvel:
//       alert answered"; "quorvel: no such alert button" when it has none). Every alert that
//       shows is told: "quorvel: alert: <JSON>" with its "title", "message" and "buttons".
//   close-window: the window's close button, as the window system asks the window to close.
//   quit: the Quit command of the menu.
//   the firmware page's commands (see FirmwarePageTestCommands), and the hold on a firmware
//       transfer (see HeldFirmwareTransfer).
// A line longer than maxLineBytes is refused ("quorvel: line too long"). As the event loop ends it
// says "quorvel: quitting".
class StandardInputTestCommands final {
  public:
    static constexpr std::size_t maxLineBytes = 4096;

    StandardInputTestCommands(MainWindow& window, ProfileManagersManager& profiles,
                              USBDFUProvider& updateModeUsb);
    ~StandardInputTestCommands();
    StandardInputTestCommands(const StandardInputTestCommands&) = delete;
    StandardInputTestCommands& operator=(const StandardInputTestCommands&) = delete;

  private:
    void readAvailable();
    void run(std::string_view line);
    bool editProfile(std::string_view arguments);
    bool showProfile(std::string_view typeName);
    bool chooseAppearance(std::string_view name);
    bool answerAlert(std::string_view button);
    bool updateFirmware(std::string_view step);

    MainWindow& window_;
    ProfileManagersManager& profiles_;
    std::unique_ptr<QSocketNotifier> notifier_;
    BoundedLineReader reader_{maxLineBytes};
    std::unique_ptr<HeldFirmwareUpdate> update_;
    std::unique_ptr<FirmwarePageTestCommands> firmwarePage_;
    std::unique_ptr<HeldFirmwareTransfer> heldTransfer_;
};

}  // namespace testing
}  // namespace quorvel
