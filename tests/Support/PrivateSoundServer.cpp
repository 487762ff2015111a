#include "Support/PrivateSoundServer.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

#include "Support/EventDeadline.h"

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

}  // namespace

PrivateSoundServer::PrivateSoundServer(Start when) : folder_(makeRuntimeFolder()) {
    if (folder_.empty()) {
        error_ = "no private runtime folder";
        return;
    }
    if (when == Start::now) {
        start();
    }
}

void PrivateSoundServer::start() {
    if (folder_.empty()) {
        return;
    }
    stop();
    process_.reset();
    error_.clear();
    // Its own home and runtime folder, no configuration script, no D-Bus, no shared memory, none
    // of the test's preloaded libraries: a server that touches nothing of the machine's and that
    // only this test talks to.
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
            "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder_ + "/native",
            std::string("--load=module-null-sink sink_name=") + SINK},
        std::vector<std::string>{"HOME=" + folder_, "XDG_RUNTIME_DIR=" + folder_,
                                 "XDG_CONFIG_HOME=" + folder_, "LD_PRELOAD="});
    if (!process_->isStarted()) {
        process_.reset();
        error_ = "pulseaudio could not be started (is it installed?)";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + eventDeadline;
    while (pactl({"info"}).exitStatus != 0) {
        if (!process_->isRunning()) {
            error_ = "pulseaudio ended at start";
            for (const auto& line : process_->lines()) {
                error_ += "\n" + line;
            }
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
    if (process_) {
        process_->stop();
    }
}

ProgramResult PrivateSoundServer::pactl(const std::vector<std::string>& arguments) const {
    // In the C locale, so that its numbers read the same everywhere; without the libraries a test
    // preloads into itself (a sanitizer's runtime holds pactl up for good).
    std::vector<std::string> command{"env", "LC_ALL=C", "LD_PRELOAD=", "pactl",
                                     "--server=" + address()};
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
