/*
 * Works out which deliverable is running and where its install prefix lies, then builds the other
 * install paths from that prefix. The overloads without arguments read the running executable's
 * path and pass it to the overloads that work on given text. Apart from reading that link, it is
 * all plain string work: no folder is checked for existence. The helpers return views into the
 * caller's path, and the public functions copy the result into a string before that path goes
 * away.
 */
#include "Shared/SharedContents.h"

#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace quorvel {
namespace {

#if defined(QUORVEL_PLUGINS_DIR) && defined(QUORVEL_LOGIN_ITEMS_DIR)
// Compared at compile time, and only when the build defines both folders, so a changed install
// layout stops the build instead of breaking the prefix search at run time.
static_assert(SharedContents::pluginsFolder == QUORVEL_PLUGINS_DIR,
              "the plug-ins folder must match the build's install layout");
static_assert(SharedContents::loginItemsFolder == QUORVEL_LOGIN_ITEMS_DIR,
              "the login-items folder must match the build's install layout");
#endif

std::string_view dropTrailingSlash(std::string_view path) {
    if (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    return path;
}

std::string_view parentOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    return path.substr(0, slash);
}

std::string_view lastComponent(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The first occurrence of `folder` as whole path components ("/opt/libexec/quorvel-old" does not
// contain "libexec/quorvel").
std::string_view::size_type findFolder(std::string_view path, std::string_view folder) {
    // A rejected hit only moves the search on by one character. In
    // "/opt/libexec/quorvel-old/libexec/quorvel/x" the hit at 5 is followed by "-" and fails, and
    // the one at 25 is returned.
    for (auto at = path.find(folder); at != std::string_view::npos;
         at = path.find(folder, at + 1)) {
        const bool startsComponent = at == 0 || path[at - 1] == '/';
        const auto end = at + folder.size();
        const bool endsComponent = end == path.size() || path[end] == '/';
        if (startsComponent && endsComponent) {
            return at;
        }
    }
    return std::string_view::npos;
}

std::string joined(std::string_view prefix, std::string_view folder) {
    std::string path(prefix);
    path.push_back('/');
    path.append(folder);
    return path;
}

}  // namespace

std::string SharedContents::runningIdentifier(std::string_view executablePath) {
    const std::string_view path = dropTrailingSlash(executablePath);
    const std::string_view name = lastComponent(path);
    if (name == mainAppExecutableName && lastComponent(parentOf(path)) == executableFolder) {
        return std::string(mainAppBundleIdentifier);
    }
    if (name == launcherExecutableName) {
        return std::string(launcherBundleIdentifier);
    }
    return {};
}

std::string SharedContents::mainAppBundlePath() {
    const std::string executable = runningExecutablePath();
    return mainAppBundlePath(executable, runningIdentifier(executable));
}

std::string SharedContents::mainAppBundlePath(std::string_view runningPath,
                                              std::string_view runningIdentifier) {
    const std::string_view path = dropTrailingSlash(runningPath);
    if (runningIdentifier == mainAppBundleIdentifier) {
        // <prefix>/bin/quorvel
        const std::string_view binFolder = parentOf(path);
        // "/opt/q/bin/quorvel" gives "/opt/q". "/bin/quorvel" gives an empty prefix, which still
        // works because joined() puts a "/" after it.
        if (lastComponent(binFolder) == executableFolder) {
            return std::string(parentOf(binFolder));
        }
        throw std::logic_error(std::string(pathErrorMessage));
    }
    // The order matters for a path that holds both folders: the login-items folder decides, even
    // when the plug-ins folder comes earlier in the path.
    auto at = findFolder(path, loginItemsFolder);
    if (at == std::string_view::npos) {
        at = findFolder(path, pluginsFolder);
    }
    if (at == std::string_view::npos) {
        throw std::logic_error(std::string(pathErrorMessage));
    }
    return std::string(dropTrailingSlash(path.substr(0, at)));
}

std::string SharedContents::mainAppExecutablePath() {
    return mainAppExecutablePath(mainAppBundlePath());
}

std::string SharedContents::mainAppExecutablePath(std::string_view bundlePath) {
    return joined(joined(bundlePath, executableFolder), mainAppExecutableName);
}

std::string SharedContents::plugInsPath() {
    return plugInsPath(mainAppBundlePath());
}

std::string SharedContents::loginItemsPath() {
    return loginItemsPath(mainAppBundlePath());
}

std::string SharedContents::plugInsPath(std::string_view bundlePath) {
    return joined(bundlePath, pluginsFolder);
}

std::string SharedContents::loginItemsPath(std::string_view bundlePath) {
    return joined(bundlePath, loginItemsFolder);
}

std::string SharedContents::runningExecutablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        // readlink neither ends the text with a null nor reports truncation, so a result that
        // fills the whole buffer may be cut off; it is read again with twice the room.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace quorvel
