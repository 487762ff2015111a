#pragma once

#include <QByteArray>
#include <memory>
#include <string_view>

class QSocketNotifier;

namespace quorvel {

class ProfileManagersManager;

// QUORVEL_TEST_COMMANDS: the application reads commands from its standard input, one a line, so
// that the tests that run the application itself can do what a user does on the screens, and
// tells on standard error what it did:
//   edit-profile <device type> <field> <JSON value>: the device type's current profile gets the
//       value in that field and is saved as a feature page saves an edit ("quorvel: profile
//       edited"; "quorvel: edit refused" when the line cannot be applied).
//   quit: the Quit command of the menu.
// As the event loop ends it says "quorvel: quitting". Nothing is read without the variable.
class StandardInputTestCommands final {
  public:
    static constexpr std::string_view ENVIRONMENT_VARIABLE = "QUORVEL_TEST_COMMANDS";

    // The commands when the environment asks for them, else nothing.
    static std::unique_ptr<StandardInputTestCommands> createIfRequested(
        ProfileManagersManager& profiles);

    explicit StandardInputTestCommands(ProfileManagersManager& profiles);
    ~StandardInputTestCommands();
    StandardInputTestCommands(const StandardInputTestCommands&) = delete;
    StandardInputTestCommands& operator=(const StandardInputTestCommands&) = delete;

  private:
    void readAvailable();
    void run(std::string_view line);
    bool editProfile(std::string_view arguments);

    ProfileManagersManager& profiles_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray unfinishedLine_;
};

}  // namespace quorvel
