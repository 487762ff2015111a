// Every writer of the user defaults against a disk that refuses writes and then takes them again:
// none of them can lose what it wrote, and the user is told once.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Common/Core/RelaunchHandOver.h"
#include "Features/MainUI/Models/AppSettingsViewModel.h"
#include "Features/Manager/Profiles/Headset/Corvane/HCV_ProfileManager.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Features/Manager/Profiles/ProfileStore.h"
#include "Support/FillableSettingsStore.h"
#include "Support/ManualRunLoop.h"
#include "Support/StoredProfiles.h"
#include "UiSupport/UiFakes.h"
#include "Utils/AppLanguage.h"
#include "Utils/UserDefaults.h"

namespace quorvel::testing {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;

// Each case reads its profile back from this device type's list, so the type and the storage key
// below must name the same list. A mismatch would make the helpers read a list the manager never
// writes.
const DeviceType corvaneHeadset = DeviceType::headset(HeadsetSubtype::corvane);
const std::string corvaneKey = "profiles_type_headset_corvane_v0";

// The writers over one settings store, as the application wires them.
struct Writers {
    // Members are built in declaration order, and several take a reference to an earlier one:
    // profiles to profileStore, macros to center, appSettings to environment. The hand-over
    // lambdas capture this, so an instance must stay where it was built. The first lambda flushes
    // coalesced profile edits into the settings, the second counts releases.
    Writers(SettingsStore& settings, ManualRunLoop& loop)
        : profileStore(settings, &loop),
          profiles(corvaneHeadset, profileStore, nullptr),
          macros(settings, center),
          appSettings(environment, settings),
          handOver(settingsKeepingHandOver(
              settings, [this] { profileStore.flush(); }, [this] { ++releases; }, {})) {}

    // Returns the hand-over's own verdict. The launch step does nothing but count and report
    // success, so a false result with launches still at zero means that the hand-over refused
    // before it came to launching.
    bool restart() {
        return handOver.around([this] {
            ++launches;
            return true;
        });
    }

    ProfileStore profileStore;
    HCV_ProfileManager profiles;
    NotificationCenter center;
    KPX_MacroStore macros;
    FakeAppEnvironment environment;
    AppSettingsViewModel appSettings;
    RelaunchHandOver handOver;
    int releases = 0;
    int launches = 0;
};

// Takes any SettingsStore, so the same check runs against the durable store, which also shows
// pending values, and against the bare disk. It reads the first stored profile, so the list must
// already have been written.
int storedMicVolume(const SettingsStore& settings) {
    return storedProfiles(settings, corvaneKey)[0].at("micVolume").get<int>();
}

// The macro list is stored as a JSON text inside a string value, hence the second parse. A missing
// value and an empty list both give nullopt, which compares unequal to any name, so a check before
// the first write fails instead of throwing.
std::optional<std::string> storedMacroName(const SettingsStore& settings) {
    const auto stored = settings.value(KPX_MacroStore::storageKey);
    if (!stored) {
        return std::nullopt;
    }
    const json list = json::parse(stored->get<std::string>());
    return list.empty() ? std::nullopt : std::optional(list.back().at("name").get<std::string>());
}

// One row per writer. The write step runs with the disk refusing, and holds is asked about both
// stores before and after the retry, so it must only read.
struct WriterCase {
    const char* writer;
    // Makes the change, while the disk is full.
    std::function<void(Writers&, ManualRunLoop&)> write;
    // Whether `settings` hold the change.
    std::function<bool(const SettingsStore& settings)> holds;
};

const std::vector<WriterCase>& writerCases() {
    static const std::vector<WriterCase> cases{
        {"a profile edit",
         [](Writers& writers, ManualRunLoop& loop) {
             auto profile = std::dynamic_pointer_cast<HCV_Profile>(writers.profiles.profiles()[0]);
             profile->micVolume = 42;
             EXPECT_FALSE(writers.profiles.upsert(profile));
             // The edit reaches the settings store only when the profile store's delay has run
             // out; without this step the change would not be readable there yet.
             loop.advance(ProfileStore::defaultMaxDelay);
         },
         [](const SettingsStore& settings) { return storedMicVolume(settings) == 42; }},
        {"a macro save",
         [](Writers& writers, ManualRunLoop&) {
             KPX_Macro macro;
             macro.id = writers.macros.uniqueMacroID().value();
             macro.name = "Copy";
             // Saving succeeds although the disk is full, because the macro store writes to the
             // durable store, which keeps the value pending.
             EXPECT_TRUE(writers.macros.saveMacro(macro));
         },
         [](const SettingsStore& settings) { return storedMacroName(settings) == "Copy"; }},
        {"the appearance",
         [](Writers& writers, ManualRunLoop&) { writers.appSettings.setUIMode(2); },
         [](const SettingsStore& settings) {
             return DefaultsKeys::app_ui_mode.read(settings) == 2;
         }},
        {"automatic updates",
         [](Writers& writers, ManualRunLoop&) { writers.appSettings.setAutoUpdate(true); },
         [](const SettingsStore& settings) {
             return DefaultsKeys::app_auto_update.read(settings);
         }},
        {"the language",
         [](Writers& writers, ManualRunLoop&) {
             // This writer reports that the choice did not reach the disk, yet the choice is not
             // dropped: the test still expects to read Czech from the settings while the write is
             // pending.
             EXPECT_EQ(writers.appSettings.chooseLanguage(AppLanguage::Czech),
                       AppSettingsViewModel::LanguageOutcome::notStored);
         },
         [](const SettingsStore& settings) {
             // English is the only other language offered here, so Czech can come only from the
             // stored choice.
             return currentLanguage(settings, {"en"}) == AppLanguage::Czech;
         }},
        // A profile edit still waiting for its coalesced write when a restart hands over.
        {"the restart hand-over",
         [](Writers& writers, ManualRunLoop&) {
             auto profile = std::dynamic_pointer_cast<HCV_Profile>(writers.profiles.profiles()[0]);
             profile->micVolume = 43;
             EXPECT_FALSE(writers.profiles.upsert(profile));
             // No time is advanced after the edit, so only the flush inside the hand-over can
             // bring 43 into the settings. The hand-over then has to refuse, since the disk did
             // not take the value.
             EXPECT_FALSE(writers.restart());
         },
         [](const SettingsStore& settings) { return storedMicVolume(settings) == 43; }},
    };
    return cases;
}

TEST(SettingsWritersTest, NoWriterLosesAChangeTheDiskRefusesAndTheUserIsToldOnce) {
    for (const WriterCase& writerCase : writerCases()) {
        SCOPED_TRACE(writerCase.writer);
        // The loop, disk, settings and writers are fresh for each case and declared in order of
        // dependence. They are destroyed in reverse, so no writer outlives the store or loop it
        // refers to.
        ManualRunLoop loop;
        FillableSettingsStore disk;
        DurableSettingsStore settings(disk, &loop);
        Writers writers(settings, loop);
        // Lets the writes queued during construction land while the disk still accepts them. The
        // assertion below confirms a settled start, so that what is pending later comes from the
        // case's own write.
        loop.advance(ProfileStore::defaultMaxDelay);
        ASSERT_FALSE(settings.hasUnsavedChanges());
        int told = 0;
        // The notice is posted on the process-wide default center, not on the center member of
        // Writers, so the observer has to be registered there.
        const NotificationToken observer = NotificationCenter::defaultCenter().addObserver(
            std::string(DurableSettingsStore::notSavedNotification),
            [&](const Notification& notification) {
                // Counted before the assertion, because a failed ASSERT in a lambda leaves only
                // the lambda and the notice must be counted all the same.
                ++told;
                const auto* notSaved = notification.object.valueAs<SettingsNotSaved>();
                ASSERT_NE(notSaved, nullptr);
                EXPECT_TRUE(notSaved->userChanges);
            });

        disk.full = true;
        writerCase.write(writers, loop);
        loop.advance(milliseconds(1));
        EXPECT_TRUE(writerCase.holds(settings)) << "readable while pending";
        EXPECT_FALSE(writerCase.holds(disk.disk));
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(settings.hasUnsavedChanges());

        // No restart while the new instance would not find the change.
        EXPECT_FALSE(writers.restart());
        // Nothing may be released when the hand-over refuses, as the running instance carries on.
        // For the restart case this is already the second refusal.
        EXPECT_EQ(writers.releases, 0);
        EXPECT_EQ(writers.launches, 0);

        // Retries that fail too say nothing more; the first that the disk takes writes it.
        loop.advance(DurableSettingsStore::firstRetryDelay);
        EXPECT_FALSE(writerCase.holds(disk.disk));
        disk.full = false;
        // Advancing by the longest delay covers whatever wait the earlier failures have led to, so
        // one retry must fall within it.
        loop.advance(DurableSettingsStore::longestRetryDelay);
        EXPECT_TRUE(writerCase.holds(disk.disk)) << "written by the retry";
        EXPECT_FALSE(settings.hasUnsavedChanges());
        EXPECT_EQ(told, 1);
        // A timer left over here would mean that retrying goes on after everything has been
        // written.
        EXPECT_EQ(loop.activeTimerCount(), 0U);

        // With nothing pending the same hand-over goes through, releasing and launching exactly
        // once, which shows that the earlier refusals left no lasting block.
        EXPECT_TRUE(writers.restart());
        EXPECT_EQ(writers.releases, 1);
        EXPECT_EQ(writers.launches, 1);
    }
}

}  // namespace
}  // namespace quorvel::testing
