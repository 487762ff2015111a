#include "Support/PrivateSoundServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

extern char** environ;

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// Unix socket paths are limited to 108 bytes; a deep build tree falls back to /tmp.
std::string makeRuntimeFolder() {
    const char* tmp = std::getenv("TMPDIR");
    for (const std::string& base :
         {std::string(tmp != nullptr ? tmp : "/tmp"), std::string("/tmp")}) {
        std::string pattern = base + "/pulse-XXXXXX";
        if (pattern.size() + 8 < 100 && ::mkdtemp(pattern.data()) != nullptr) {
            return pattern;
        }
    }
    return {};
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

// The process's environment with `overrides` (NAME=value) in place of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result = overrides;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto name = text.substr(0, text.find('=') + 1);
        bool overridden = false;
        for (const auto& o : overrides) {
            overridden = overridden || o.rfind(name, 0) == 0;
        }
        if (!overridden) {
            result.push_back(text);
        }
    }
    return result;
}

pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    auto env = environmentWith(environment);
    const auto argv = pointers(arguments);
    const auto envp = pointers(env);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data());
    return failed == 0 ? pid : -1;
}

}  // namespace

PrivateSoundServer::PrivateSoundServer() : folder_(makeRuntimeFolder()) {
    if (folder_.empty()) {
        error_ = "no private runtime folder";
        return;
    }
    // Its own home and runtime folder, no configuration script, no D-Bus, no shared memory: a
    // server that touches nothing of the machine's and that only this test talks to.
    pid_ =
        spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
               "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
               "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder_ + "/native",
               std::string("--load=module-null-sink sink_name=") + SINK},
              {"HOME=" + folder_, "XDG_RUNTIME_DIR=" + folder_, "XDG_CONFIG_HOME=" + folder_});
    if (pid_ < 0) {
        error_ = "pulseaudio could not be started (is it installed?)";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (pactl({"info"}).exitStatus != 0) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error_ = "pulseaudio ended at start";
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "pulseaudio did not accept clients in time";
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
}

PrivateSoundServer::~PrivateSoundServer() {
    stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

void PrivateSoundServer::stop() {
    if (pid_ <= 0) {
        return;
    }
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    pid_ = -1;
}

ProgramResult PrivateSoundServer::pactl(const std::vector<std::string>& arguments) const {
    // In the C locale, so that its numbers read the same everywhere.
    std::vector<std::string> command{"env", "LC_ALL=C", "pactl", "--server=" + address()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runProgram(command);
}

std::vector<int> PrivateSoundServer::sinkVolumes() const {
    const ProgramResult result = pactl({"get-sink-volume", SINK});
    std::vector<int> volumes;
    const std::regex percent(R"(/\s*(\d+)%)");
    for (auto it = std::sregex_iterator(result.output.begin(), result.output.end(), percent);
         it != std::sregex_iterator(); ++it) {
        volumes.push_back(std::stoi((*it)[1].str()));
    }
    return volumes;
}

}  // namespace quorvel::testing
