#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/Manager/Profiles/Headset/Corvane/HCV_ProfileManager.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Features/Manager/Profiles/Keyboard/KPX_ProfileManager.h"
#include "Platform/Linux/JsonFileSettingsStore.h"
#include "Support/ManualRunLoop.h"
#include "Support/ScratchFolder.h"
#include "Support/StoredProfiles.h"

// The profile store over the settings file the application really writes.
namespace quorvel {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;

const DeviceType corvaneHeadset = DeviceType::headset(HeadsetSubtype::corvane);
const std::string corvaneKey = "profiles_type_headset_corvane_v0";
const DeviceType pallixKeyboard = DeviceType::keyboard(KeyboardSubtype::pallix);

using testing::storedProfiles;

TEST(ProfileStoreTest, ABurstOfSliderEditsCostsOneSettingsFileWrite) {
    const testing::ScratchFolder folder;
    const std::string path = folder.file("settings.json");
    ManualRunLoop loop;
    std::string id;
    {
        JsonFileSettingsStore settings(path);
        ProfileStore store(settings, &loop);
        HCV_ProfileManager manager(corvaneHeadset, store, nullptr);
        store.flush();
        const std::uint64_t before = settings.fileWriteCount();

        auto profile = std::dynamic_pointer_cast<HCV_Profile>(manager.profiles()[0]);
        id = profile->id;
        for (int volume = 50; volume < 100; ++volume) {
            profile->micVolume = volume;
            EXPECT_FALSE(manager.upsert(profile));
        }
        loop.advance(milliseconds(500));
        EXPECT_EQ(settings.fileWriteCount(), before + 1);

        // The last edit before the application quits is written by the final flush.
        profile->micVolume = 123;
        EXPECT_FALSE(manager.upsert(profile));
        store.flush();
    }
    const JsonFileSettingsStore reread(path);
    const json stored = storedProfiles(reread, corvaneKey);
    EXPECT_EQ(stored[0].at("id"), id);
    EXPECT_EQ(stored[0].at("micVolume"), 123);
}

// Writes the settings file of a first start: a macro list with one macro, named "M", and the
// presets of the Corvane headset and of the keyboard.
void writeFirstStart(const std::string& path) {
    JsonFileSettingsStore settings(path);
    ProfileStore store(settings, nullptr);
    const json macro{{"id", KPX_MacroStore::firstMacroId}, {"name", "M"}, {"keys", json::array()}};
    settings.setValue(KPX_MacroStore::storageKey, json::array({macro}).dump());
    const HCV_ProfileManager headset(corvaneHeadset, store, nullptr);
    const KPX_ProfileManager keyboard(pallixKeyboard, store);
    store.flush();
}

// A file that would pass its size limit cannot be written, and then no later change of any device
// could be: the one profile that would pass it is refused, and the file stays writable.
TEST(ProfileStoreTest, AProfileThatWouldPassTheFileLimitIsRefusedAndLaterEditsAreStored) {
    const testing::ScratchFolder folder;
    const std::string path = folder.file("settings.json");
    writeFirstStart(path);
    // The macro's name made as long as leaves the file a few bytes short of the limit.
    constexpr std::uint64_t shortOfLimit = 100;
    const std::uint64_t size = JsonFileSettingsStore::maxFileBytes - shortOfLimit;
    std::string contents = testing::ScratchFolder::read(path);
    const std::string name = R"(\"name\":\"M\")";
    const std::size_t at = contents.find(name);
    ASSERT_NE(at, std::string::npos) << contents;
    contents.insert(at + name.size() - 2, size - contents.size(), 'm');
    folder.write("settings.json", contents);
    ASSERT_EQ(std::filesystem::file_size(path), size);

    {
        JsonFileSettingsStore settings(path);
        ProfileStore store(settings, nullptr);
        HCV_ProfileManager headset(corvaneHeadset, store, nullptr);
        KPX_ProfileManager keyboard(pallixKeyboard, store);
        const std::size_t keyboardProfiles = keyboard.profiles().size();

        const ProfileResult night = keyboard.duplicate(*keyboard.currentProfile(), "Night");
        ASSERT_TRUE(night);
        ASSERT_GT(night.profile->toJson().dump().size(), shortOfLimit);
        EXPECT_FALSE(keyboard.hasRoomToAdd(*night.profile));
        EXPECT_EQ(keyboard.add(night.profile), ProfileError::noRoom);
        EXPECT_EQ(keyboard.profiles().size(), keyboardProfiles);

        auto edited = std::dynamic_pointer_cast<HCV_Profile>(headset.profiles()[0]);
        edited->micVolume = 77;
        EXPECT_FALSE(headset.upsert(edited));
        store.flush();
    }
    const JsonFileSettingsStore reread(path);
    EXPECT_EQ(storedProfiles(reread, corvaneKey)[0].at("micVolume"), 77);
    const json keyboardList =
        storedProfiles(reread, ProfileManagerBase::profilesKey(pallixKeyboard));
    for (const json& record : keyboardList) {
        EXPECT_NE(record.at("nameVal"), "Night");
    }
}

// While it lives, no file of the process may grow past `bytes`: a write beyond fails as on a
// full disk (EFBIG, with SIGXFSZ ignored), even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

// On a full disk the settings file keeps what it held, whole, and the edit waits in memory until
// the file can be written again; the quit then stores it.
TEST(ProfileStoreTest, AnEditTheFullDiskRefusesIsStoredOnceTheFileCanBeWritten) {
    const testing::ScratchFolder folder;
    const std::string path = folder.file("settings.json");
    ManualRunLoop loop;
    {
        JsonFileSettingsStore file(path);
        DurableSettingsStore settings(file, &loop);
        ProfileStore store(settings, &loop);
        HCV_ProfileManager manager(corvaneHeadset, store, nullptr);
        store.flush();
        const std::string before = testing::ScratchFolder::read(path);
        auto profile = std::dynamic_pointer_cast<HCV_Profile>(manager.profiles()[0]);
        {
            const FileSizeLimit full(64);
            profile->safeHearingLevel = 3;
            EXPECT_FALSE(manager.upsert(profile));
            loop.advance(milliseconds(500));
            store.flush();
            EXPECT_TRUE(settings.hasUnsavedChanges());
        }
        EXPECT_EQ(testing::ScratchFolder::read(path), before);
        // As the quit tries it once more.
        settings.retryWrite();
        EXPECT_FALSE(settings.hasUnsavedChanges());
    }
    const JsonFileSettingsStore reread(path);
    EXPECT_EQ(storedProfiles(reread, corvaneKey)[0].at("safeHearingLevel"), 3);
}

}  // namespace
}  // namespace quorvel
