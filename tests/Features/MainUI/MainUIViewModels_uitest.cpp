// The rules of the device cards, the device list and the settings page, without drawing.

#include <gtest/gtest.h>

#include "Features/MainUI/Models/AppSettingsViewModel.h"
#include "Features/MainUI/Models/DeviceCardViewModel.h"
#include "Features/MainUI/Models/DeviceListViewModel.h"
#include "Features/MainUI/Services/RegistryProfileDirectory.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "UiSupport/UiFixture.h"
#include "Utils/UserDefaults.h"

namespace quorvel::testing {
namespace {

// Two headset lines, because stored ids and profiles are kept per device type: a test can empty or
// change the Rondel manager while the Corvane one keeps its presets.
const DeviceType kCorvaneHeadset = DeviceType::headset(HeadsetSubtype::corvane);
const DeviceType kRondel = DeviceType::headset(HeadsetSubtype::rondel3);

// Gathers the names of all flagged entries instead of asking currentEntry(), so that two current
// entries, or none, show up as a list of the wrong length. Comparing with a list of one name
// therefore also checks that exactly one entry is current.
std::vector<std::string> currentNames(DeviceCardViewModel& card) {
    std::vector<std::string> names;
    for (const auto& entry : card.profiles()) {
        if (entry->isCurrent) {
            names.push_back(entry->profile.nameVal);
        }
    }
    return names;
}

using DeviceCardViewModelTest = UiFixture;

TEST_F(DeviceCardViewModelTest, CurrentProfileIsTheStoredLastOneElseTheDefaultPreset) {
    FakeProfileManager& manager = profiles.manager(kCorvaneHeadset);
    auto device = std::make_shared<DeviceMetadata>(kCorvaneHeadset);

    // A new card is built after each change of the stored id, so each check covers the choice made
    // from what is stored at that moment: nothing, then the id of "work", then an id no profile
    // has.
    DeviceCardViewModel fresh(device, &profiles);
    EXPECT_EQ(currentNames(fresh), std::vector<std::string>{"default"});

    manager.setLastProfileId(manager.byName("work").id);
    DeviceCardViewModel stored(device, &profiles);
    EXPECT_EQ(currentNames(stored), std::vector<std::string>{"work"});

    // An id without a profile must lead back to the default preset. If the card took it as it is,
    // no entry would be current.
    manager.setLastProfileId(std::string("no-such-id"));
    DeviceCardViewModel stale(device, &profiles);
    EXPECT_EQ(currentNames(stale), std::vector<std::string>{"default"});
}

TEST_F(DeviceCardViewModelTest, ADeviceWithoutProfilesHasNoCurrentProfileAndDoesNotStop) {
    // Cleared before the card is built, so the card starts with no entries. Callers have to expect
    // a null currentEntry() and an empty currentProfile() here.
    profiles.manager(kRondel).clearProfiles();
    DeviceCardViewModel card(std::make_shared<DeviceMetadata>(kRondel), &profiles);
    EXPECT_TRUE(card.profiles().empty());
    EXPECT_EQ(card.currentEntry(), nullptr);
    EXPECT_FALSE(card.currentProfile().has_value());

    // A card may also be built without a profile directory. It then answers that there is no
    // current profile, and must not reach through the null pointer.
    DeviceCardViewModel detached(std::make_shared<DeviceMetadata>(kRondel), nullptr);
    EXPECT_FALSE(detached.currentProfile().has_value());
}

TEST_F(DeviceCardViewModelTest, AppendMakesTheOnlyCurrentEntryAndDeleteRemovesByIdOnce) {
    FakeProfileManager& manager = profiles.manager(kCorvaneHeadset);
    const CardProfile movie = manager.addCustom("Movie");
    DeviceCardViewModel card(std::make_shared<DeviceMetadata>(kCorvaneHeadset), &profiles);
    card.isCreateNewProfileMode = true;

    // appendProfile moves the current mark from the default preset to the new entry, puts that
    // entry last, returns it and ends the name entry mode.
    const auto entry = card.appendProfile({"new-id", "Night", kCorvaneHeadset});
    EXPECT_FALSE(card.isCreateNewProfileMode);
    EXPECT_EQ(currentNames(card), std::vector<std::string>{"Night"});
    EXPECT_EQ(card.profiles().back(), entry);

    // Movie was added before the card was built, so it follows the three presets at index 3; the
    // assertion stops the test before another profile could be deleted. The entry is copied out of
    // the list because it is used again after its removal.
    auto movieEntry = card.profiles()[3];
    ASSERT_EQ(movieEntry->profile.nameVal, "Movie");
    card.deleteProfile(movieEntry);
    card.deleteProfile(movieEntry);  // already gone: nothing more happens
    // Three presets, Movie and Night make five entries; without Movie four are left, so the second
    // deletion took nothing else away.
    EXPECT_EQ(card.profiles().size(), 4u);
    // The manager's log tells what the card's list cannot: a repeated deletion must not ask the
    // manager to remove the profile a second time.
    EXPECT_EQ(
        std::count(profiles.log.begin(), profiles.log.end(), "type_headset_corvane remove Movie"),
        1);
}

TEST_F(DeviceCardViewModelTest, NamesOfPresetsInAnyCaseOrLanguageAndTakenNamesAreRefused) {
    profiles.manager(kCorvaneHeadset).addCustom("Movie");
    DeviceCardViewModel card(std::make_shared<DeviceMetadata>(kCorvaneHeadset), &profiles);
    // Preset names are compared without regard to case and in several languages, while custom
    // names are compared exactly: with "Movie" present, "movie" is still free. The whole name
    // counts, so "Default 2" is accepted although it begins with a preset's name, and a name of
    // blanks only counts as empty.
    const struct {
        const char* name;
        ProfileNameProblem problem;
    } cases[] = {
        {"", ProfileNameProblem::empty},
        {"   ", ProfileNameProblem::empty},
        {"gaming", ProfileNameProblem::preset},
        {"GAMING", ProfileNameProblem::preset},
        {"Default", ProfileNameProblem::preset},
        {"Standard", ProfileNameProblem::preset},
        {"par défaut", ProfileNameProblem::preset},
        {"PRÁCE", ProfileNameProblem::preset},
        {"Werk", ProfileNameProblem::preset},
        {"Movie", ProfileNameProblem::taken},
        {"movie", ProfileNameProblem::none},
        {"Night", ProfileNameProblem::none},
        {"Default 2", ProfileNameProblem::none},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(card.checkName(QString::fromUtf8(test.name)), test.problem) << test.name;
    }
}

TEST_F(DeviceCardViewModelTest, ANewProfileIsACopyOfTheCurrentOneUnderAnAcceptedName) {
    FakeProfileManager& manager = profiles.manager(kCorvaneHeadset);
    manager.addCustom("Movie");
    DeviceCardViewModel card(std::make_shared<DeviceMetadata>(kCorvaneHeadset), &profiles);
    using Result = NewProfileOutcome::Result;
    // Blanks alone end the name entry without a complaint, whereas a preset's or a taken name is
    // refused with its problem. The outcome carries a copy only when the result is create.
    const struct {
        const char* typed;
        Result result;
        ProfileNameProblem problem;
    } cases[] = {
        {"  Night ", Result::create, ProfileNameProblem::none},
        {"   ", Result::leaveNameEntry, ProfileNameProblem::empty},
        {"Gaming", Result::refuse, ProfileNameProblem::preset},
        {"Movie", Result::refuse, ProfileNameProblem::taken},
    };
    for (const auto& test : cases) {
        // The whole log is compared below, so each case must start with an empty one. For a
        // refused name it has to stay empty, which shows that the manager was not even asked for a
        // copy.
        profiles.log.clear();
        const NewProfileOutcome outcome = card.newProfile(QString::fromUtf8(test.typed));
        EXPECT_EQ(outcome.result, test.result) << test.typed;
        EXPECT_EQ(outcome.problem, test.problem) << test.typed;
        EXPECT_EQ(outcome.copy.has_value(), test.result == Result::create) << test.typed;
        // Only an accepted name is copied, without the blanks around it.
        EXPECT_EQ(profiles.log, test.result == Result::create
                                    ? std::vector<std::string>{"type_headset_corvane duplicate "
                                                               "default as Night"}
                                    : std::vector<std::string>{})
            << test.typed;
    }
    // "Night" was already accepted in the loop and is accepted again: newProfile only hands back a
    // copy, and the name is not taken until the caller adds that copy.
    const NewProfileOutcome night = card.newProfile(QStringLiteral("Night"));
    ASSERT_TRUE(night.copy.has_value());
    EXPECT_EQ(night.copy->nameVal, "Night");

    // Here the name passes the card's own check and the manager refuses the copy. The manager's
    // error has to come back as the matching name problem, not as a create without a copy.
    manager.copyRefusal = ProfileError::presetName;
    const NewProfileOutcome refused = card.newProfile(QStringLiteral("Evening"));
    EXPECT_EQ(refused.result, Result::refuse);
    EXPECT_EQ(refused.problem, ProfileNameProblem::preset);

    // Without a current profile there is nothing to copy, so even a good name leaves the name
    // entry instead of being refused.
    profiles.manager(kRondel).clearProfiles();
    DeviceCardViewModel empty(std::make_shared<DeviceMetadata>(kRondel), &profiles);
    EXPECT_EQ(empty.newProfile(QStringLiteral("Evening")).result, Result::leaveNameEntry);
}

TEST_F(DeviceCardViewModelTest, OnlyACustomProfileIsRenamedAndOnlyToAnAcceptedNewName) {
    profiles.manager(kCorvaneHeadset).addCustom("Movie");
    profiles.manager(kCorvaneHeadset).addCustom("Music");
    DeviceCardViewModel card(std::make_shared<DeviceMetadata>(kCorvaneHeadset), &profiles);
    // Searches by the name an entry has at the time of the call, and gives an empty entry when
    // none matches. After a successful rename the old name finds nothing, which is why the Movie
    // entry is held in a variable before it becomes "Films".
    const auto entryNamed = [&](const std::string& name) {
        for (const auto& entry : card.profiles()) {
            if (entry->profile.nameVal == name) {
                return entry;
            }
        }
        return DeviceProfileEntry{};
    };
    using Result = RenameOutcome::Result;

    profiles.log.clear();
    EXPECT_EQ(card.rename(entryNamed("gaming"), QStringLiteral("Play")).result, Result::unchanged);
    // The blanks are dropped before the comparison, so " Movie " is the entry's own name: the
    // result is unchanged, not a clash with itself.
    EXPECT_EQ(card.rename(entryNamed("Movie"), QStringLiteral(" Movie ")).result,
              Result::unchanged);
    EXPECT_EQ(card.rename(nullptr, QStringLiteral("Play")).result, Result::unchanged);
    const RenameOutcome taken = card.rename(entryNamed("Movie"), QStringLiteral("Music"));
    EXPECT_EQ(taken.result, Result::refuse);
    EXPECT_EQ(taken.problem, ProfileNameProblem::taken);
    EXPECT_EQ(card.rename(entryNamed("Movie"), QStringLiteral("Default")).problem,
              ProfileNameProblem::preset);
    // None of the calls so far may have reached the manager, whether they were refused or changed
    // nothing.
    EXPECT_TRUE(profiles.log.empty());
    EXPECT_EQ(entryNamed("gaming")->profile.nameVal, "gaming");

    // A rename changes the entry in place, so the pointer held here shows the new name. The
    // manager gets a single replace under the same id, so that an id stored as the last profile
    // still finds it.
    const auto movie = entryNamed("Movie");
    EXPECT_EQ(card.rename(movie, QStringLiteral(" Films ")).result, Result::renamed);
    EXPECT_EQ(movie->profile.nameVal, "Films");
    EXPECT_EQ(profiles.log, std::vector<std::string>{"type_headset_corvane replace Films"});
    EXPECT_EQ(profiles.manager(kCorvaneHeadset).byName("Films").id, movie->profile.id);
}

// Over the real profile managers: a profile the settings have no room for is not made, and a
// rename that would not fit is refused with the name kept, on the card and in the list.
TEST_F(DeviceCardViewModelTest, AProfileTheSettingsHaveNoRoomForIsRefusedForThatReason) {
    RegistryProfileDirectory directory(profileManagers.registry());
    DeviceCardViewModel card(std::make_shared<DeviceMetadata>(kCorvaneHeadset), &directory);
    const NewProfileOutcome movie = card.newProfile(QStringLiteral("Movie"));
    ASSERT_EQ(movie.result, NewProfileOutcome::Result::create);
    // newProfile has only made the copy, so it is added to the card and to the manager separately.
    // The pending writes are flushed before the used bytes are read below; otherwise the limit
    // would be set without counting Movie.
    const DeviceProfileEntry entry = card.appendProfile(*movie.copy);
    directory.managerFor(kCorvaneHeadset)->add(*movie.copy);
    profileManagers.registry().flushPendingWrites();
    const ProfileManagerBase& stored =
        profileManagers.registry().headsetManager(HeadsetSubtype::corvane);
    ASSERT_EQ(stored.profiles().size(), 4U);
    // Leaves 40 bytes free. Going from "Movie" to 60 letters needs 55 more and is refused, while
    // "Film" is one letter shorter than "Movie" and still fits.
    settings.setCapacity(settings.usedBytes() + 40);

    const NewProfileOutcome night = card.newProfile(QStringLiteral("Night"));
    EXPECT_EQ(night.result, NewProfileOutcome::Result::refuse);
    EXPECT_EQ(night.problem, ProfileNameProblem::noRoom);
    EXPECT_EQ(stored.profiles().size(), 4U);

    const RenameOutcome longer = card.rename(entry, QString(60, QLatin1Char('n')));
    EXPECT_EQ(longer.result, RenameOutcome::Result::refuse);
    EXPECT_EQ(longer.problem, ProfileNameProblem::noRoom);
    // The refused name must appear neither on the card's entry nor in the manager's profile, or
    // the two would disagree about what is stored.
    EXPECT_EQ(entry->profile.nameVal, "Movie");
    EXPECT_EQ(stored.profile(entry->profile.id)->nameVal, "Movie");

    EXPECT_EQ(card.rename(entry, QStringLiteral("Film")).result, RenameOutcome::Result::renamed);
    EXPECT_EQ(stored.profile(entry->profile.id)->nameVal, "Film");
}

TEST_F(DeviceCardViewModelTest, TheCurrentProfileCannotBeDeletedAnyOtherAsksFirst) {
    profiles.manager(kCorvaneHeadset).addCustom("Movie");
    DeviceCardViewModel card(std::make_shared<DeviceMetadata>(kCorvaneHeadset), &profiles);
    // deletion() only gives the answer and removes nothing, so it can be called while going
    // through the list.
    for (const auto& entry : card.profiles()) {
        EXPECT_EQ(card.deletion(entry),
                  entry->isCurrent ? DeleteOutcome::refuseCurrent : DeleteOutcome::confirm)
            << entry->profile.nameVal;
    }
    // The loop got confirm for this same entry. Once it is marked current the answer turns to
    // refuseCurrent, so the mark is read at each call.
    const auto movie = card.profiles().back();
    card.markCurrent(movie);
    EXPECT_EQ(card.deletion(movie), DeleteOutcome::refuseCurrent);
}

// Each headset line's card shows its own name and picture; a headset byte of no line shows
// Tamber's, as it always has.
TEST_F(DeviceCardViewModelTest, HeadsetCardsShowTheirLineAndUnknownBytesTheStandIn) {
    struct Case {
        std::uint8_t byte;
        const char* name;
        std::string image;
    };
    for (const Case& c : {Case{0x00, "Corvane Wireless", "img_device_card_headset_corvane"},
                          Case{0x01, "Pallix Wireless", "img_device_card_headset_pallix"},
                          Case{0x02, "Rondel 3", "img_device_card_headset_rondel3"},
                          Case{0x03, "Tamber", "img_device_card_headset_tamber"},
                          Case{0x04, "Tamber", "img_device_card_headset_tamber"},
                          Case{0x3F, "Tamber", "img_device_card_headset_tamber"}}) {
        const DeviceType type = DeviceType::fromByte(c.byte);
        // The plus sign turns the byte into an int, so a failure prints a number; a std::uint8_t
        // would be printed as a character.
        EXPECT_EQ(DeviceCardViewModel::defaultName(type), QString::fromUtf8(c.name)) << +c.byte;
        EXPECT_EQ(DeviceCardViewModel::defaultImage(type), c.image) << +c.byte;
    }
}

TEST_F(DeviceCardViewModelTest, DefaultNamesAndPicturesFollowKindAndLine) {
    EXPECT_EQ(DeviceCardViewModel::defaultName(kRondel), QStringLiteral("Rondel 3"));
    EXPECT_EQ(DeviceCardViewModel::defaultName(DeviceType::mouse(MouseSubtype::tamber)),
              QStringLiteral("Tamber Mice"));
    // The byte carries the kind of device as well as the line: 0x45 gives a keyboard's picture,
    // while 0x3F above still gives a headset's.
    EXPECT_EQ(DeviceCardViewModel::defaultImage(DeviceType::fromByte(0x45)),
              "img_device_card_keyboard_tamber");
    EXPECT_EQ(DeviceCardViewModel::defaultImage(kCorvaneHeadset),
              "img_device_card_headset_corvane");

    // A custom name goes before the line's default, which would be "Rondel 3" here.
    auto named = std::make_shared<DeviceMetadata>(kRondel);
    named->setCustomName("Desk headset");
    EXPECT_EQ(DeviceCardViewModel(named, &profiles).deviceName(), QStringLiteral("Desk headset"));
}

using DeviceListViewModelTest = UiFixture;

TEST_F(DeviceListViewModelTest, ChoosingAnExistingProfileStoresAndAppliesItACreatedOneIsAdded) {
    DeviceListViewModel list(&profiles);
    list.reloadDevices({std::make_shared<DeviceMetadata>(kCorvaneHeadset)});
    DeviceCardViewModel& card = *list.cardViewModels().front();
    const auto gaming = card.profiles()[1];

    // The last argument tells whether the profile was just created. With false its id is stored as
    // the last one, the profile is synced and the update is announced, in that order.
    list.profileWillChange(card, gaming, false);
    list.profileWillChange(card, gaming, false);  // the current one again: applied again
    // The card gets the entry first, then the list is told with true. That only adds the profile
    // to the manager: no last, sync or updated line follows for Night.
    const auto created = card.appendProfile({"c1", "Night", kCorvaneHeadset});
    list.profileWillChange(card, created, true);

    EXPECT_EQ(profiles.log, (std::vector<std::string>{
                                "type_headset_corvane last gaming",
                                "type_headset_corvane sync gaming",
                                "type_headset_corvane updated",
                                "type_headset_corvane last gaming",
                                "type_headset_corvane sync gaming",
                                "type_headset_corvane updated",
                                "type_headset_corvane add Night",
                            }));
}

TEST_F(DeviceListViewModelTest, AConnectingHeadsetGetsTheCurrentProfileOfItsOwnCard) {
    profiles.manager(kRondel).setLastProfileId(profiles.manager(kRondel).byName("work").id);
    // Drops whatever the preparation logged, since the whole log is compared below.
    profiles.log.clear();
    DeviceListViewModel list(&profiles);
    list.reloadDevices({std::make_shared<DeviceMetadata>(kCorvaneHeadset),
                        std::make_shared<DeviceMetadata>(kRondel)});

    // The headsets connect in the opposite order to their cards, and only Rondel has "work"
    // stored. A list that took the first card, or the wrong one, would sync a different profile.
    // Connecting only syncs; it stores no last id.
    EXPECT_TRUE(list.headsetConnected(HeadsetSubtype::rondel3));
    EXPECT_TRUE(list.headsetConnected(HeadsetSubtype::corvane));
    EXPECT_FALSE(list.headsetConnected(HeadsetSubtype::pallix));  // no card of that line
    EXPECT_EQ(profiles.log, (std::vector<std::string>{"type_headset_rondel3 sync work",
                                                      "type_headset_corvane sync default"}));

    // The devices are loaded again so that the new card is built from the emptied manager. A card
    // of the right line is not enough: without a current profile the answer is false.
    profiles.manager(kCorvaneHeadset).clearProfiles();
    list.reloadDevices({std::make_shared<DeviceMetadata>(kCorvaneHeadset)});
    EXPECT_FALSE(list.headsetConnected(HeadsetSubtype::corvane));  // nothing to apply
}

using AppSettingsViewModelTest = UiFixture;

TEST_F(AppSettingsViewModelTest, LaunchAtLoginFollowsOnlyASuccessfulLoginItemChange) {
    AppSettingsViewModel model(environment, settings);
    using Outcome = AppSettingsViewModel::LaunchAtLoginOutcome;

    // The folder is checked before anything else, so no login item request is made from elsewhere.
    environment.inApplicationsFolder = false;
    EXPECT_EQ(model.setLaunchAtLogin(true), Outcome::notInApplicationsFolder);
    EXPECT_TRUE(environment.loginItemRequests.empty());

    // When the request fails the setting must stay off, or it would promise a login item that does
    // not exist, and nothing is posted to terminate.
    environment.inApplicationsFolder = true;
    environment.loginItemSucceeds = false;
    EXPECT_EQ(model.setLaunchAtLogin(true), Outcome::failed);
    EXPECT_FALSE(model.launchAtLogin());
    EXPECT_EQ(environment.terminatePosts, 0);

    environment.loginItemSucceeds = true;
    EXPECT_EQ(model.setLaunchAtLogin(true), Outcome::changed);
    EXPECT_TRUE(model.launchAtLogin());
    EXPECT_EQ(environment.terminatePosts, 1);

    // Turning it off never asks where the application lies.
    environment.inApplicationsFolder = false;
    EXPECT_EQ(model.setLaunchAtLogin(false), Outcome::changed);
    EXPECT_FALSE(model.launchAtLogin());
    // The first true is the failed request and the second the successful one; the attempt outside
    // the applications folder left no entry.
    EXPECT_EQ(environment.loginItemRequests, (std::vector<bool>{true, true, false}));
}

TEST_F(AppSettingsViewModelTest, StoresUpdatesAppearanceAndLanguage) {
    AppSettingsViewModel model(environment, settings);
    EXPECT_EQ(model.uiMode(), 1);  // light while nothing is stored
    // 0 is stored because the model already answers 1 with nothing stored, so a 1 would not show
    // that anything was written.
    model.setUIMode(0);
    model.setAutoUpdate(true);
    EXPECT_EQ(DefaultsKeys::app_ui_mode.read(settings), 0);
    EXPECT_TRUE(DefaultsKeys::app_auto_update.read(settings));

    const AppLanguage before = model.language();
    EXPECT_EQ(model.chooseLanguage(before), AppSettingsViewModel::LanguageOutcome::unchanged);
    // The starting language is not fixed here, so the other one is picked to differ from it:
    // German if it is French, French otherwise. Choosing the same one would only give unchanged
    // again.
    const AppLanguage other =
        before == AppLanguage::French ? AppLanguage::German : AppLanguage::French;
    EXPECT_EQ(model.chooseLanguage(other), AppSettingsViewModel::LanguageOutcome::stored);
    EXPECT_EQ(model.language(), other);

    // relaunch() passes on whether the new launch succeeded, and a failed attempt does not keep a
    // later one from working.
    environment.launchSucceeds = false;
    EXPECT_FALSE(model.relaunch());
    environment.launchSucceeds = true;
    EXPECT_TRUE(model.relaunch());
}

}  // namespace
}  // namespace quorvel::testing
