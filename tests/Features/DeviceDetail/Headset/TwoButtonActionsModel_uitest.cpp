// The button-action model of the Pallix and Tamber headsets, over both lines: the assignments as
// they load from and store into the profile, and the look of the card while a function is
// dragged over it. No widget is made.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TouchControlsHandOn.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"
#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Ports/SettingsStore.h"
#include "Support/RecordingHeadsetCommandSender.h"

namespace quorvel::testing {
namespace {

using TbFunction = TwoButtonFunction;
using TbAction = TwoButtonAction;
using TbPos = TwoButtonPos;
using State = TwoButtonActionsViewModel::TargetState;
using Look = TwoButtonActionsViewModel::DeviceImageAppearance;
using Place = TwoButtonActionsViewModel::DropPlace;

// Runs one set of typed tests against both headset models, then two plain tests for the raw values
// and texts and for the frames a profile manager sends. LineOf pairs each model with its own
// profile type and with the other line's, so one test body can cover both the accepted and the
// refused profile. The fixture builds profile, features and model in that order and counts the
// saves the model reports. Most tests load controls first, change them through updateUnit or
// assign, and then read the profile's controls map back, since a store before any load writes an
// empty map.
template <typename Model>
struct LineOf;
template <>
struct LineOf<HPX_TouchActionsViewModel> {
    using Profile = HPX_Profile;
    using OtherProfile = HTB_Profile;
};
template <>
struct LineOf<HTB_TouchActionsViewModel> {
    using Profile = HTB_Profile;
    using OtherProfile = HPX_Profile;
};

template <typename Model>
class TwoButtonActionsModelTest : public ::testing::Test {
  protected:
    using Profile = typename LineOf<Model>::Profile;
    using Controls = typename Model::Controls;

    void SetUp() override { make(std::make_shared<Profile>()); }

    // Replaces profile, features and model together, so a test can call it again to start over
    // with another profile. The saves counter is not reset and runs on across calls.
    void make(ProfilePtr current) {
        profile = std::move(current);
        features = std::make_shared<TestFeaturesViewModel>(profile);
        viewModel = std::make_shared<Model>(features);
        // Every save the model reports must hand back the very profile object the fixture holds,
        // not an equal copy; only then does the count in saves say something about that profile.
        viewModel->saveProfile = [this](const ProfilePtr& saved) {
            EXPECT_EQ(saved, profile);
            ++saves;
        };
    }
    // The cast is unchecked, so this is valid only while the current profile is of the model's own
    // line. A test that puts in the other line's profile has to cast to that type itself.
    Profile& record() { return static_cast<Profile&>(*profile); }
    std::vector<TbFunction> functions() const {
        std::vector<TbFunction> result;
        for (const auto& unit : viewModel->gamingUnits()) {
            result.push_back(unit.ctrl);
        }
        return result;
    }

    ProfilePtr profile;
    std::shared_ptr<TestFeaturesViewModel> features;
    std::shared_ptr<Model> viewModel;
    int saves = 0;
};

using Lines = ::testing::Types<HPX_TouchActionsViewModel, HTB_TouchActionsViewModel>;
TYPED_TEST_SUITE(TwoButtonActionsModelTest, Lines);

TYPED_TEST(TwoButtonActionsModelTest, LoadsTheGamingRecordOrTheDefaultsAndStoresOneGamingEntry) {
    using Record = typename TestFixture::Controls;
    // The fixture is a base class that depends on the type parameter, so its members are found
    // only through this->, here and in the other typed tests.
    auto& model = *this->viewModel;
    // Stored before any load: an empty dictionary.
    this->record().controls = {{"gaming", Record::defaultControls()}};
    // The entry put in just above makes the result visible: the store replaces the whole map with
    // an empty one instead of leaving it alone, and still counts as a save.
    model.storeControls();
    EXPECT_TRUE(this->record().controls.empty());
    EXPECT_EQ(this->saves, 1);

    model.loadControls({});
    // Listed in the order of kAllTwoButtonActions: four volume button actions, then three of the
    // multifunction button. The two non entries are the volume button's press and hold and the
    // multifunction button's single tap.
    const std::vector<TbFunction> defaults{TbFunction::reusePlayPauseAnswerPhone,
                                           TbFunction::nextTrack,
                                           TbFunction::lastTrack,
                                           TbFunction::non,
                                           TbFunction::non,
                                           TbFunction::reuseSiriHearYourself,
                                           TbFunction::switchEQ};
    EXPECT_EQ(this->functions(), defaults);
    const std::vector<TbAction> order(kAllTwoButtonActions.begin(), kAllTwoButtonActions.end());
    std::vector<TbAction> actions;
    for (const auto& unit : model.gamingUnits()) {
        actions.push_back(unit.act);
        EXPECT_EQ(unit.btn, buttonOf(unit.act));
    }
    // The checks by index further down rely on this order, for instance 1 for volBtnTap2x, 2 for
    // volBtnTap3x and 5 for mainBtnTap2x.
    EXPECT_EQ(actions, order);

    // Only foreign keys: the defaults, then a single "gaming" entry replaces them.
    Record foreign = Record::defaultControls();
    // Moves the foreign record away from the defaults, so that reading it under either key would
    // show up in the functions. The key "Gaming" also pins that the lookup is case-sensitive.
    foreign.volBtnTap1x = 9;
    model.loadControls({{"media", foreign}, {"Gaming", foreign}});
    EXPECT_EQ(this->functions(), defaults);
    model.storeControls();
    ASSERT_EQ(this->record().controls.size(), 1U);
    EXPECT_EQ(this->record().controls.at("gaming"), Record::defaultControls());

    // A stored value outside the catalogue reads as no function and is stored as 0.
    Record odd = Record::defaultControls();
    odd.mainBtnTap2x = 42;
    odd.volBtnTap2x = -3;
    // The counterpart to the two odd values: 10 is in the catalogue, so it loads as hearYourself
    // and comes back as 10, while 42 and -3 both come back as 0.
    odd.volBtnTap3x = 10;
    model.loadControls({{"gaming", odd}});
    EXPECT_EQ(model.gamingUnits()[5].ctrl, TbFunction::non);
    EXPECT_EQ(model.gamingUnits()[1].ctrl, TbFunction::non);
    EXPECT_EQ(model.gamingUnits()[2].ctrl, TbFunction::hearYourself);
    model.storeControls();
    const Record stored = this->record().controls.at("gaming");
    EXPECT_EQ(stored.mainBtnTap2x, 0);
    EXPECT_EQ(stored.volBtnTap2x, 0);
    EXPECT_EQ(stored.volBtnTap3x, 10);
    // One save for each of the three storeControls calls; the loads in between add none.
    EXPECT_EQ(this->saves, 3);
}

TYPED_TEST(TwoButtonActionsModelTest, UpdatesOneUnitAndAlwaysStores) {
    auto& model = *this->viewModel;
    model.loadControls({});
    // volumeUp has the raw value 7, which is what the record is expected to hold for mainBtnTap3x.
    // The other six assignments must stay at their defaults.
    model.updateUnit({TbPos::multifunction, TbAction::mainBtnTap3x, TbFunction::volumeUp});
    auto expected = TestFixture::Controls::defaultControls();
    expected.mainBtnTap3x = 7;
    EXPECT_EQ(this->record().controls.at("gaming"), expected);
    EXPECT_EQ(this->saves, 1);

    // A button that does not carry the action changes nothing, but the profile is stored.
    model.updateUnit({TbPos::vol, TbAction::mainBtnTap1x, TbFunction::playPause});
    EXPECT_EQ(this->record().controls.at("gaming"), expected);
    EXPECT_EQ(this->saves, 2);

    // The seven units split by button, four for the volume button and three for the multifunction
    // button, each group keeping the overall order. So main[2] is mainBtnTap3x and still carries
    // the volumeUp set by the first update.
    ASSERT_EQ(model.units(TbPos::vol).size(), 4U);
    const auto main = model.units(TbPos::multifunction);
    ASSERT_EQ(main.size(), 3U);
    EXPECT_EQ(main[0].act, TbAction::mainBtnTap1x);
    EXPECT_EQ(main[2].ctrl, TbFunction::volumeUp);
}

TYPED_TEST(TwoButtonActionsModelTest, ADropRecordsOnlyWhileASceneIsChosen) {
    auto& model = *this->viewModel;
    model.loadControls({});
    // With no scene chosen the drop is refused as a whole: no unit is returned, no save is
    // reported and the profile's map stays empty, although the model has its defaults loaded.
    EXPECT_FALSE(model.assign(TbFunction::volumeUp, TbAction::volBtnTap3x));
    EXPECT_EQ(this->saves, 0);
    EXPECT_TRUE(this->record().controls.empty());

    model.scene = TypeParam::Scene::gaming;
    const auto unit = model.assign(TbFunction::volumeUp, TbAction::volBtnTap3x);
    ASSERT_TRUE(unit);
    // The caller passes only a function and an action; the button in the returned unit follows
    // from the action, here vol for volBtnTap3x.
    EXPECT_EQ(*unit, (TwoButtonActionsViewModel::Unit{TbPos::vol, TbAction::volBtnTap3x,
                                                      TbFunction::volumeUp}));
    EXPECT_EQ(this->record().controls.at("gaming").volBtnTap3x, 7);
    // Dropping non is an ordinary assignment that writes 0 over the default switchEQ, not a drop
    // that is ignored.
    model.assign(TbFunction::non, TbAction::mainBtnTap3x);
    EXPECT_EQ(this->record().controls.at("gaming").mainBtnTap3x, 0);
    EXPECT_EQ(this->saves, 2);
}

TYPED_TEST(TwoButtonActionsModelTest, AProfileOfAnotherLineIsNeverWritten) {
    using Other = typename LineOf<TypeParam>::OtherProfile;
    this->make(std::make_shared<Other>());
    this->viewModel->scene = TypeParam::Scene::gaming;
    this->viewModel->loadControls({});
    // The assignment still returns its unit, so a returned unit does not prove that anything was
    // stored. Only the save count and the profile's own map show that.
    EXPECT_TRUE(this->viewModel->assign(TbFunction::volumeUp, TbAction::volBtnTap1x));
    EXPECT_EQ(this->saves, 0);
    EXPECT_TRUE(static_cast<Other&>(*this->profile).controls.empty());

    // Features gone: nothing stored either.
    this->make(std::make_shared<typename TestFixture::Profile>());
    this->features.reset();
    this->viewModel->storeControls();
    EXPECT_EQ(this->saves, 0);
}

TEST(TwoButtonActionsTypesTest, RawValuesAndTitles) {
    // The values probe the edges of the two separate ranges: 4 comes right after volBtnPressHold,
    // which is 3, and 9 right before mainBtnTap1x, which is 10. A plain check between a lowest and
    // a highest value would let both through.
    for (const int raw : {-1, 4, 9, 13}) {
        EXPECT_FALSE(twoButtonActionFromRaw(raw)) << raw;
    }
    EXPECT_EQ(twoButtonActionFromRaw(10), TbAction::mainBtnTap1x);
    EXPECT_EQ(twoButtonActionFromRaw(3), TbAction::volBtnPressHold);
    for (const int raw : {0, 3}) {
        EXPECT_FALSE(twoButtonPosFromRaw(raw)) << raw;
    }
    EXPECT_EQ(twoButtonPosFromRaw(2), TbPos::multifunction);
    EXPECT_EQ(description(TbPos::vol), "Volume Button");
    EXPECT_EQ(description(TbPos::multifunction), "Multifunction Button");

    // Both functions occur in the default assignments, yet they have no title of their own, so
    // code that shows a title must cope with an empty one.
    EXPECT_TRUE(twoButtonFunctionTitle(TbFunction::reusePlayPauseAnswerPhone).isEmpty());
    EXPECT_TRUE(twoButtonFunctionTitle(TbFunction::reuseSiriHearYourself).isEmpty());
    EXPECT_EQ(twoButtonFunctionTitle(TbFunction::non), QStringLiteral("Disable Button"));
    EXPECT_EQ(twoButtonFunctionTitle(TbFunction::lastTrack), QStringLiteral("Previous Track"));
    for (const auto* traits : {&PallixButtonLine::traits(), &TamberButtonLine::traits()}) {
        EXPECT_EQ(actionTitle(*traits, TbAction::volBtnPressHold), QStringLiteral("Press Hold"));
        EXPECT_EQ(actionTitle(*traits, TbAction::mainBtnTap2x), QStringLiteral("2x Tap"));
    }
    // Each line's texts come from its own keys.
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
    EXPECT_EQ(actionTitle(TamberButtonLine::traits(), TbAction::volBtnPressHold),
              QStringLiteral("Gedrückt halten"));
    EXPECT_EQ(buttonCaption(PallixButtonLine::traits(), TbPos::multifunction),
              QStringLiteral("Multifunktionstaste"));
    // The installed language is state shared by the whole process, so English is put back for
    // whatever test runs next.
    installInterfaceLanguage(AppLanguage::English);
    EXPECT_EQ(TamberButtonLine::traits().notificationName("DragDidEnd"),
              "htb_touchControlsDragDidEnd");
}

// The look of the card through a drag: which buttons are lit and which target is selected.
TYPED_TEST(TwoButtonActionsModelTest, TheLookFollowsTheDrag) {
    auto& model = *this->viewModel;
    const auto states = [&model] {
        std::vector<State> all;
        for (const TbAction action : kAllTwoButtonActions) {
            all.push_back(model.targetState(action));
        }
        return all;
    };
    // Expected states by position in kAllTwoButtonActions: 2 is volBtnTap3x and 4 is mainBtnTap1x.
    // An index past the end, such as 7, changes none and so stands for all normal.
    const auto allNormalBut = [](std::size_t index, State state) {
        std::vector<State> all(7, State::normal);
        if (index < all.size()) {
            all[index] = state;
        }
        return all;
    };
    const Look both{true, {TbPos::vol, TbPos::multifunction}};
    EXPECT_EQ(model.appearance(), Look::normal);

    model.dragWillBegin();
    EXPECT_EQ(model.appearance(), both);

    // Enter a volume target, then the multifunction one; the exit from the first comes last.
    const Place volume3x = Place::target(TbAction::volBtnTap3x);
    const Place main1x = Place::target(TbAction::mainBtnTap1x);
    model.dropEntered(volume3x);
    EXPECT_EQ(model.appearance(), (Look{true, {TbPos::vol}}));
    EXPECT_EQ(states(), allNormalBut(2, State::selected));
    model.dropEntered(main1x);
    // This exit comes late, when main1x is already the last place entered, so it must be ignored.
    // If it cleared the selection, moving straight from one target to the next would leave the new
    // target unlit.
    model.dropExited(volume3x);
    EXPECT_EQ(model.appearance(), (Look{true, {TbPos::multifunction}}));
    EXPECT_EQ(states(), allNormalBut(4, State::selected));

    // The same moves with the exit first end the same way.
    model.dropExited(main1x);
    EXPECT_EQ(model.appearance(), both);
    EXPECT_EQ(states(), allNormalBut(7, State::normal));
    model.dropEntered(volume3x);
    model.dropExited(volume3x);
    model.dropEntered(main1x);
    EXPECT_EQ(model.appearance(), (Look{true, {TbPos::multifunction}}));
    EXPECT_EQ(states(), allNormalBut(4, State::selected));

    // Over a gap: cancelled, and nothing changes on entry.
    const Place gap = Place::gap(TbPos::vol);
    model.dropEntered(gap);
    EXPECT_EQ(model.dropProposal(gap), TwoButtonActionsViewModel::Proposal::cancel);
    EXPECT_EQ(model.dropProposal(main1x), TwoButtonActionsViewModel::Proposal::copy);
    // The gap becomes the last place entered although the selection stays on main1x. That is why
    // the exit from main1x below has no effect and only the exit from the gap clears the
    // selection.
    EXPECT_EQ(model.lastDragEnterPlace(), gap);
    EXPECT_EQ(states(), allNormalBut(4, State::selected));
    // Leaving the target entered before the gap changes nothing either.
    model.dropExited(main1x);
    EXPECT_EQ(states(), allNormalBut(4, State::selected));
    model.dropExited(gap);
    EXPECT_EQ(model.appearance(), both);
    EXPECT_EQ(states(), allNormalBut(7, State::normal));

    // A disabled target keeps its state through a whole session.
    model.setTargetState(TbAction::volBtnTap1x, State::disabled);
    model.dropEntered(Place::target(TbAction::volBtnTap2x));
    EXPECT_EQ(model.targetState(TbAction::volBtnTap1x), State::disabled);
    // Ending the session clears the selection on volBtnTap2x and turns the look back to normal
    // without any exit before it; only the disabled state at index 0 remains.
    model.dropSessionEnded();
    EXPECT_EQ(model.appearance(), Look::normal);
    EXPECT_EQ(states(), allNormalBut(0, State::disabled));

    model.dragWillBegin();
    // The end of the drag on the palette's side resets the look by itself, here with no target
    // ever entered.
    model.paletteDragEnded();
    EXPECT_EQ(model.appearance(), Look::normal);
}

// What the touches pages do with a changed profile: its line's profile manager queues the
// multifunction button (0x62) and the volume button (0x66) with the profile's functions.
TEST(TouchControlsHandOnTest, TheLinesManagerSendsBothButtons) {
    InMemorySettingsStore settings;
    const auto sender = std::make_shared<test::RecordingHeadsetCommandSender>();
    // The factory returns the same recorder for every subtype, so frames of both lines gather in
    // one list. It is therefore emptied before the refused profiles are tried.
    ProfileManagersManager managers(settings, nullptr, [sender](HeadsetSubtype) { return sender; });
    const ProfilePtr pallix = managers.headsetManager(HeadsetSubtype::pallix).profiles().front();
    auto controls = HPX_ButtonControlsProfile::defaultControls();
    controls.volBtnTap3x = 7;
    controls.mainBtnTap1x = 10;
    static_cast<HPX_Profile&>(*pallix).controls = {{"gaming", controls}};

    EXPECT_TRUE(handTouchControlsToProfileManager<HPX_ProfileManager>(managers, pallix));
    // The changed values show up in place: 10 is the leading 0A of the first frame, and 7 is the
    // third byte of the second. The bytes 02 03 and 01 05 are defaults left as they were.
    EXPECT_EQ(sender->frameTexts(),
              (std::vector<std::string>{test::frameText(0x62, "0A 02 03 00"),
                                        test::frameText(0x66, "01 05 07 00 00")}));

    // A profile of another line goes to no manager of this line.
    sender->frames.clear();
    const ProfilePtr tamber = managers.headsetManager(HeadsetSubtype::tamber).profiles().front();
    EXPECT_FALSE(handTouchControlsToProfileManager<HPX_ProfileManager>(managers, tamber));
    EXPECT_FALSE(handTouchControlsToProfileManager<HPX_ProfileManager>(managers, nullptr));
    EXPECT_TRUE(sender->frames.empty());
    // Without controls of its own the Tamber profile sends the defaults.
    EXPECT_TRUE(handTouchControlsToProfileManager<HTB_ProfileManager>(managers, tamber));
    // Against the Pallix frames only the two bytes changed there differ: the first goes from 0A to
    // 00 and the third from 07 to 04, the defaults for mainBtnTap1x and volBtnTap3x.
    EXPECT_EQ(sender->frameTexts(),
              (std::vector<std::string>{test::frameText(0x62, "00 02 03 00"),
                                        test::frameText(0x66, "01 05 04 00 00")}));
    EXPECT_EQ(sender->missingFrames, 0);
}

}  // namespace
}  // namespace quorvel::testing
