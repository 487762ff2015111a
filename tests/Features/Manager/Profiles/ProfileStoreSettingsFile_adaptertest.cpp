#include <gtest/gtest.h>

#include <string>

#include "Features/Manager/Profiles/Headset/Corvane/HCV_ProfileManager.h"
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

}  // namespace
}  // namespace quorvel
