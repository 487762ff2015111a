#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Features/Manager/Profiles/Headset/Corvane/HCV_ProfileManager.h"
#include "MockSupport/EmulatedHidDevice.h"
#include "MockSupport/Testbed.h"
#include "Platform/Modules/AdapterModule.h"
#include "Ports/SettingsStore.h"
#include "Simulated/SimulatedHeadset.h"
#include "Support/ChildProcess.h"
#include "Support/DesktopTestFiles.h"
#include "Support/EventDeadline.h"
#include "Support/PrivateSoundServer.h"
#include "Support/RecordingHeadsetCommandSender.h"
#include "Support/ScratchFolder.h"
#include "Utils/FileDescriptor.h"
#include "Utils/HeldFolder.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;

constexpr std::string_view kCardsLine = "quorvel: device cards: ";

bool isCardsLine(const std::string& line) {
    return line.rfind(kCardsLine, 0) == 0;
}

std::string cardsOf(const std::string& line) {
    return line.substr(kCardsLine.size());
}

// The frames of the Corvane default profile, as the profile manager pushes them.
std::vector<Bytes> defaultProfileFrames() {
    InMemorySettingsStore settings;
    ProfileStore store{settings, nullptr};
    const auto sender = std::make_shared<test::RecordingHeadsetCommandSender>();
    HCV_ProfileManager manager(DeviceType::headset(HeadsetSubtype::corvane), store, sender);
    manager.syncProfileToDevice(*manager.profiles().front());
    return sender->frames;
}

// The frames that reached the headset, from the command reports written to its dongle.
std::vector<Bytes> framesReceived(const SimulatedHeadset& headset, std::size_t from) {
    std::vector<Bytes> frames;
    const auto reports = headset.receivedReports();
    for (std::size_t i = from; i < reports.size(); ++i) {
        const Bytes& report = reports[i];
        if (report.size() > 4 && report[2] == 0x5A) {
            const std::size_t length = std::size_t{report[4]} + 3;
            frames.emplace_back(report.begin() + 2,
                                report.begin() + 2 + std::min(length, report.size() - 2));
        }
    }
    return frames;
}

// Whether `wanted` appears in `frames` in this order (other frames may come between).
bool inOrder(const std::vector<Bytes>& frames, const std::vector<Bytes>& wanted) {
    auto at = frames.begin();
    for (const Bytes& frame : wanted) {
        at = std::find(at, frames.end(), frame);
        if (at == frames.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

// The application itself (as the tests start it, with their hooks), with the Linux adapters it
// chooses when no simulated devices are asked for, on emulated devices, with folders of its own.
class ApplicationMockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(application())) {
            GTEST_SKIP() << "the application is not part of this build";
        }
        if (const auto missing = test::Testbed::missingKernelFacility()) {
            GTEST_SKIP() << *missing;
        }
        testbed = std::make_unique<test::Testbed>();
        testbed->makeFolder("dev/bus/usb");
    }
    // The application with the tests' hooks, which tell the device cards on standard error.
    static fs::path application() {
        return testing::buildDirectory() / "test-app" / "bin" / "quorvel";
    }
    // Starts the application with `environment` added to the test's.
    std::unique_ptr<testing::ChildProcess> launch(std::vector<std::string> environment) {
        const fs::path home = homes.emplace_back("application-home").location();
        environment.insert(environment.end(),
                           {"QUORVEL_DEVICES=", "XDG_CONFIG_HOME=" + (home / "config").string(),
                            "XDG_STATE_HOME=" + (home / "state").string(),
                            // An instance of its own, whatever else runs in the session.
                            "XDG_RUNTIME_DIR=" + (home / "runtime").string()});
        return std::make_unique<testing::ChildProcess>(
            std::vector<std::string>{application().string()}, environment);
    }

    std::unique_ptr<test::Testbed> testbed;
    // The launched applications' folders, removed when the test ends.
    std::list<testing::ScratchFolder> homes;
};

// On an emulated Corvane dongle: its card comes and goes with the dongle, and a dongle plugged
// back gets its profile.
TEST_F(ApplicationMockTest, ACorvaneDongleGetsItsCardAndItsProfileOnEveryPlug) {
    const auto headset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane);
    const auto dongle = test::makeHeadsetDongle(*testbed, headset);
    dongle->plug();
    const auto launched = launch({});
    testing::ChildProcess& app = *launched;
    ASSERT_TRUE(app.isStarted());
    const auto cardsLine = [&](bool withCards) {
        return app.waitForLine(
            [&](const std::string& line) {
                return isCardsLine(line) && cardsOf(line).empty() != withCards;
            },
            testing::eventDeadline);
    };

    const std::string shown = cardsLine(true);
    ASSERT_FALSE(shown.empty()) << "no card; the application said:\n"
                                << ::testing::PrintToString(app.lines());
    EXPECT_EQ(cardsOf(shown).find(','), std::string::npos) << shown;
    const auto profile = defaultProfileFrames();
    ASSERT_FALSE(profile.empty());
    // The profile follows the queries of the connection; give the writer its time.
    const auto pushed = [&](std::size_t from) {
        const auto deadline = std::chrono::steady_clock::now() + testing::eventDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            if (inOrder(framesReceived(*headset, from), profile)) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    };
    EXPECT_TRUE(pushed(0));

    dongle->unplug();
    EXPECT_FALSE(cardsLine(false).empty()) << "the card stayed";

    const std::size_t before = headset->receivedReports().size();
    dongle->plug();
    EXPECT_EQ(cardsLine(true), shown);
    EXPECT_TRUE(pushed(before));
    EXPECT_TRUE(app.isRunning());
}

// The start lists the devices once, for every watch of them, on the main thread (no other thread
// opens devices meanwhile); it leaves libusb, which lists every USB device as it starts, to the
// first update. The dongle present at start has its card all the same.
TEST_F(ApplicationMockTest, TheStartListsTheDevicesOnceAndLeavesLibusbAlone) {
    const auto dongle = test::makeHeadsetDongle(
        *testbed, std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane));
    dongle->plug();
    const fs::path probe =
        testing::buildDirectory() / "test-fixtures" / "quorvel-device-listing-probe.so";
    ASSERT_TRUE(fs::exists(probe)) << probe;
    const testing::ScratchFolder listings("device-listings");
    const fs::path calls = listings / "calls";
    const char* preloaded = std::getenv("LD_PRELOAD");
    const auto launched = launch(
        {"LD_PRELOAD=" + std::string(preloaded != nullptr ? preloaded : "") + ":" + probe.string(),
         "QUORVEL_PROBE_LOG=" + calls.string()});
    testing::ChildProcess& app = *launched;
    ASSERT_TRUE(app.isStarted());

    const std::string shown = app.waitForLine(
        [](const std::string& line) { return isCardsLine(line) && !cardsOf(line).empty(); },
        testing::eventDeadline);
    ASSERT_FALSE(shown.empty()) << "no card; the application said:\n"
                                << ::testing::PrintToString(app.lines());
    EXPECT_EQ(testing::readTextFile(calls), "udev_enumerate_scan_devices main\n");
    EXPECT_TRUE(app.isRunning());
}

// Polls `done` up to the deadline, for what another process does in its own time.
bool eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + testing::eventDeadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The sound server and Bluetooth wait for the window so as not to hold it back, but they come:
// once the first frame is drawn the application is a client of the sound server and has opened
// its Bluetooth adapter.
TEST_F(ApplicationMockTest, TheSoundServerAndBluetoothAreReachedOnceTheFirstFrameIsDrawn) {
    const testing::PrivateSoundServer sound;
    ASSERT_TRUE(sound.isRunning()) << sound.error();
    const auto launched = launch({"PULSE_SERVER=" + sound.address()});
    testing::ChildProcess& app = *launched;
    ASSERT_TRUE(app.isStarted());

    EXPECT_TRUE(eventually([&] {
        return sound.pactl({"list", "clients"})
                   .output.find("application.process.id = \"" + std::to_string(app.pid()) + "\"") !=
               std::string::npos;
    })) << sound.pactl({"list", "clients"}).output;
    const std::string maps = "/proc/" + std::to_string(app.pid()) + "/maps";
    EXPECT_NE(testing::readTextFile(maps).find(std::string(bluetoothAdapterModuleName)),
              std::string::npos);
    EXPECT_TRUE(app.isRunning());
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The removal of what earlier runs left in a temporary folder of a test's own, held back at its
// first lock by the probe (preloaded into the application) until the gate opens.
class HeldLeftoverRemoval {
  public:
    HeldLeftoverRemoval()
        : scratch_("leftover-removal"),
          temporary_(fs::canonical(scratch_.location()) / "tmp"),
          calls_(scratch_ / "calls"),
          gate_(scratch_ / "gate") {
        fs::create_directories(instanceFoldersIn(temporary_));
        EXPECT_EQ(::mkfifo(gate_.c_str(), 0600), 0);
    }

    // A folder an instance killed while it held it left in the instances' folder, with a file and
    // a folder in it.
    fs::path leftOver(const std::string& name) const {
        const fs::path folder = instanceFoldersIn(temporary_) / name;
        fs::create_directories(folder / "inner");
        testing::writeTextFile(folder / "image.bin", "image");
        testing::writeTextFile(folder / "inner" / ".image.bin.Ab12Cd", "part");
        return folder;
    }

    // The application's environment: the probe, the folders and the gate.
    std::vector<std::string> environment() const {
        const fs::path probe =
            testing::buildDirectory() / "test-fixtures" / "quorvel-device-listing-probe.so";
        EXPECT_TRUE(fs::exists(probe)) << probe;
        const char* preloaded = std::getenv("LD_PRELOAD");
        return {"LD_PRELOAD=" + std::string(preloaded != nullptr ? preloaded : "") + ":" +
                    probe.string(),
                "QUORVEL_PROBE_LOG=" + calls_.string(),
                "QUORVEL_PROBE_LOCKS_IN=" + instanceFoldersIn(temporary_).string(),
                "QUORVEL_PROBE_LOCK_GATE=" + gate_.string(), "TMPDIR=" + temporary_.string()};
    }

    // The locks the removal took in the instances' folder, each as "flock <thread>".
    std::vector<std::string> locks() const {
        std::vector<std::string> lines;
        std::istringstream text(testing::readTextFile(calls_));
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("flock ")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Lets the removal go on, from its first lock.
    bool open() {
        opened_ = FileDescriptor(openRetrying(gate_.c_str(), O_WRONLY));
        return opened_.valid();
    }

  private:
    const testing::ScratchFolder scratch_;
    const fs::path temporary_;
    const fs::path calls_;
    const fs::path gate_;
    FileDescriptor opened_;
};

// What earlier runs left in the temporary folder goes on a thread of its own once the window is
// up: while that removal is held back (the probe stops its first lock), the window is there and
// follows the devices, and the leftover goes once the removal may go on.
TEST_F(ApplicationMockTest, LeftoversOfEarlierRunsAreRemovedBesideTheWindow) {
    HeldLeftoverRemoval removal;
    const fs::path leftover = removal.leftOver("downloads-Ab12Cd");
    // Plugged once the removal waits.
    const auto dongle = test::makeHeadsetDongle(
        *testbed, std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane));
    const auto launched = launch(removal.environment());
    testing::ChildProcess& app = *launched;
    ASSERT_TRUE(app.isStarted());
    const auto cardsLine = [&](bool withCards) {
        return app.waitForLine(
            [&](const std::string& line) {
                return isCardsLine(line) && cardsOf(line).empty() != withCards;
            },
            testing::eventDeadline);
    };

    EXPECT_FALSE(cardsLine(false).empty()) << ::testing::PrintToString(app.lines());
    ASSERT_TRUE(eventually([&] { return !removal.locks().empty(); })) << "the removal never began";
    dongle->plug();
    EXPECT_FALSE(cardsLine(true).empty()) << ::testing::PrintToString(app.lines());
    EXPECT_EQ(testing::readTextFile(leftover / "image.bin"), "image");

    ASSERT_TRUE(removal.open());
    EXPECT_TRUE(eventually([&] { return !fs::exists(leftover); }));
    EXPECT_EQ(removal.locks(), std::vector<std::string>{"flock thread"});
    EXPECT_TRUE(app.isRunning());
}

// A quit while that removal goes on stops it, and waits only for what it is removing: the removal
// ends in the folder it holds, before any entry of it, and takes no other folder; what it did not
// reach stays for a later start, and the log says so. The probe holds the removal at its first
// lock until the quit has asked it to stop.
TEST_F(ApplicationMockTest, AQuitStopsTheRemovalOfLeftoversAndLeavesTheRestToALaterStart) {
    HeldLeftoverRemoval removal;
    const std::vector<fs::path> leftovers{removal.leftOver("downloads-Ab12Cd"),
                                          removal.leftOver("firmware-Ab12Cd")};
    const auto launched = launch(removal.environment());
    testing::ChildProcess& app = *launched;
    ASSERT_TRUE(app.isStarted());
    const fs::path logs = homes.back() / "state" / "com.zentrik.QuorvelDesktopApp" / "logs";
    const auto logged = [&logs](const std::string& text) {
        std::error_code error;
        for (const auto& file : fs::directory_iterator(logs, error)) {
            if (testing::readTextFile(file.path()).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(eventually([&] { return !removal.locks().empty(); })) << "the removal never began";

    ASSERT_EQ(::kill(app.pid(), SIGTERM), 0);
    EXPECT_TRUE(eventually([&] { return logged("Stopped the removal of what earlier runs left"); }))
        << ::testing::PrintToString(app.lines());
    ASSERT_TRUE(removal.open());
    EXPECT_TRUE(eventually([&] { return !app.isRunning(); }));
    for (const fs::path& leftover : leftovers) {
        EXPECT_EQ(testing::readTextFile(leftover / "image.bin"), "image") << leftover;
        EXPECT_EQ(testing::readTextFile(leftover / "inner" / ".image.bin.Ab12Cd"), "part")
            << leftover;
    }
    EXPECT_EQ(removal.locks(), std::vector<std::string>{"flock thread"});
}

}  // namespace
}  // namespace quorvel
