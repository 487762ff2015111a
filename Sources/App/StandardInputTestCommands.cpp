/*
 * Turns lines arriving on standard input into actions inside the running application. A socket
 * notifier wakes the reader from the Qt event loop; the bytes collect in a buffer, and each
 * complete line is split into a command and its arguments and run at once on the same thread.
 * Every outcome is told on standard error, except that a triggered Quit shows only through what
 * the quit itself prints.
 */
#include "StandardInputTestCommands.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Utils/Console.h"
#include "Utils/DeviceType.h"

namespace quorvel {
namespace {

// The first word of `text` and what follows it after one space.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    // Only the first space splits, so the rest keeps its own spaces, and two spaces in a row make
    // the next word empty.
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

}  // namespace

std::unique_ptr<StandardInputTestCommands> StandardInputTestCommands::createIfRequested(
    ProfileManagersManager& profiles) {
    // Being set is enough: an empty value also turns the commands on.
    if (std::getenv(std::string(ENVIRONMENT_VARIABLE).c_str()) == nullptr) {
        return nullptr;
    }
    return std::make_unique<StandardInputTestCommands>(profiles);
}

StandardInputTestCommands::StandardInputTestCommands(ProfileManagersManager& profiles)
    : profiles_(profiles),
      notifier_(std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read)) {
    // The notifier is also the context object, so both connections end with it and the lambda
    // never sees a destroyed `this`.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { readAvailable(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, notifier_.get(),
                     [] { writeStandardErrorLine("quorvel: quitting"); });
}

StandardInputTestCommands::~StandardInputTestCommands() = default;

void StandardInputTestCommands::readAvailable() {
    std::array<char, 4096> buffer{};
    // One read per activation, so that it does not block; the notifier fires again while input is
    // left.
    const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count <= 0) {
        // The other end is gone (or the read failed): nothing more will come.
        if (count == 0 || errno != EINTR) {
            // At end of file the descriptor stays readable, so an enabled notifier would fire
            // without end. An interrupted read keeps it enabled and waits for the next activation.
            notifier_->setEnabled(false);
        }
        return;
    }
    unfinishedLine_.append(buffer.data(), count);
    // A read may end inside a line or hold several: "qu" and then "it\nedit" runs "quit" and keeps
    // "edit". A last line without a newline is never run.
    for (qsizetype end = unfinishedLine_.indexOf('\n'); end >= 0;
         end = unfinishedLine_.indexOf('\n')) {
        // A copy, because the view passed to run() must outlive the removal from the buffer.
        const QByteArray line = unfinishedLine_.left(end);
        unfinishedLine_.remove(0, end + 1);
        run(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
    }
}

void StandardInputTestCommands::run(std::string_view line) {
    const auto [command, arguments] = splitWord(line);
    if (command == "edit-profile") {
        writeStandardErrorLine(editProfile(arguments) ? "quorvel: profile edited"
                                                      : "quorvel: edit refused");
    } else if (command == "quit") {
        triggerQuitCommand();
    } else {
        writeStandardErrorLine("quorvel: unknown test command: " + std::string(line));
    }
}

bool StandardInputTestCommands::editProfile(std::string_view arguments) {
    const auto [typeName, rest] = splitWord(arguments);
    // The value is all that follows the field, so JSON such as [1, 2] may contain spaces.
    const auto [field, valueText] = splitWord(rest);
    const std::optional<DeviceType> type = deviceTypeByName(typeName);
    // Without exceptions, malformed or missing JSON comes back as a discarded value, which is
    // refused below.
    const nlohmann::json value = nlohmann::json::parse(valueText, nullptr, false);
    if (!type || field.empty() || value.is_discarded()) {
        return false;
    }
    ProfileManagerBase& manager = profiles_.manager(*type);
    const ProfilePtr current = manager.currentProfile();
    if (!current) {
        return false;
    }
    // The edit is made on a JSON copy and decoded into a new profile, so a value that does not
    // decode leaves the current one as it was.
    nlohmann::json object = current->toJson();
    object[std::string(field)] = value;
    const ProfilePtr edited = manager.profileClass().decode(std::move(object));
    return edited != nullptr && !manager.upsert(edited);
}

}  // namespace quorvel
