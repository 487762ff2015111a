// The Pallix spatial-audio cards: loading the profile's record, the switch that gates the mode
// choices and the level sliders, the choices and levels written into the profile's record only,
// and snapshots of both cards in light and dark.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "Common/UIKit/ToggleSwitch.h"
#include "Common/UIKit/VerticalSliderView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/HPX_SpatialAudioViewModels.h"
#include "Features/DeviceDetail/Headset/Pallix/Views/HPX_SpatialAudioView1.h"
#include "Features/Manager/Profiles/Headset/Tamber/HTB_Profile.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

using Sound = HPX_DTSSoundModeEnum;
using Stereo = HPX_DTSStereoModeEnum;

// Works on the view models alone, with no widgets. Records go in through reloadSpatialAudio, which
// fills both cards at once, so one call can be checked on the choices and on the sliders.
TEST(HPX_SpatialAudioModelTest, LoadsTheStoredRecordWithOffForUnknownModes) {
    auto features = std::make_shared<TestFeaturesViewModel>(std::make_shared<HPX_Profile>());
    HPX_SpatialAudioViewModel card(features);
    HPX_SpatialAudioLevelsViewModel levels(features);
    EXPECT_EQ(card.cardTitle(), QStringLiteral("Spatial Audio"));
    EXPECT_EQ(card.size, QSizeF(284, 560));
    EXPECT_EQ(levels.size, QSizeF(940, 560));
    // A fatal check, because front() and back() below are undefined on an empty list.
    ASSERT_EQ(levels.contents.size(), 9U);
    EXPECT_EQ(levels.contents.front()->title, QStringLiteral("32"));
    EXPECT_EQ(levels.contents.back()->title, QStringLiteral("16k"));
    EXPECT_EQ(levels.contents.front()->valueRange, (SliderValueRange{-12, 12}));
    ASSERT_EQ(levels.contents.front()->presetValues.size(), 2U);
    EXPECT_EQ(levels.contents.front()->presetValues[0].text, QStringLiteral("Louder"));

    struct Case {
        std::int64_t sound;
        std::int64_t stereo;
        Sound shownSound;
        Stereo shownStereo;
    };
    // Each row pairs stored numbers with what the card must show. Stereo 3 is still a real mode
    // while 4 already falls back to Off, and -1 covers the negative side. The last row mixes a
    // known sound with a stored 0, so the two fields are seen to be mapped independently.
    const Case cases[] = {
        {5, 3, Sound::moviesAndTV, Stereo::traditional},
        {9, 4, Sound::Off, Stereo::Off},
        {-1, -1, Sound::Off, Stereo::Off},
        {6, 0, Sound::voice, Stereo::Off},
    };
    for (const Case& c : cases) {
        HPX_SpatialAudioProfile dts;
        dts.isOn = true;
        dts.sound = c.sound;
        dts.stereo = c.stereo;
        // Only three levels are stored for nine bands. Loading keeps them in order and fills the
        // other six with 0, so a short record still gives every slider a value.
        dts.levels = {3, -4, 12};
        reloadSpatialAudio(dts, card, levels);
        EXPECT_TRUE(card.on);
        EXPECT_EQ(card.sound, c.shownSound) << c.sound;
        EXPECT_EQ(card.stereo, c.shownStereo) << c.stereo;
        EXPECT_TRUE(levels.isOn);
        EXPECT_EQ(levels.levels(), (std::vector<std::int64_t>{3, -4, 12, 0, 0, 0, 0, 0, 0}));
        EXPECT_FALSE(levels.contents.back()->disableMode);
    }
    // The same view models are reused after the loop left them switched on, so this also shows
    // that a reload clears the earlier state: a default record turns the card off and disables the
    // sliders.
    reloadSpatialAudio(HPX_SpatialAudioProfile{}, card, levels);
    EXPECT_FALSE(card.on);
    EXPECT_TRUE(levels.contents.front()->disableMode);

    // Off is a state and not a choice on offer: it has an empty title, and the stereo list starts
    // at front.
    EXPECT_EQ(options(HPX_SpatialAudioOptionsGroup::soundMode).size(), 6U);
    EXPECT_EQ(options(HPX_SpatialAudioOptionsGroup::stereoMode).front(),
              HPX_SpatialAudioOption::ofStereo(Stereo::front));
    EXPECT_TRUE(title(Sound::Off).isEmpty());
    EXPECT_EQ(title(HPX_SpatialAudioOption::ofSound(Sound::moviesAndTV)),
              QStringLiteral("Movies and TV"));
}

// Puts both cards on one page over a single shared profile, so a test can click a widget and then
// read the result straight from the profile's record.
class HPX_SpatialAudioCardsTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        profile = std::make_shared<HPX_Profile>();
        profile->dts.sound = 9;  // a damaged record: loads as Off, stored back as 0
        features = std::make_shared<TestFeaturesViewModel>(profile);
        spatial = std::make_shared<HPX_SpatialAudioViewModel>(features);
        levels = std::make_shared<HPX_SpatialAudioLevelsViewModel>(features);
        spatial->levelsCard = levels;
        // Both cards raise the same counter, so saves is the total number of stores, whichever
        // card made them.
        spatial->saveProfile = [this](const ProfilePtr&) { ++saves; };
        levels->saveProfile = [this](const ProfilePtr&) { ++saves; };
        // Loads the record before the page is built, so the views start from the profile's state.
        // This call goes around saveProfile's callers in the tests, which expect the count to
        // start at 0.
        reloadSpatialAudio(profile->dts, *spatial, *levels);
        // The order of this list matters: the casts below take the levels card from index 0 and
        // the spatial card from index 1.
        page = new TestPage(features, {levels, spatial});
        page->resize(1440, 700);
        page->show();
        settle();
        const auto cards = page->cardViews();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // body pointers without checking them again.
        ASSERT_EQ(cards.size(), 2U);
        levelsBody = qobject_cast<HPX_SpatialAudioLevelsView*>(cards[0]->contentView());
        spatialBody = qobject_cast<HPX_SpatialAudioView1*>(cards[1]->contentView());
        ASSERT_NE(levelsBody, nullptr);
        ASSERT_NE(spatialBody, nullptr);
    }
    void TearDown() override {
        // The page goes first, while the view models its cards use are still held by the fixture.
        // If the page is already gone, the QPointer is null and the delete does nothing.
        delete page.data();
        UiFixture::TearDown();
    }

    // Finds an option by its exact visible text. It gives null when there is no match, so callers
    // assert on the result before clicking.
    HPX_SpatialAudioOptionButton* button(HPX_SpatialAudioOptionsGroupView* group,
                                         const QString& text) const {
        for (HPX_SpatialAudioOptionButton* candidate : group->optionButtons()) {
            if (candidate->text() == text) {
                return candidate;
            }
        }
        return nullptr;
    }
    // Bold marks a chosen option, so the count over both groups is 0 with nothing chosen, 1 with a
    // sound and 2 with a sound and a stereo mode.
    int boldButtons() const {
        int bold = 0;
        for (auto* group : {spatialBody->soundView(), spatialBody->stereoView()}) {
            for (auto* candidate : group->optionButtons()) {
                bold += candidate->font().bold() ? 1 : 0;
            }
        }
        return bold;
    }
    // Ends in the light theme, so the steps after a snapshot carry on from the same look.
    void snapshots(const char* what) {
        snapshot(page, QStringLiteral("hpx_spatial_audio_%1_light").arg(QLatin1String(what)));
        setDark(true);
        settle();
        snapshot(page, QStringLiteral("hpx_spatial_audio_%1_dark").arg(QLatin1String(what)));
        setDark(false);
        settle();
    }

    std::shared_ptr<HPX_Profile> profile;
    std::shared_ptr<TestFeaturesViewModel> features;
    std::shared_ptr<HPX_SpatialAudioViewModel> spatial;
    std::shared_ptr<HPX_SpatialAudioLevelsViewModel> levels;
    QPointer<TestPage> page;
    HPX_SpatialAudioLevelsView* levelsBody = nullptr;
    HPX_SpatialAudioView1* spatialBody = nullptr;
    int saves = 0;
};

// One continuous story: each step builds on the record and the save count left by the one before,
// so steps can't be reordered freely.
TEST_F(HPX_SpatialAudioCardsTest, TheSwitchGatesTheChoicesAndTheLevels) {
    // Off: dimmed, untouchable choices, nothing chosen, sliders and reset disabled.
    EXPECT_FALSE(spatialBody->sw()->isChecked());
    EXPECT_EQ(boldButtons(), 0);
    // This pointer is used until the end of the test, so the group has to keep its buttons when
    // the choice or the switch changes.
    HPX_SpatialAudioOptionButton* movies =
        button(spatialBody->soundView(), QStringLiteral("Movies and TV"));
    ASSERT_NE(movies, nullptr);
    EXPECT_FALSE(movies->isEnabled());
    EXPECT_FALSE(levelsBody->resetBtn()->isEnabled());
    ASSERT_EQ(levelsBody->sliders().size(), 9U);
    for (VerticalSliderView* slider : levelsBody->sliders()) {
        EXPECT_TRUE(slider->content()->disableMode);
    }
    snapshots("off");

    click(spatialBody->sw());
    EXPECT_TRUE(profile->dts.isOn);
    // The switch stores the choices along with its own state, which is how the 9 from SetUp is
    // replaced.
    EXPECT_EQ(profile->dts.sound, 0);
    EXPECT_EQ(profile->dts.stereo, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(movies->isEnabled());
    EXPECT_TRUE(levelsBody->resetBtn()->isEnabled());
    EXPECT_FALSE(levelsBody->sliders().front()->content()->disableMode);

    click(movies);
    EXPECT_EQ(profile->dts.sound, 5);
    EXPECT_EQ(boldButtons(), 1);
    EXPECT_TRUE(movies->font().bold());
    // The chosen option does not look like the bold group headings around it.
    for (const bool dark : {false, true}) {
        setDark(dark);
        settle();
        for (auto* group : {spatialBody->soundView(), spatialBody->stereoView()}) {
            const QColor heading = group->titleLabel()->palette().color(QPalette::WindowText);
            EXPECT_NE(movies->palette().color(QPalette::ButtonText), heading)
                << (dark ? "dark" : "light");
        }
    }
    setDark(false);
    settle();
    HPX_SpatialAudioOptionButton* traditional =
        button(spatialBody->stereoView(), QStringLiteral("Traditional"));
    ASSERT_NE(traditional, nullptr);
    click(traditional);
    EXPECT_EQ(profile->dts.stereo, 3);
    EXPECT_EQ(boldButtons(), 2);
    // One store per click: the switch, the sound and the stereo mode.
    EXPECT_EQ(saves, 3);

    // Sets the third band on its view model instead of dragging, so the sync has to be called by
    // hand to carry the 7 into the profile.
    levels->contents[2]->value = 7;
    levelsBody->syncValuesToDevice();
    levelsBody->reload();
    EXPECT_EQ(profile->dts.levels, (std::vector<std::int64_t>{0, 0, 7, 0, 0, 0, 0, 0, 0}));
    snapshots("on");

    click(levelsBody->resetBtn());
    EXPECT_EQ(profile->dts.levels, std::vector<std::int64_t>(9, 0));
    EXPECT_EQ(levelsBody->sliders()[2]->content()->value, 0);

    // The first slider's marks take taps: each moves every band to its level and stores them.
    const std::vector<QPushButton*> marks = levelsBody->sliders().front()->presetLabels();
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_EQ(marks[0]->text(), QStringLiteral("Louder"));
    // Compares against a fresh count, so the two taps are measured apart from any stores made by
    // the earlier sync and reset.
    const int savesBefore = saves;
    click(marks[0]);
    // Louder takes all nine bands to 12, the top of the range, and the second mark takes them to
    // -12, the bottom.
    EXPECT_EQ(profile->dts.levels, std::vector<std::int64_t>(9, 12));
    click(marks[1]);
    EXPECT_EQ(profile->dts.levels, std::vector<std::int64_t>(9, -12));
    EXPECT_EQ(saves, savesBefore + 2);
    click(levelsBody->resetBtn());

    // Off again: the choices and levels are kept, only gated.
    click(spatialBody->sw());
    EXPECT_FALSE(profile->dts.isOn);
    EXPECT_EQ(profile->dts.sound, 5);
    EXPECT_FALSE(movies->isEnabled());
    EXPECT_TRUE(levelsBody->sliders().front()->content()->disableMode);
}

// Swaps in another profile type after the page is built. The callbacks from SetUp stay in place,
// so a store from either card would still be counted.
TEST_F(HPX_SpatialAudioCardsTest, NothingIsStoredWithoutAPallixProfile) {
    features = std::make_shared<TestFeaturesViewModel>(std::make_shared<HTB_Profile>());
    spatial->featuresVM = features;
    levels->featuresVM = features;
    click(spatialBody->sw());
    // The card itself still turns on; only the storing is skipped.
    EXPECT_TRUE(spatial->on);
    levelsBody->resetLevels();
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace quorvel::testing
