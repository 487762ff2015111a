// Edits the Corvane headset's profiles in a settings file the way the device cards do, then
// waits to be killed: the tests of what survives a hard kill run it.
//   quorvel_test_profile_writer <settings file> <step>...
// Steps: add:<name> (a copy of the current profile, made current), rename:<old>:<new>,
// delete:<name>, choose:<name>. Once every step is done it writes "done" on a line of its own to
// standard output and sleeps; coalesced writes never come, as its run loop never runs.

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Platform/Linux/JsonFileSettingsStore.h"
#include "Support/ManualRunLoop.h"

namespace {

using namespace quorvel;

ProfilePtr named(const ProfileManagerBase& manager, std::string_view name) {
    for (const ProfilePtr& profile : manager.profiles()) {
        if (profile->nameVal == name) {
            return profile;
        }
    }
    return nullptr;
}

bool run(ProfileManagerBase& manager, std::string_view step) {
    const auto colon = step.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view verb = step.substr(0, colon);
    const std::string_view argument = step.substr(colon + 1);
    if (verb == "add") {
        const ProfileResult copy = manager.duplicate(*manager.currentProfile(), argument);
        return copy && !manager.add(copy.profile);
    }
    if (verb == "rename") {
        const auto second = argument.find(':');
        const ProfilePtr profile = named(manager, argument.substr(0, second));
        return profile && second != std::string_view::npos &&
               !manager.rename(profile, argument.substr(second + 1));
    }
    if (verb == "delete") {
        const ProfilePtr profile = named(manager, argument);
        return profile && manager.deleteProfile(*profile);
    }
    if (verb == "choose") {
        const ProfilePtr profile = named(manager, argument);
        if (profile) {
            manager.setLastProfileId(profile->id);
        }
        return profile != nullptr;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: quorvel_test_profile_writer <settings file> <step>...\n", stderr);
        return 2;
    }
    JsonFileSettingsStore settings(argv[1]);
    ManualRunLoop loop;
    ProfileManagersManager registry(settings, &loop, [](HeadsetSubtype) { return nullptr; });
    ProfileManagerBase& manager = registry.headsetManager(HeadsetSubtype::corvane);
    for (int index = 2; index < argc; ++index) {
        if (!run(manager, argv[index])) {
            std::fprintf(stderr, "step failed: %s\n", argv[index]);
            return 1;
        }
    }
    std::puts("done");
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}
