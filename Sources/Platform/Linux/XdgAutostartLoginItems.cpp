/*
 * Turns starting the launcher at login on and off by writing or removing one desktop entry file.
 * The file is the only record of the setting: setEnabled changes it, and isEnabled looks for it at
 * the same entryPath. The entry's text is built and checked before anything is written, so a
 * program that cannot be expressed leaves the disk as it was. Failures reach the caller as a
 * LoginItemResult with a readable reason.
 */
#include "Platform/Linux/XdgAutostartLoginItems.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "Shared/SharedContents.h"
#include "Utils/FileDescriptor.h"
#include "Utils/FileUtils.h"
#include "Utils/Log.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

// Reads errno at the time of the call, so it belongs directly after the system call that failed,
// before another one can change the value.
std::string withSystemError(std::string_view what) {
    return std::string{what} + ": " + systemErrorText(errno);
}

// The lead byte gives the length of a sequence, and each byte after it must have the form
// 10xxxxxx. C0 and C1 are refused as leads because they could only spell ASCII in two bytes, and
// leads above F4 because they lie past the last code point, U+10FFFF.
bool isValidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const auto byte = static_cast<unsigned char>(text[index]);
        std::size_t length = 0;
        if (byte < 0x80) {
            length = 1;
        } else if ((byte & 0xE0) == 0xC0 && byte >= 0xC2) {
            length = 2;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
        } else if ((byte & 0xF8) == 0xF0 && byte <= 0xF4) {
            length = 4;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its other bytes are read: E2
        // 82 alone needs three bytes and has two.
        if (index + length > text.size()) {
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[index + next]) & 0xC0) != 0x80) {
                return false;
            }
        }
        index += length;
    }
    return true;
}

bool hasControlCharacter(std::string_view text) {
    for (const char character : text) {
        // Without the unsigned type, bytes of 0x80 and above could be negative where char is
        // signed, and every accented letter would pass for a control character.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

// One argument of an Exec line, always quoted by the rules of the Exec key, with "%" doubled so
// that it is no field code. The value as a whole still takes the escapes of a string value.
std::string execArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char character : argument) {
        switch (character) {
            case '"':
            case '`':
            case '$':
            case '\\':
                quoted += '\\';
                quoted += character;
                break;
            case '%':
                quoted += "%%";
                break;
            default:
                quoted += character;
                break;
        }
    }
    quoted += '"';
    return quoted;
}

// A string value: backslashes doubled (control characters are refused before).
std::string stringValue(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (character == '\\') {
            escaped += "\\\\";
        } else {
            escaped += character;
        }
    }
    return escaped;
}

// The identifier becomes a file name in entryPath. With no slash allowed and no leading dot, it
// stays a single visible name directly in the autostart folder.
bool isPlainIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.front() == '.') {
        return false;
    }
    for (const char character : identifier) {
        const bool allowed = (character >= 'a' && character <= 'z') ||
                             (character >= 'A' && character <= 'Z') ||
                             (character >= '0' && character <= '9') || character == '.' ||
                             character == '-' || character == '_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace

XdgAutostartLoginItems::XdgAutostartLoginItems(Program program,
                                               std::filesystem::path autostartFolder)
    : program_(std::move(program)), autostartFolder_(std::move(autostartFolder)) {}

std::unique_ptr<XdgAutostartLoginItems> XdgAutostartLoginItems::forInstalledLauncher() {
    const std::optional<std::filesystem::path> folder = defaultAutostartFolder();
    if (!folder) {
        return nullptr;
    }
    std::filesystem::path launcher;
    try {
        // The install paths throw a logic_error when they cannot be told; that becomes null here,
        // so a caller has to test the pointer before use.
        launcher = std::filesystem::path{SharedContents::loginItemsPath()} /
                   SharedContents::launcherExecutableName;
    } catch (const std::logic_error&) {
        return nullptr;
    }
    return std::make_unique<XdgAutostartLoginItems>(
        Program{std::string{SharedContents::launcherBundleIdentifier},
                std::string{SharedContents::launcherName}, std::move(launcher)},
        *folder);
}

std::optional<std::filesystem::path> XdgAutostartLoginItems::defaultAutostartFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME counts as unset and HOME is tried instead, since a
    // relative folder would depend on the current directory.
    if (configHome != nullptr && std::filesystem::path{configHome}.is_absolute()) {
        return std::filesystem::path{configHome} / "autostart";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && std::filesystem::path{home}.is_absolute()) {
        return std::filesystem::path{home} / ".config" / "autostart";
    }
    return std::nullopt;
}

std::optional<std::string> XdgAutostartLoginItems::desktopEntry(const Program& program,
                                                                std::string& error) {
    const std::string executable = program.executable.string();
    if (!program.executable.is_absolute()) {
        error = "The login item's program path is not absolute: " + executable;
        return std::nullopt;
    }
    // Entries are made of lines, so a newline in the path or the name would end the value early
    // and turn the rest into a line of its own.
    if (!isValidUtf8(executable) || hasControlCharacter(executable)) {
        error = "The login item's program path cannot be written into a desktop entry";
        return std::nullopt;
    }
    if (!isValidUtf8(program.name) || hasControlCharacter(program.name) || program.name.empty()) {
        error = "The login item's name cannot be written into a desktop entry";
        return std::nullopt;
    }
    std::string entry = "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Name=" + stringValue(program.name) + "\n";
    // The two escapes must be applied in this order, as a reader undoes them in reverse: first the
    // string value, then the quoting. A "$" in the path becomes "\$" and then "\\$"; a backslash
    // ends up as four.
    entry += "Exec=" + stringValue(execArgument(executable)) + "\n";
    entry += "Terminal=false\n";
    entry += "NoDisplay=true\n";
    entry += "X-GNOME-Autostart-enabled=true\n";
    return entry;
}

std::filesystem::path XdgAutostartLoginItems::entryPath() const {
    return autostartFolder_ / (program_.bundleIdentifier + ".desktop");
}

LoginItemResult XdgAutostartLoginItems::setEnabled(std::string_view bundleIdentifier,
                                                   bool enabled) {
    // The identifier must be the one this object was made for, and also fit for a file name,
    // because the program's own identifier is not checked in the constructor.
    if (bundleIdentifier != program_.bundleIdentifier || !isPlainIdentifier(bundleIdentifier)) {
        return LoginItemResult::failure("Unknown login item: " + std::string{bundleIdentifier});
    }
    if (autostartFolder_.empty() || !autostartFolder_.is_absolute()) {
        return LoginItemResult::failure("No autostart folder");
    }
    const std::filesystem::path path = entryPath();
    if (!enabled) {
        // An entry that is already gone counts as removed, so disabling twice succeeds.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return LoginItemResult::failure(withSystemError("Cannot remove " + path.string()));
        }
        // The removal has already taken effect by now, so a failed flush is logged and does not
        // turn the result into a failure.
        if (!syncFolder(autostartFolder_.c_str())) {
            logWarning(withSystemError("Cannot flush " + autostartFolder_.string()));
        }
        return LoginItemResult::success();
    }
    std::string error;
    const std::optional<std::string> entry = desktopEntry(program_, error);
    if (!entry) {
        return LoginItemResult::failure(error);
    }
    std::error_code folderError;
    // An existing folder is no error here, so enabling again just replaces the entry with a fresh
    // one, which also picks up a changed program path.
    std::filesystem::create_directories(autostartFolder_, folderError);
    if (folderError) {
        return LoginItemResult::failure("Cannot create " + autostartFolder_.string() + ": " +
                                        folderError.message());
    }
    // A reader (the desktop's session start) sees either the old entry or the whole new one.
    const Result<void> written = FileUtils::writeAtomically(path, *entry, 0644);
    return written ? LoginItemResult::success() : LoginItemResult::failure(written.error().text());
}

bool XdgAutostartLoginItems::isEnabled(std::string_view bundleIdentifier) const {
    if (bundleIdentifier != program_.bundleIdentifier) {
        return false;
    }
    std::error_code error;
    // Only the presence of a regular file counts; its text is not read. The overload with an error
    // code gives false for a missing file or folder instead of throwing.
    return std::filesystem::is_regular_file(entryPath(), error);
}

}  // namespace quorvel
