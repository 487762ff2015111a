// The Pallix and Tamber detail screens, opened directly over each line's device manager and a
// simulated headset: what the profile loads into the cards, what each card action stores and
// sends, the touches page with its palette and button-action card, and snapshots of every page.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonDropTargetView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetMicOpenCheck.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/HPX_SpatialAudioViewModels.h"
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Support/RecordingHeadsetCommandSender.h"

namespace quorvel::testing {
namespace {

using Texts = std::vector<std::string>;

// Stands in for the screens' device on a line whose device manager exchanges nothing here: every
// send is built into its frame, as the headset frame builder builds it, and kept in `sent`. The
// microphone status query is answered open at once; the other records are the line's own.
class RecordingScreenDevice final : public HeadsetScreenDevice {
  public:
    // `line` is the device being wrapped, which still answers for its records, and `sent` is
    // shared with the fixture, which reads the frames back from it.
    RecordingScreenDevice(HeadsetScreenDevicePtr line,
                          std::shared_ptr<test::RecordingHeadsetCommandSender> sent)
        : line_(std::move(line)), sent_(std::move(sent)) {}

    HeadsetSubtype line() const override { return line_->line(); }

    void SendSafeHearingSetCMD(std::uint8_t level) override { sent_->SendSafeHearingSetCMD(level); }
    void SendMicVolumeSetCMD(std::uint8_t volume) override { sent_->SendMicVolumeSetCMD(volume); }
    void SendHearYourselfVolumeSetCMD(std::uint8_t volume) override {
        sent_->SendHearYourselfVolumeSetCMD(volume);
    }
    // This frame, the microphone query and the sound EQ are built here and queued by hand, while
    // the other recorded sends go through the recorder's own methods. Both ways end in the same
    // list, so the order of sending is kept.
    void SendHearYourselfStatusSetCMD(std::uint8_t open, std::uint16_t duration) override {
        sent_->enqueueSendCMD(
            HeadsetPallixCMDBuilderUtil::hearYourselfStatusSetCMDSend(open, duration));
    }
    void SendMicStatusGetCMD() override {
        sent_->enqueueSendCMD(HeadsetPallixCMDBuilderUtil::micStatusGetCMDSend());
        // The record is stored before the observers are told, because an observer that reacts to
        // the code by reading micStatusData() must find the open status there. All of this happens
        // inside the call, so a card has its answer before SendMicStatusGetCMD returns.
        micStatus_ = std::make_shared<const HeadsetMicStatusData>(HeadsetMicStatusData{1});
        for (const std::weak_ptr<DataUpdate>& observer : observers_) {
            // An observer whose handle has been dropped no longer locks and is passed over.
            if (const auto update = observer.lock()) {
                (*update)(HeadsetMicOpenCheck::micStatusGetCode);
            }
        }
    }
    void SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids, std::int16_t highs) override {
        sent_->SendVoiceEQSetCMD(bass, mids, highs);
    }
    void SendSoundEQSetCMD(std::uint8_t firstByte, std::uint8_t type,
                           const std::optional<Bytes>& bands) override {
        sent_->enqueueSendCMD(
            HeadsetPallixCMDBuilderUtil::soundEQSetCMDSend(firstByte, type, bands));
    }
    // This send goes to the wrapped line and not to the recorder, so it would not show up among
    // the frames that buttonFrames() returns on this line.
    void SendEncLevelSetCMD(std::uint8_t level) override { line_->SendEncLevelSetCMD(level); }
    void SendTouchControlSetCMD(std::uint8_t clickKey, std::uint8_t doubleClickKey,
                                std::uint8_t tripleClickKey) override {
        sent_->SendTouchControlSetCMD(clickKey, doubleClickKey, tripleClickKey);
    }

    // Empty until the first microphone query, since only SendMicStatusGetCMD fills it.
    HeadsetRecordPtr<HeadsetMicStatusData> micStatusData() const override { return micStatus_; }
    HeadsetRecordPtr<HeadsetSoundEQData> soundEQData() const override {
        return line_->soundEQData();
    }
    std::shared_ptr<DataModel> dataModel() const override { return line_->dataModel(); }
    bool isDeviceVersion1022() const override { return line_->isDeviceVersion1022(); }
    // The returned handle is what keeps the callback alive: the list holds only a weak pointer, so
    // a caller that drops its handle stops being told. The tag is ignored, so two observers with
    // the same tag are both kept.
    Observation observeData(const std::string& /*tag*/, DataUpdate update) override {
        auto kept = std::make_shared<DataUpdate>(std::move(update));
        observers_.push_back(kept);
        return kept;
    }

  private:
    HeadsetScreenDevicePtr line_;
    std::shared_ptr<test::RecordingHeadsetCommandSender> sent_;
    HeadsetRecordPtr<HeadsetMicStatusData> micStatus_;
    std::vector<std::weak_ptr<DataUpdate>> observers_;
};

// A function template, so that its address can be a template argument of the fixture below. Every
// line type other than pallix gets the Tamber traits, so a third line would need its own case
// here.
template <HeadsetSubtype LineType>
const HeadsetScreenTraits& twoButtonLineTraits() {
    return LineType == HeadsetSubtype::pallix ? pallixScreenTraits() : tamberScreenTraits();
}

template <HeadsetSubtype LineType, typename LineProfile>
using TwoButtonScreenTest =
    HeadsetScreenTestOf<LineType, LineProfile, &twoButtonLineTraits<LineType>>;

// A two-button line's screen, opened as the device card would open it. Button assignments are
// handed to a profile registry whose managers send to the simulated headset.
template <HeadsetSubtype LineType, typename LineProfile, typename Expected>
class TwoButtonScreen
    : public HeadsetDetailScreenTestOf<TwoButtonScreenTest<LineType, LineProfile>> {
  public:
    using Expect = Expected;

  protected:
    void SetUp() override {
        // The base has to run first, because it provides the `device` that is wrapped next. Where
        // the headset is reached, the device stays as the base made it and the frames travel to
        // the simulated headset.
        HeadsetDetailScreenTestOf<TwoButtonScreenTest<LineType, LineProfile>>::SetUp();
        if constexpr (!Expect::reachesHeadset) {
            this->device = std::make_shared<RecordingScreenDevice>(this->device, recorder);
        }
    }

    HeadsetFeaturesViewModel::Services pushingServices() {
        auto services = this->services();
        // Only the address of `pushers` is handed over, so a model built from these services must
        // not be used after the fixture is gone.
        services.profileManagers = &pushers;
        return services;
    }

    // Builds a new model over the current profile and keeps it in `model` in place of the last
    // one. A reference from an earlier call should not be used after the next call, as the old
    // model may be gone by then.
    HeadsetFeaturesViewModel& freshModel() {
        this->model =
            HeadsetFeaturesViewModel::create(this->traits(), this->profile, pushingServices());
        return *this->model;
    }

    HeadsetDetailViewController* open() {
        return this->present(new HeadsetDetailViewController(this->traits(), Expect::pages),
                             pushingServices());
    }

    HeadsetFeatureBaseViewController* showPage(std::size_t index) {
        // The base method of the same name is called by its full name, as this one hides it; the
        // page is returned only once the clock has moved on and the screen has settled.
        HeadsetDetailScreenTestOf<TwoButtonScreenTest<LineType, LineProfile>>::showPage(index);
        // Lets the cards' fades finish (the button targets fade in once a scene is chosen).
        this->loop.advance(std::chrono::seconds(1));
        this->settle();
        return this->page(index);
    }

    template <typename Body>
    Body* bodyOf(HeadsetFeatureBaseViewController* page, std::size_t card) {
        // A card index that does not exist throws, while a body of another type gives null, which
        // is why the callers assert on the result before using it.
        return qobject_cast<Body*>(page->cardViews().at(card)->contentView());
    }

    // The frames the cards and the profile manager sent: what the headset received, or on a line
    // whose dongle takes no reports here, what the recording sender was given.
    Texts buttonFrames() {
        // Each call gives the frames since the last one, which the reset test relies on: it calls
        // this once just to discard what an assignment sent. On the recording line that is done by
        // clearing the list after reading it.
        if constexpr (Expect::reachesHeadset) {
            return this->sentCommands();
        } else {
            this->settleDevice();
            Texts texts;
            for (const Bytes& frame : recorder->frames) {
                // A frame that has no text form still takes its place in the list as "?", so an
                // unexpected frame makes a comparison fail instead of vanishing.
                texts.push_back(this->commandText(frame).value_or("?"));
            }
            recorder->frames.clear();
            return texts;
        }
    }

    // One recorder serves both the wrapped device and the profile managers, so card frames and
    // button frames land in one list in the order they were sent. It is made with the fixture,
    // before SetUp hands it to the device.
    std::shared_ptr<test::RecordingHeadsetCommandSender> recorder =
        std::make_shared<test::RecordingHeadsetCommandSender>();
    // The managers ask this function for a sender by line. Another line gets null, so only the
    // line under test can send, and the simulated headset's manager is looked up when the function
    // is called, not when the fixture is built.
    ProfileManagersManager pushers{
        this->settings, nullptr,
        [this](HeadsetSubtype line) -> std::shared_ptr<HeadsetCommandSender> {
            if (line != LineType) {
                return nullptr;
            }
            if constexpr (Expect::reachesHeadset) {
                return std::make_shared<DeviceManagerHeadsetCommandSender<LineType>>(
                    this->headset.manager);
            } else {
                return recorder;
            }
        }};
};

// Turns a list into one string so that a whole set of values is compared, and printed on failure,
// at once: {3, -4} gives "3,-4" and an empty list gives an empty string.
std::string joined(const std::vector<std::int64_t>& values) {
    std::string text;
    for (const auto value : values) {
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

// What the shared tests expect of the Pallix line. TamberExpect has the same member names, and the
// tests read them through `Want`, so a member used there must exist in both.
struct PallixExpect {
    static constexpr const char* prefix = "hpx";
    // The Pallix dongle takes its commands on reports nothing here speaks: its manager answers
    // every command invalid and the headset receives nothing.
    static constexpr bool reachesHeadset = false;
    // A position in `pageNames` counted from 0: audio 0, spatial_audio 1, microphone 2, touches 3.
    // Adding a page before it moves this number too.
    static constexpr std::size_t touchesPage = 3;
    static constexpr std::size_t eqPage = 4;
    static inline const std::vector<std::string> pageNames{"audio", "spatial_audio", "microphone",
                                                           "touches", "eq"};
    static std::vector<DeviceFeaturePageConfiguration> pages(const HeadsetFeaturesViewModelPtr& m,
                                                             QWidget* owner) {
        return HPX_makePageConfigs(m, owner);
    }
    // A new profile: hear yourself, mic level, custom bands.
    static constexpr std::int64_t newHearYourself = 0;
    static constexpr std::int64_t newMicLevel = 15;
    // A band list always has nine entries here, also when the stored list is shorter.
    static inline const std::string newBands = "0,0,0,0,0,0,0,0,0";
    // mic 200, hear-yourself volume 99, bands 100,-100,3: clamped into the line's ranges.
    static inline const std::string damaged = "15,0,12,-12,3,0,0,0,0,0,0";
    // The bytes of one band in the "72" frame, which the action test repeats through nineBands for
    // the custom and reset steps.
    static inline const std::string zeroBand = "00 00";
    static inline const std::string customFirst = "01";
    // In order: the volume, the microphone query with its empty payload, and the status with its
    // open flag and a two-byte duration. The query stands in the middle because the microphone has
    // to be reported open before hear yourself is turned on.
    static inline const Texts loudestHearYourself{"52 [00]", "80 []", "92 [01 1E 00]"};
    static constexpr std::int64_t loudest = 15;
    static constexpr std::int64_t micTop = 15;
    // The slider's top value as one hex byte: 15 is 0F here, and 255 is FF on the Tamber line.
    static inline const std::string micTopFrame = "32 [0F]";
};

struct TamberExpect {
    static constexpr const char* prefix = "htb";
    static constexpr bool reachesHeadset = true;
    // One less than on Pallix, because this line has no spatial-audio page in front of it.
    static constexpr std::size_t touchesPage = 2;
    static constexpr std::size_t eqPage = 3;
    static inline const std::vector<std::string> pageNames{"audio", "microphone", "touches", "eq"};
    static std::vector<DeviceFeaturePageConfiguration> pages(const HeadsetFeaturesViewModelPtr& m,
                                                             QWidget* owner) {
        return HTB_makePageConfigs(m, owner);
    }
    static constexpr std::int64_t newHearYourself = 15;
    static constexpr std::int64_t newMicLevel = 50;
    static inline const std::string newBands = "-7,-7,-7,-7,-7,-7,-7,-7,-7";
    // The same damaged profile as for Pallix gives other numbers here. Mic 200 is kept, as this
    // range goes up to 255, and hear yourself is shown as 5. Bands 100, -100 and 3 become 0, -20
    // and 0, and the six missing bands are filled with -7, the value of a new profile.
    static inline const std::string damaged = "200,5,0,-20,0,-7,-7,-7,-7,-7,-7";
    static inline const std::string zeroBand = "44 FD";
    static inline const std::string customFirst = "01";
    static inline const Texts loudestHearYourself{"52 [05]", "80 []", "92 [01 1E 00]"};
    static constexpr std::int64_t loudest = 25;
    static constexpr std::int64_t micTop = 255;
    static inline const std::string micTopFrame = "32 [FF]";
};

using PallixScreen = TwoButtonScreen<HeadsetSubtype::pallix, HPX_Profile, PallixExpect>;
using TamberScreen = TwoButtonScreen<HeadsetSubtype::tamber, HTB_Profile, TamberExpect>;

// An empty layer, so that the typed tests have a template to instantiate for each screen. The
// screens depend on a type here, which is why the tests reach inherited members through `this->`.
template <typename Screen>
class TwoButtonScreensTest : public Screen {};
using ScreenLines = ::testing::Types<PallixScreen, TamberScreen>;
// Each TYPED_TEST below runs once per type in the list, so a change to a shared test has to hold
// for both lines.
TYPED_TEST_SUITE(TwoButtonScreensTest, ScreenLines);

TYPED_TEST(TwoButtonScreensTest, NewAndDamagedProfilesLoadIntoTheLinesRanges) {
    using Want = typename TestFixture::Expect;
    HeadsetFeaturesViewModel& fresh = this->freshModel();
    EXPECT_EQ(fresh.hearYourself()->content->value, Want::newHearYourself);
    EXPECT_EQ(fresh.micLevel()->content->value, Want::newMicLevel);
    // Mode 2 is the custom one, the same number that is later passed to selectType for "Custom".
    EXPECT_EQ(joined(fresh.bandValues(2)), Want::newBands);
    // The mode buttons follow the levels card until the headset tells its mode (the simulated
    // Tamber headset tells gaming): the two cards never show different modes.
    EXPECT_EQ(fresh.soundEQs()->value, 0);
    EXPECT_EQ(fresh.soundEQs()->value, fresh.soundEQLevels()->mode());
    // Headed Voice, the levels card shows Voice's curve, not the flat custom default.
    EXPECT_EQ(fresh.soundEQLevels()->cardTitle(), QStringLiteral("Voice"));
    std::vector<std::int64_t> shownBands;
    for (const SilderContentPtr& band : fresh.soundEQLevels()->contents) {
        shownBands.push_back(band->value);
    }
    EXPECT_EQ(joined(shownBands), "-10,-8,-6,-8,-10,-11,-8,-6,-8");

    auto values = *fresh.profileValues();
    values.micVolume = 200;
    values.hearYourselfVolume = 99;
    // Three bands instead of nine, with two far out of range, so that one profile tests both the
    // clamping and the filling up.
    values.eqCustomData = {100, -100, 3};
    fresh.storeProfileValues([&values](auto& stored) { stored = values; });
    // The second model loads what the first one stored. From here on only `damaged` is used.
    HeadsetFeaturesViewModel& damaged = this->freshModel();
    const auto stored = this->storedProfile();
    ASSERT_NE(stored, nullptr);
    std::vector<std::int64_t> shown{damaged.micLevel()->content->value,
                                    damaged.hearYourself()->content->value};
    // The levels come from the cards but the bands from the stored profile, so the corrected bands
    // must have reached storage and not just the screen. The order, mic, hear yourself, then nine
    // bands, is that of `Want::damaged`.
    shown.insert(shown.end(), stored->eqCustomData.begin(), stored->eqCustomData.end());
    EXPECT_EQ(joined(shown), Want::damaged);
}

TYPED_TEST(TwoButtonScreensTest, EachCardActionStoresItsFieldAndSendsItsFrames) {
    using Want = typename TestFixture::Expect;
    HeadsetFeaturesViewModel& m = this->freshModel();
    struct Step {
        const char* what;
        std::function<void()> act;
        Texts frames;
    };
    // The steps share one model and build on each other, so their order matters. In the "72"
    // frames the second byte is the mode, 00 for Voice and 02 for Custom, and the bands follow
    // only for Custom. Custom and reset send the same mode and bands and differ in the first byte,
    // 01 against 00.
    const std::vector<Step> steps{
        {"safe hearing 85 dB",
         [&] { moveSlider(m.safeHearing(), *m.safeHearing()->content, 0); },
         {"22 [02]"}},
        {"mic level top",
         [&] { moveSlider(m.micLevel(), *m.micLevel()->content, Want::micTop); },
         {Want::micTopFrame}},
        {"hear yourself loudest, mic open",
         [&] { moveSlider(m.hearYourself(), *m.hearYourself()->content, Want::loudest); },
         Want::loudestHearYourself},
        {"Voice preset", [&] { m.soundEQs()->selectType(0); }, {"72 [01 00]"}},
        {"Custom",
         [&] { m.soundEQs()->selectType(2); },
         {"72 [" + std::string(Want::customFirst) + " 02" + nineBands(Want::zeroBand) + "]"}},
        {"reset bands",
         [&] { m.soundEQLevels()->resetToDefault(); },
         {"72 [00 02" + nineBands(Want::zeroBand) + "]"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Both calls clear what came before, so that the comparison below sees only the frames of
        // this step.
        this->markSent();
        this->buttonFrames();
        step.act();
        EXPECT_EQ(this->buttonFrames(), step.frames);
    }
    const auto stored = this->storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->safeHearingLevel, 2);
    EXPECT_EQ(stored->micVolume, Want::micTop);
    // The stored number runs against the slider: it is the base minus the slider value, so the
    // loudest position stores the smallest number.
    EXPECT_EQ(stored->hearYourselfVolume, this->traits().hearYourselfBase - Want::loudest);
    // Resetting the bands leaves Custom selected; it does not go back to Voice.
    EXPECT_EQ(m.soundEQLevels()->cardTitle().value_or(QString()), QStringLiteral("Custom"));
    EXPECT_EQ(soundEQModeTitle(this->traits(), 0), QStringLiteral("Voice"));
}

TYPED_TEST(TwoButtonScreensTest, TheScreenOpensWithTheLinesPagesAndCards) {
    using Want = typename TestFixture::Expect;
    this->open();
    const auto pages = this->screen->pageConfigs();
    // One page more than the names, because the firmware page comes last and is checked by its
    // type instead of an icon.
    ASSERT_EQ(pages.size(), Want::pageNames.size() + 1);
    EXPECT_NE(qobject_cast<FirmwareViewController*>(pages.back().pageVC.data()), nullptr);
    for (std::size_t index = 0; index < Want::pageNames.size(); ++index) {
        EXPECT_EQ(pages[index].group.normalIcon(),
                  "icon_" + std::string(Want::prefix) + "_page_" + Want::pageNames[index] + "_n");
    }
    // Counted from the end so that it fits both lines: 5 - 3 = 2 on Pallix and 4 - 3 = 1 on
    // Tamber, which is "microphone" in each list.
    HeadsetFeatureBaseViewController* mic = this->showPage(Want::pageNames.size() - 3);
    const auto& micCards = mic->cardViewModels;
    ASSERT_EQ(micCards.size(), 4U);
    EXPECT_EQ(micCards[1], this->screen->viewModel()->card(HeadsetCard::voiceEQ))
        << "the voice EQ is second on the microphone page";
}

TYPED_TEST(TwoButtonScreensTest, TheTouchesPageStoresADropAndSendsTheButtonsOnce) {
    using Want = typename TestFixture::Expect;
    this->open();
    HeadsetFeatureBaseViewController* page = this->showPage(Want::touchesPage);
    auto* actions = this->template bodyOf<TwoButtonActionsView>(page, 0);
    auto* palette = this->template bodyOf<HeadsetTouchControlsView>(page, 1);
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(palette, nullptr);

    QStringList tiles;
    for (HeadsetTouchControlsCell* cell : palette->cells()) {
        EXPECT_TRUE(cell->isVisible());
        tiles << cell->titleLabel()->text();
    }
    EXPECT_EQ(tiles,
              (QStringList{"Previous Track", "Next Track", "Play / Pause", "Volume Up",
                           "Volume Down", "Google / Siri", "Hear Yourself", "Disable Button"}));
    ASSERT_NE(palette->sceneCell(), nullptr);

    this->markSent();
    // Target 0 of the main button is its single tap, so volume up shows as 7 both in mainBtnTap1x
    // and in the first byte of the "62" frame.
    actions->assignControl(TwoButtonFunction::volumeUp, actions->mainButtonTargetViews().at(0));
    const Texts afterDrop = this->buttonFrames();
    const auto stored = this->storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->controls.at("gaming").mainBtnTap1x, 7);
    // The volume button's frame goes out as well, although the drop changed only the main button.
    ASSERT_EQ(afterDrop.size(), 2U) << "the multifunction and the volume button, once";
    EXPECT_EQ(afterDrop[0], "62 [07 02 03 00]");
    EXPECT_EQ(afterDrop[1], "66 [01 05 04 00 00]");

    // A tap on the palette's title clears the scene: the tiles hide and the card takes no drop.
    page->cardViews().at(1)->titleBtn()->click();
    this->settle();
    for (HeadsetTouchControlsCell* cell : palette->cells()) {
        EXPECT_FALSE(cell->isVisible());
    }
    // The negation covers the whole condition, so it also holds when there is no touch card;
    // hasScene() is asked only when there is one.
    EXPECT_FALSE(this->screen->viewModel()->card(HeadsetCard::touchActions) &&
                 std::dynamic_pointer_cast<TwoButtonActionsViewModel>(
                     this->screen->viewModel()->card(HeadsetCard::touchActions))
                     ->hasScene());
    this->markSent();
    // Without a scene there is no set of assignments to change: nothing is sent, and the double
    // tap of "gaming" keeps its 2.
    actions->assignControl(TwoButtonFunction::playPause, actions->mainButtonTargetViews().at(1));
    EXPECT_TRUE(this->buttonFrames().empty());
    EXPECT_EQ(this->storedProfile()->controls.at("gaming").mainBtnTap2x, 2);
}

TYPED_TEST(TwoButtonScreensTest, AConfirmedResetStoresTheDefaultsAndSendsThemOnce) {
    using Want = typename TestFixture::Expect;
    this->open();
    HeadsetFeatureBaseViewController* page = this->showPage(Want::touchesPage);
    auto* actions = this->template bodyOf<TwoButtonActionsView>(page, 0);
    auto* palette = this->template bodyOf<HeadsetTouchControlsView>(page, 1);
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(palette, nullptr);
    // Gives the reset something to undo: the volume button's single tap goes from its default 1 to
    // 7.
    actions->assignControl(TwoButtonFunction::volumeUp, actions->volumeButtonTargetViews().at(0));
    // The assignment is sent and answered before the question.
    this->buttonFrames();

    palette->onTapResetBtn();
    // The question fades the card out, so the clock has to pass the fade before the opacity is
    // read; the same wait follows the No.
    this->loop.advance(std::chrono::milliseconds(600));
    EXPECT_EQ(actions->actionsOpacity(), 0) << "the card hides its assignment while it asks";
    palette->resetAlertView()->noBtn()->click();
    this->loop.advance(std::chrono::milliseconds(600));
    EXPECT_TRUE(this->buttonFrames().empty());
    EXPECT_EQ(this->storedProfile()->controls.at("gaming").volBtnTap1x, 7);
    // No puts the card back as it was.
    EXPECT_EQ(actions->actionsOpacity(), 1);
    EXPECT_TRUE(actions->actionsView()->isVisible());
    EXPECT_EQ(actions->volumeButtonTargetViews().at(0)->titleLabel()->text(),
              QStringLiteral("Volume Up"));

    palette->onTapResetBtn();
    palette->resetAlertView()->yesBtn()->click();
    // Both buttons are sent although only the volume button had been changed. The "62" frame
    // begins with the main button's taps 0, 2 and 3, and the "66" frame with the volume button's
    // taps 1, 5 and 4 and its press-and-hold 0, the same values that are checked in the profile
    // below.
    EXPECT_EQ(this->buttonFrames(), (Texts{"62 [00 02 03 00]", "66 [01 05 04 00 00]"}));
    const auto reset = this->storedProfile();
    ASSERT_NE(reset, nullptr);
    const auto& controls = reset->controls.at("gaming");
    EXPECT_EQ(
        (std::vector<std::int64_t>{controls.volBtnTap1x, controls.volBtnTap2x, controls.volBtnTap3x,
                                   controls.volBtnPressHold, controls.mainBtnTap1x,
                                   controls.mainBtnTap2x, controls.mainBtnTap3x}),
        (std::vector<std::int64_t>{1, 5, 4, 0, 0, 2, 3}));
}

TYPED_TEST(TwoButtonScreensTest, SnapshotsOfEveryPageInLightAndDark) {
    using Want = typename TestFixture::Expect;
    this->open();
    // The theme is the outer loop, so it changes only once and one open screen must repaint itself
    // from light to dark. The names come out as "hpx_audio_light" or "htb_eq_dark", and each needs
    // to stay unique per line, page and theme.
    for (const bool dark : {false, true}) {
        this->setDark(dark);
        for (std::size_t index = 0; index < Want::pageNames.size(); ++index) {
            EXPECT_TRUE(this->showPage(index)->isVisible());
            this->snapshot(this->screen,
                           QStringLiteral("%1_%2_%3")
                               .arg(QLatin1String(Want::prefix),
                                    QString::fromStdString(Want::pageNames[index]),
                                    dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
    this->setDark(false);
}

TEST_F(PallixScreen, TheSpatialAudioPageKeepsItsSettingsInTheProfileOnly) {
    auto pallix = std::dynamic_pointer_cast<HPX_Profile>(profile);
    // Set before open(), because the cards take their values when the models are built. Sound 9
    // matches no mode and loads as Off, stereo 2 loads as wide, and the two levels are filled up
    // with zeros to nine.
    pallix->dts = {.isOn = true, .sound = 9, .stereo = 2, .levels = {3, -4}};
    open();
    HeadsetFeatureBaseViewController* page = showPage(1);
    ASSERT_EQ(page->cardViews().size(), 2U);
    const auto spatial = std::dynamic_pointer_cast<HPX_SpatialAudioViewModel>(
        screen->viewModel()->card(HeadsetCard::spatialAudio));
    const auto levels = std::dynamic_pointer_cast<HPX_SpatialAudioLevelsViewModel>(
        screen->viewModel()->card(HeadsetCard::spatialAudioLevels));
    ASSERT_TRUE(spatial && levels);
    EXPECT_TRUE(spatial->on);
    EXPECT_EQ(spatial->sound, HPX_DTSSoundModeEnum::Off);
    EXPECT_EQ(spatial->stereo, HPX_DTSStereoModeEnum::wide);
    EXPECT_EQ(joined(levels->levels()), "3,-4,0,0,0,0,0,0,0");
    markSent();
    // Choosing changes only the card's model; store() is what writes it to the profile, so each
    // change here is followed by one.
    spatial->select(HPX_SpatialAudioOption::ofSound(HPX_DTSSoundModeEnum::music));
    ASSERT_TRUE(spatial->store());
    levels->resetLevels();
    ASSERT_TRUE(levels->store());
    EXPECT_TRUE(sentCommands().empty()) << "spatial audio never goes to the headset";
    const auto stored = storedProfile();
    // Music is stored as 4 and is still there after the levels card stored too, so neither card's
    // store overwrites the other's fields.
    EXPECT_EQ(stored->dts.sound, 4);
    EXPECT_EQ(stored->dts.stereo, 2);
    EXPECT_EQ(joined(stored->dts.levels), "0,0,0,0,0,0,0,0,0");
}

}  // namespace
}  // namespace quorvel::testing
