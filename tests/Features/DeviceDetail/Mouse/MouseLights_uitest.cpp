// The Tamber mouse's lights: the spectrum mappings and the picker, the light settings the model
// completes and writes, and the lights page with its adjusters per mode.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Mouse/Common/DPIStageEditor.h"
#include "Features/DeviceDetail/Mouse/Common/MouseCursorViewModel.h"
#include "Features/DeviceDetail/Mouse/MouseScreenSupport.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightViewModels.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightAdjustViews.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightColorPickerView.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightControlsView.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightEffectView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "UiSupport/PixelMeasures.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {
namespace {

using Type = MTB_LightAdjustContentType;
using Picker = MTB_LightColorPickerView;

// Compares channel by channel with what HSB::rgb() returns. The tests use it inside EXPECT_TRUE
// because EXPECT_EQ compares within gtest's own templates, where an operator from this unnamed
// namespace is not found.
bool operator==(const MTB_LightColorData& a, const std::array<std::int64_t, 3>& b) {
    return a.r == b[0] && a.g == b[1] && a.b == b[2];
}

// The slider runs from 0 to 1 over the indices 0 to 254 and rounds to the nearest: 0.4 / 254 stays
// at 0 and 0.5 gives 127. Values outside the range are held at its ends.
TEST(MouseHuePickerTest, SliderIndexHueAndStoredColourMapOneWayBackAndForth) {
    struct Case {
        double slider;
        int index;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 254}, Case{0.5, 127}, Case{1.0 / 254, 1},
                          Case{0.4 / 254, 0}, Case{-3, 0}, Case{7, 254}}) {
        EXPECT_EQ(hueIndexOf(c.slider), c.index) << c.slider;
    }
    // NaN compares false with both ends, so a plain clamp would let it through, and converting it
    // to an int is undefined. It has to be caught before the conversion.
    EXPECT_EQ(hueIndexOf(std::nan("")), 0);
    // The index is divided by 255, not by 254. Hue 1 is the same red as hue 0, so dividing by 254
    // would give the first and the last index one colour, and the last could not be read back.
    EXPECT_EQ(IndexedHueColor::atIndex(254).hsb(), (HSB{254.0 / 255, 1, 1}));
    EXPECT_EQ((HSB{0, 1, 1}.rgb()), (std::array<std::int64_t, 3>{255, 0, 0}));
    EXPECT_EQ(IndexedHueColor::atIndex(0).description(),
              QStringLiteral("Index:0, HSB:(h:0.0, s:1.0, b:1.0)"));
    for (int index = 0; index <= IndexedHueColor::lastIndex; ++index) {
        // The slider shown for an index reads that index again, and so does the colour stored
        // from it: a reopened colour never drifts.
        EXPECT_EQ(hueIndexOf(sliderValueOf(index)), index);
        const auto [r, g, b] = IndexedHueColor::atIndex(index).hsb().rgb();
        EXPECT_EQ(IndexedHueColor::nearest(r, g, b).index(), index) << r << "," << g << "," << b;
    }
    // Grey has no hue, and a hue at the very end of the circle is the last step, not past it.
    EXPECT_EQ(IndexedHueColor::nearest(128, 128, 128).index(), 0);
    // This colour's hue is about 0.99935, and times 255 that is 254.83, which would round to 255.
    // It has to be held at 254 and must not wrap round to 0 either.
    EXPECT_EQ(IndexedHueColor::nearest(255, 0, 1).index(), 254);
}

// A hue is reported when the rounded index differs from the one shown, so small slider movements
// within one index cause no further work. Brightness has no such steps, and each change is passed
// on.
TEST(MouseHuePickerTest, ThePickerReportsOnlyANewIndexAndEveryBrightness) {
    std::vector<std::pair<Picker::ColorSliderType, std::optional<int>>> reports;
    Picker picker;
    picker.resize(200, 20);
    picker.onColorDidChanged = [&](Picker::ColorSliderType type, float,
                                   const std::optional<IndexedHueColor>& color) {
        reports.emplace_back(type, color ? std::optional(color->index()) : std::nullopt);
    };
    picker.onSliderChanged(0.3);
    EXPECT_TRUE(reports.empty()) << "nothing before the picker shows anything";

    picker.drawSpectrum(IndexedHueColor::atIndex(127));
    EXPECT_DOUBLE_EQ(picker.sliderValue(), 127.0 / 254);
    // Both calls land on index 127, the one just drawn: 127 / 254 is exactly 0.5.
    picker.onSliderChanged(picker.sliderValue());
    picker.onSliderChanged(0.5);
    EXPECT_TRUE(reports.empty()) << "the shown index is not reported again";
    // 0.51 * 254 = 129.54 rounds to 130 and is reported. 0.5105 * 254 = 129.67 rounds to 130 again
    // and is not. The jump to 0 makes the second report.
    picker.onSliderChanged(0.51);
    picker.onSliderChanged(0.5105);
    picker.onSliderChanged(0.0);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].second, 130);
    EXPECT_EQ(reports[1].second, 0);

    reports.clear();
    Picker brightness;
    // The copied callback still refers to the same reports vector, which is why that was cleared
    // first.
    brightness.onColorDidChanged = picker.onColorDidChanged;
    brightness.drawBrightness(IndexedHueColor::atIndex(0), 0.25);
    brightness.onSliderChanged(0.25);
    brightness.onSliderChanged(0.25);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].first, Picker::ColorSliderType::brightness);
    // A brightness report carries no colour, so a receiver has to look at the type before it uses
    // the optional.
    EXPECT_EQ(reports[0].second, std::nullopt);
}

// Normalizing fills in what is absent, drops entries it does not know and returns whether it
// changed anything. The number of stages decides how long the colour list becomes.
TEST(MouseLightModelTest, StoredLightSettingsAreCompletedAsTheModesNeedThem) {
    // Starts from an empty map and an empty list, as a profile without light settings would, and
    // hands back what the normalizing put there.
    const auto fresh = [](std::size_t stages) {
        std::map<std::string, MTB_LightProfile> lights;
        std::vector<MTB_LightColorData> colors;
        EXPECT_TRUE(normalizeLightSettings(lights, colors, stages));
        return std::pair(lights, colors);
    };
    const auto [lights, colors] = fresh(5);
    ASSERT_EQ(lights.size(), 7U);
    EXPECT_EQ(lights.at("color_rotation").speed, 5);
    // The key is spelled "colo_breathe" throughout the stored settings. Correcting the spelling
    // here or in the model would separate existing profiles from their settings.
    EXPECT_EQ(lights.at("colo_breathe").speed, 5);
    EXPECT_EQ(lights.at("colo_breathe").color, MTB_LightColorData{});
    EXPECT_EQ(lights.at("solid_color").brigthness, 1.0);
    EXPECT_EQ(lights.at("off").brigthness, 0.0);
    // The DPI modes keep no colour in their own entry, because their colours belong to the stages
    // and live in the separate colour list.
    EXPECT_EQ(lights.at("dpi_color").color, std::nullopt);
    EXPECT_EQ(colors, MTB_Profile::defaultDPIColors());
    EXPECT_TRUE(colors[1] == (std::array<std::int64_t, 3>{0, 127, 255}));

    const auto eight = fresh(8).second;
    ASSERT_EQ(eight.size(), 8U);
    // The defaults cover five stages, and the eighth colour of a longer list is the new-stage
    // colour.
    EXPECT_EQ(eight[7], kNewStageLightColor);

    std::map<std::string, MTB_LightProfile> stored{
        {"color_rotation", {.speed = 3, .brigthness = 0.4, .color = std::nullopt}},
        {"color_breathe", {.speed = 2, .brigthness = 0.2, .color = std::nullopt}}};
    std::vector<MTB_LightColorData> one{{1, 2, 3}};
    EXPECT_TRUE(normalizeLightSettings(stored, one, 4));
    EXPECT_EQ(stored.at("color_rotation").speed, 3);
    // An entry under the unknown key is dropped, and its values are not carried over:
    // "colo_breathe" gets the default speed 5, not the 2 stored here.
    EXPECT_FALSE(stored.contains("color_breathe"));
    EXPECT_EQ(stored.at("colo_breathe").speed, 5);
    // A list that is merely too short keeps its own colours and is padded with the new-stage
    // colour, 1 + 3 = 4. The default colours are used when the list is empty.
    EXPECT_EQ(one, (std::vector<MTB_LightColorData>{
                       {1, 2, 3}, kNewStageLightColor, kNewStageLightColor, kNewStageLightColor}));
    EXPECT_FALSE(normalizeLightSettings(stored, one, 4)) << "complete settings stay as they are";

    // The types stand in the order in which the adjusters stand on the page: speed, brightness,
    // stages, colour. The page test compares its visible adjusters with these same lists, so the
    // order counts as much as the content.
    const std::pair<MTB_LightMode, std::vector<Type>> shown[] = {
        {MTB_LightMode::dpiColor, {Type::brigthness, Type::dpis, Type::color}},
        {MTB_LightMode::dpiBreathe, {Type::brigthness, Type::dpis, Type::color}},
        {MTB_LightMode::colorRotation, {Type::speed, Type::brigthness}},
        {MTB_LightMode::colorRotationBreathe, {Type::speed, Type::brigthness}},
        {MTB_LightMode::solidColor, {Type::brigthness, Type::color}},
        {MTB_LightMode::colorBreathe, {Type::speed, Type::brigthness, Type::color}},
        {MTB_LightMode::off, {}}};
    for (const auto& [mode, types] : shown) {
        EXPECT_EQ(adjustContentTypes(mode), types) << static_cast<int>(mode);
    }
    // Stored modes are plain integers, and those from 0 to 6 name a mode. For others the caller
    // gets an empty optional and must choose a mode itself.
    EXPECT_EQ(lightModeOf(9), std::nullopt);
    EXPECT_EQ(lightModeOf(-1), std::nullopt);
}

class MouseLightsTest : public MouseScreenTest {
  protected:
    // Builds the view models over the profile without opening a screen. The profile is shared, so
    // tests read the results directly from the one they passed in.
    std::shared_ptr<MTB_FeaturesViewModel> model(std::shared_ptr<MTB_Profile> profile) {
        return MTB_FeaturesViewModel::make(std::make_shared<MTB_DataModel>(), std::move(profile));
    }
    static std::array<std::int64_t, 3> rgbOf(int index) {
        return IndexedHueColor::atIndex(index).hsb().rgb();
    }
};

// The current mode decides where a picked colour goes: into the mode's own entry, to the current
// stage's place in the colour list, or nowhere when the mode has no colour.
TEST_F(MouseLightsTest, APickedColourGoesWhereTheModeKeepsItAndStoresOnce) {
    auto profile = tamberProfile();
    const auto features = model(profile);
    const auto effect = features->lightEffect();
    const auto controls = features->lightControls();

    controls->setLightMode(MTB_LightMode::solidColor);
    // The count is taken after the mode change, so a store made by that change is not mistaken for
    // one made by the colour.
    std::size_t before = saves();
    effect->setSpectrumColor(IndexedHueColor::atIndex(85));
    EXPECT_EQ(saves(), before + 1);
    ASSERT_TRUE(profile->lights.at("solid_color").color);
    EXPECT_TRUE(*profile->lights.at("solid_color").color == rgbOf(85));
    // Index 85 is hue 85 / 255 = 1/3, pure green. It is read back from the stored red, green and
    // blue values, since the index itself is not stored.
    EXPECT_EQ(effect->spectrumColor()->index(), 85) << "the stored colour reopens at its index";

    controls->setLightMode(MTB_LightMode::dpiBreathe);
    effect->setSpectrumColor(IndexedHueColor::atIndex(170));
    const std::size_t current = *effect->currentDPIIndex();
    EXPECT_EQ(current, 1U) << "the new profile's current DPI is 1600";
    EXPECT_TRUE(profile->dpiColors.at(current) == rgbOf(170));
    EXPECT_EQ(effect->spectrumColor()->index(), 170);

    controls->setLightMode(MTB_LightMode::colorRotation);
    const auto stored = profile->lights;
    before = saves();
    // Colour rotation has no colour to set, so the pick must leave no trace. Comparing the whole
    // map also catches a colour written into another mode's entry.
    effect->setSpectrumColor(IndexedHueColor::atIndex(10));
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(profile->lights, stored);
    EXPECT_EQ(effect->spectrumColor(), std::nullopt);
}

// applyStages() gets the new stages, the current DPI and for each stage its index in the list
// before the change. The colours are rearranged by those indices, since comparing DPI values could
// not tell which stage had been moved.
TEST_F(MouseLightsTest, StageColoursMoveWithTheirStages) {
    auto profile = tamberProfile();
    const auto features = model(profile);
    // This must be a copy, because the profile's own list is rearranged by the calls below.
    const std::vector<MTB_LightColorData> colors = profile->dpiColors;
    ASSERT_EQ(colors.size(), 5U);
    const auto cursor = features->cursor();

    // The second of five stages deleted: the third stage keeps its own colour.
    cursor->applyStages({{800, 2400, 3200, 6400}, 800, {0, 2, 3, 4}});
    EXPECT_EQ(profile->dpiColors,
              (std::vector<MTB_LightColorData>{colors[0], colors[2], colors[3], colors[4]}));

    // A stage added between the first two gets the new-stage colour at its place.
    cursor->applyStages({{800, 1000, 2400, 3200, 6400}, 800, {0, std::nullopt, 1, 2, 3}});
    // The origins count from the list as the deletion left it, not from the first one. Origin 1 is
    // therefore the 2400 stage, which still carries colors[2].
    EXPECT_EQ(profile->dpiColors,
              (std::vector<MTB_LightColorData>{colors[0], kNewStageLightColor, colors[2], colors[3],
                                               colors[4]}));

    // Stored out of order: sorted on opening, each stage with its own colour.
    auto unsorted = tamberProfile("unsorted");
    unsorted->dpi.dpis = {3200, 800, 1600};
    unsorted->dpiColors = {{3, 3, 3}, {8, 8, 8}, {16, 16, 16}};
    // Making the view models is enough to repair the profile, so the result can be thrown away.
    // Sorting {3200, 800, 1600} takes the stages from places 1, 2 and 0, and the colours follow in
    // the same order.
    model(unsorted);
    EXPECT_EQ(unsorted->dpi.dpis, (std::vector<std::int64_t>{800, 1600, 3200}));
    EXPECT_EQ(unsorted->dpiColors,
              (std::vector<MTB_LightColorData>{{8, 8, 8}, {16, 16, 16}, {3, 3, 3}}));
}

// Three faults are repaired at once: a mode number without a mode, a settings entry under an
// unknown key, and one colour for five stages. They must lead to one store together, not one each.
TEST_F(MouseLightsTest, AnUnknownLightModeOpensOffAndTheRepairIsStoredOnce) {
    auto profile = tamberProfile();
    profile->lightMode = 9;
    profile->lights = {{"color_breathe", {}}};
    profile->dpiColors = {{1, 2, 3}};
    MTB_ViewController* screen = openTamber(profile);
    EXPECT_EQ(saves(), 1U);
    // 6 is the number of the off mode, which is also why the button at index 6 has to be the
    // selected one below.
    EXPECT_EQ(profile->lightMode, 6);
    EXPECT_EQ(profile->lights.size(), 7U);
    EXPECT_EQ(profile->dpiColors.size(), 5U);

    FeaturesBaseViewController* page = showPage(screen, 3);
    auto* controls = bodyOf<MTB_LightControlsView>(page, 1);
    ASSERT_NE(controls, nullptr);
    const std::vector<MouseTextButton*> buttons = controls->modeButtons();
    ASSERT_EQ(buttons.size(), 7U);
    EXPECT_TRUE(buttons[6]->isSelected());
    EXPECT_EQ(saves(), 1U) << "showing the page stores nothing";
    // The first screen is closed before the profile is opened again, so the second opening starts
    // from the stored state. The pointers to the screen, its page and its buttons must not be used
    // after this.
    root->dismiss(false);
    settle();

    openTamber(profile);
    EXPECT_EQ(saves(), 1U) << "a repaired profile opens without another store";
}

// The steps build on each other. The speed, stage colour and brightness changed along the way are
// what the reset at the end has to undo, so a step cannot be moved or removed alone.
TEST_F(MouseLightsTest, EachModeShowsItsAdjustersAndTheyWriteTheProfile) {
    auto profile = tamberProfile();
    MTB_ViewController* screen = openTamber(profile);
    FeaturesBaseViewController* page = showPage(screen, 3);
    auto* effect = bodyOf<MTB_LightEffectView>(page, 0);
    auto* controls = bodyOf<MTB_LightControlsView>(page, 1);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(controls, nullptr);
    const auto shownTypes = [effect] {
        std::vector<Type> types;
        for (MTB_LightEffectAdjustView* adjuster : effect->adjustViews()) {
            // isVisibleTo() asks whether the adjuster would show if the effect view did, so the
            // answer depends on the mode and not on the state of the window.
            if (adjuster->isVisibleTo(effect)) {
                types.push_back(*adjuster->type);
            }
        }
        return types;
    };
    // Taken once, before the first mode change. The list holds all adjusters, hidden ones too, so
    // the indices stay fixed for each mode: 0 speed, 1 brightness, 2 stages, 3 colour.
    const std::vector<MTB_LightEffectAdjustView*> adjusters = effect->adjustViews();
    for (const MTB_LightMode mode : allCasesOf(MTB_LightMode{})) {
        // The number of the mode serves both as the index of its button and as the stored value,
        // so the buttons have to keep the order of the enum.
        click(controls->modeButtons().at(static_cast<std::size_t>(mode)));
        settle();
        EXPECT_EQ(profile->lightMode, static_cast<std::int64_t>(mode));
        EXPECT_EQ(shownTypes(), adjustContentTypes(mode)) << static_cast<int>(mode);
        EXPECT_EQ(effect->adjustViews(), adjusters) << "the adjusters are not made again";
    }

    // Speed: the third dot lights three steps.
    click(controls->modeButtons().at(static_cast<std::size_t>(MTB_LightMode::colorBreathe)));
    settle();
    auto* speed = qobject_cast<MTB_LightSpeedView*>(adjusters[0]);
    ASSERT_NE(speed, nullptr);
    click(speed->dots().at(2));
    EXPECT_EQ(profile->lights.at("colo_breathe").speed, 3);
    const std::vector<MTB_LightDotButton*> dots = speed->dots();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // The dots work as a level, not as a choice of one: with speed 3 the dots 0, 1 and 2 are
        // all selected. Selected dots have no border and the others a border of 1.
        EXPECT_EQ(dots[i]->isSelected(), i < 3) << i;
        EXPECT_EQ(dots[i]->borderWidth(), i < 3 ? 0 : 1) << i;
    }
    snapshot(root, QStringLiteral("mouse_mtb_lights_color_breathe"));

    // DPI colours: a tap makes the stage current and the colour picker shows its colour.
    click(controls->modeButtons().at(static_cast<std::size_t>(MTB_LightMode::dpiColor)));
    settle();
    auto* dpis = qobject_cast<MTB_LightDPIsView*>(adjusters[2]);
    auto* solid = qobject_cast<MTB_LightSolidColorView*>(adjusters[3]);
    ASSERT_NE(dpis, nullptr);
    ASSERT_NE(solid, nullptr);
    ASSERT_EQ(dpis->dots().size(), 5U);
    // The row reads "Low DPI", the stages' dots in their order, "High DPI".
    const std::vector<MTB_LightDotButton*> stages = dpis->dots();
    std::vector<QWidget*> row{dpis->lowDPILabel()};
    row.insert(row.end(), stages.begin(), stages.end());
    row.push_back(dpis->highDPILabel());
    for (std::size_t i = 1; i < row.size(); ++i) {
        // mapTo() brings labels and dots into the coordinates of the row. Their own x() counts
        // from their direct parent and could not be compared if they have different ones.
        EXPECT_LT(row[i - 1]->mapTo(dpis, QPoint()).x(), row[i]->mapTo(dpis, QPoint()).x()) << i;
    }
    // The colour is written straight into the profile, behind the view's back. The picker can show
    // index 85, which is this green, only if the tap reads the colour afresh.
    profile->dpiColors[3] = {0, 255, 0};
    click(dpis->dots().at(3));
    EXPECT_EQ(profile->dpi.curDPI, 3200);
    EXPECT_TRUE(dpis->dots().at(3)->isSelected());
    // A selected stage dot has a border of 2, unlike a selected speed dot, which has none.
    EXPECT_EQ(dpis->dots().at(3)->borderWidth(), 2);
    EXPECT_EQ(solid->pickerView()->lastColor()->index(), 85);

    // Brightness: every reported value is written as it is.
    auto* brightness = qobject_cast<MTB_LightBrightnessView*>(adjusters[1]);
    ASSERT_NE(brightness, nullptr);
    brightness->pickerView()->onSliderChanged(0.37);
    // The picker's callback passes the value as a float, so the stored double is 0.37 in single
    // precision. Compared as a double with 0.37 it would differ.
    EXPECT_FLOAT_EQ(static_cast<float>(profile->lights.at("dpi_color").brigthness), 0.37F);
    snapshot(root, QStringLiteral("mouse_mtb_lights_dpi_color"));

    // Reset: the DPI-breathe mode with every default, the stages untouched.
    click(controls->modeButtons().at(static_cast<std::size_t>(MTB_LightMode::solidColor)));
    settle();
    click(effect->resetBtn());
    settle();
    EXPECT_EQ(profile->lightMode, static_cast<std::int64_t>(MTB_LightMode::dpiBreathe));
    EXPECT_TRUE(controls->modeButtons().at(1)->isSelected());
    // Each of these was changed above: the speed to 3, the brightness to 0.37 and the fourth
    // stage's colour to green.
    EXPECT_EQ(profile->lights.at("colo_breathe").speed, 5);
    EXPECT_EQ(profile->lights.at("dpi_color").brigthness, 1.0);
    EXPECT_EQ(profile->dpiColors, MTB_Profile::defaultDPIColors());
    EXPECT_EQ(profile->dpi.dpis.size(), 5U);
    EXPECT_EQ(shownTypes(), adjustContentTypes(MTB_LightMode::dpiBreathe));
}

// The lights page of a Tamber with `profile`, with `mode` chosen from the keyboard.
class MouseLightKeysTest : public MouseLightsTest {
  protected:
    // Sets page, effect and modeButton for the other helpers, and leaves the focus on the mode
    // button. The pointers belong to the screen just opened, so after a dismiss this has to run
    // again before they are used. Its assertions end only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void openInMode(const std::shared_ptr<MTB_Profile>& profile, MTB_LightMode mode) {
        MTB_ViewController* screen = openTamber(profile);
        activate(root);
        page = showPage(screen, 3);
        effect = bodyOf<MTB_LightEffectView>(page, 0);
        auto* controls = bodyOf<MTB_LightControlsView>(page, 1);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(controls, nullptr);
        modeButton = controls->modeButtons().at(static_cast<std::size_t>(mode));
        focusFromKeyboard(modeButton);
        typeKey(root, Qt::Key_Space);
        settle();
        ASSERT_EQ(profile->lightMode, static_cast<std::int64_t>(mode));
    }
    template <typename Adjuster>
    Adjuster* adjuster(std::size_t index) const {
        // Gives null when the adjuster at this index is of another type, so callers check the
        // result before using it.
        return qobject_cast<Adjuster*>(effect->adjustViews().at(index));
    }
    // Tabs from the mode button until `control` has the focus; whether it came.
    bool tabTo(QWidget* control) {
        // Starting from the mode button each time makes the result independent of where an earlier
        // step left the focus.
        focusFromKeyboard(modeButton);
        // The limit turns a control that Tab cannot reach into a failed test instead of an endless
        // loop.
        for (int step = 0; step < 40 && root->focusWidget() != control; ++step) {
            typeKey(root, Qt::Key_Tab);
        }
        return root->focusWidget() == control;
    }

    FeaturesBaseViewController* page = nullptr;
    MTB_LightEffectView* effect = nullptr;
    QWidget* modeButton = nullptr;
};

// The adjusters stand the row's spacing apart as drawn, whatever they are and however long their
// captions: a row of dots keeps the room for its focus ring within the spacing, as the other
// controls do, not beside it. Each mode is saved as a picture, light and dark.
TEST_F(MouseLightKeysTest, TheAdjustersStandTheirSpacingApartAsDrawn) {
    struct Case {
        MTB_LightMode mode;
        const char* name;
        // From the row's left to its right.
        std::vector<int> gaps;
    };
    for (const AppLanguage language :
         {AppLanguage::English, AppLanguage::German, AppLanguage::Polish}) {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const std::string_view code = rawValue(language);
        for (const bool dark : {false, true}) {
            setDark(dark);
            for (const Case& c : {Case{MTB_LightMode::colorBreathe, "color_breathe", {20, 20}},
                                  Case{MTB_LightMode::colorRotation, "color_rotation", {20}},
                                  Case{MTB_LightMode::dpiColor, "dpi_color", {20, 20}}}) {
                const QString name =
                    QStringLiteral("mouse_mtb_lights_%1_%2_%3")
                        .arg(QLatin1String(c.name),
                             QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())),
                             dark ? QStringLiteral("dark") : QStringLiteral("light"));
                SCOPED_TRACE(name.toStdString());
                ASSERT_NO_FATAL_FAILURE(openInMode(tamberProfile(), c.mode));
                // What the adjusters show, each text as the box it is set in: a letter stands a
                // pixel or two inside its box, which is the text's place in the row.
                QImage shown = effect->grab().toImage();
                // Fills the box of each label with one solid colour in the grabbed picture, so the
                // measured gap runs from box to box and does not change with the shape of the
                // first or last letter of a translation.
                QPainter painter(&shown);
                QRect band;
                for (const MTB_LightEffectAdjustView* one : effect->adjustViews()) {
                    if (!one->isVisibleTo(effect)) {
                        continue;
                    }
                    // Uniting with the empty starting rectangle gives the first adjuster's box.
                    // From then on the band grows to cover the visible adjusters, and hidden ones
                    // do not stretch it.
                    band |= QRect(one->mapTo(effect, QPoint()), one->size());
                    for (const QLabel* text : one->findChildren<QLabel*>()) {
                        painter.fillRect(QRect(text->mapTo(effect, QPoint()), text->size()),
                                         Qt::magenta);
                    }
                }
                // The drawing has to be finished before the picture is measured.
                painter.end();
                // The band keeps the height of the adjusters but takes the full width of the view.
                // What lies above or below them, such as the reset button, stays out of the
                // measurement. A QRect includes its right edge, hence the width less 1.
                band.setLeft(0);
                band.setRight(effect->width() - 1);
                EXPECT_EQ(gapsAcross(shown, band, 12), c.gaps);
                snapshot(root, name);
                root->dismiss(false);
                settle();
            }
        }
    }
    // The loops end in the dark appearance, so the light one is put back for the tests that
    // follow.
    setDark(false);
}

// A control of the page as Tab reaches it: the card it lies in and where it stands on the screen.
struct Reached {
    QWidget* control;
    // Index into the page's cardViews().
    std::size_t card;
    // In the coordinates of the root view, so that controls from different cards can be compared.
    QRect box;
};

std::string describe(const Reached& reached) {
    const QWidget* control = reached.control;
    // The inner brackets are needed: they make the right-hand side a std::string first, as two
    // plain character pointers cannot be added.
    return control->metaObject()->className() + (" " + control->objectName().toStdString()) +
           " \"" + control->accessibleName().toStdString() + "\" at " +
           ::testing::PrintToString(reached.box);
}

// Tab goes through the lights page as it is drawn: card by card, as the cards stand left to
// right, and in each card row by row from the top, each row from left to right. So the reset
// button above the adjusters comes first, a row of dots between the two pickers is reached
// between them, and the modes come after the adjusters.
TEST_F(MouseLightKeysTest, TabFollowsThePageAsItIsDrawn) {
    for (const MTB_LightMode mode : {MTB_LightMode::dpiColor, MTB_LightMode::colorBreathe}) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)));
        ASSERT_NO_FATAL_FAILURE(openInMode(tamberProfile(), mode));
        const std::vector<FeatureCardView*> cards = page->cardViews();
        const auto boxOf = [this](const QWidget* view) {
            return QRect(view->mapTo(root, QPoint()), view->size());
        };
        // Gives cards.size() for a control that lies in no card, because the search then ends at
        // cards.end(). The code below uses that number as the mark for "outside the cards".
        const auto cardOf = [&cards](const QWidget* control) {
            const auto card = std::find_if(cards.begin(), cards.end(), [control](QWidget* view) {
                return view->isAncestorOf(control);
            });
            return static_cast<std::size_t>(card - cards.begin());
        };
        // Every control of the cards that Tab can reach.
        std::set<QWidget*> controls;
        for (FeatureCardView* card : cards) {
            for (QWidget* control : card->findChildren<QWidget*>()) {
                // The policy is compared with the whole TabFocus value, so StrongFocus and
                // WheelFocus, which contain it, count as well, while ClickFocus does not.
                if (control->isVisibleTo(root) && control->isEnabled() &&
                    (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                    controls.insert(control);
                }
            }
        }

        // One turn of Tab round the screen, from a control outside the cards (the screen's own).
        std::vector<QWidget*> turn{modeButton};
        // The limit keeps a Tab chain that never returns to the mode button from looping for ever;
        // the check after the loop then fails.
        for (int step = 0; step < 80; ++step) {
            typeKey(root, Qt::Key_Tab);
            if (root->focusWidget() == modeButton) {
                break;
            }
            turn.push_back(root->focusWidget());
        }
        ASSERT_EQ(root->focusWidget(), modeButton) << "Tab never comes round";
        // The recorded turn begins at the mode button, in the middle of the cards' controls.
        // Rotated to begin at a control outside them, "outside, reset, adjusters, modes" can be
        // read from first to last. Unrotated, the step from the last mode button back to the reset
        // button could appear inside the list and look like a wrong order.
        const auto outside = std::find_if(turn.begin(), turn.end(), [&](const QWidget* control) {
            return cardOf(control) == cards.size();
        });
        ASSERT_NE(outside, turn.end());
        std::rotate(turn.begin(), outside, turn.end());
        std::vector<Reached> reached;
        for (QWidget* control : turn) {
            if (const std::size_t card = cardOf(control); card < cards.size()) {
                reached.push_back(
                    {control, card, QRect(control->mapTo(root, QPoint()), control->size())});
            }
        }
        // A set drops repeats, so it is smaller than the turn if some control took the focus twice
        // before the mode button came round.
        EXPECT_EQ(std::set<QWidget*>(turn.begin(), turn.end()).size(), turn.size())
            << "a control is reached twice in one turn";
        std::set<QWidget*> reachedControls;
        for (const Reached& one : reached) {
            reachedControls.insert(one.control);
        }
        // Equality works both ways: it fails for a control that Tab misses and also for one that
        // takes the focus without being among those collected above.
        EXPECT_EQ(reachedControls, controls) << "Tab misses a control of the cards";

        for (std::size_t index = 1; index < reached.size(); ++index) {
            const Reached& before = reached[index - 1];
            const Reached& after = reached[index];
            const QRect beforeCard = boxOf(cards[before.card]);
            const QRect afterCard = boxOf(cards[after.card]);
            // A change of card must lead to one that lies wholly to the right of the last or
            // wholly below it, so Tab cannot go back to a card it has left.
            const bool nextCard =
                after.card != before.card &&
                (afterCard.left() > beforeCard.right() || afterCard.top() > beforeCard.bottom());
            const bool nextRow = after.box.top() > before.box.bottom();
            // Two controls share a row when their heights overlap, even if their tops differ, as
            // with a small dot beside a taller picker. Within the row the next one must begin to
            // the right of where the last one ended.
            const bool onInTheRow = after.box.left() > before.box.right() &&
                                    after.box.top() <= before.box.bottom() &&
                                    after.box.bottom() >= before.box.top();
            EXPECT_TRUE(after.card == before.card ? nextRow || onInTheRow : nextCard)
                << describe(before) << "\n  then " << describe(after);
        }
        root->dismiss(false);
        settle();
    }
}

// A keyboard user reaches both pickers with Tab, sees the ring on the knob, and moves them: the
// arrows a hue or a hundredth of the brightness, the page keys ten, Home and End to the ends.
TEST_F(MouseLightKeysTest, ThePickersTakeTheFocusAndMoveByKey) {
    auto profile = tamberProfile();
    ASSERT_NO_FATAL_FAILURE(openInMode(profile, MTB_LightMode::solidColor));
    auto* brightness = adjuster<MTB_LightBrightnessView>(1);
    auto* solid = adjuster<MTB_LightSolidColorView>(3);
    ASSERT_NE(brightness, nullptr);
    ASSERT_NE(solid, nullptr);
    // Reads from the profile at each call, not from the picker, so a key that moves the knob
    // without storing the value fails. The index is worked out again from the stored red, green
    // and blue.
    const std::function<double()> storedIndex = [&profile] {
        const MTB_LightColorData& color = *profile->lights.at("solid_color").color;
        return IndexedHueColor::nearest(color.r, color.g, color.b).index();
    };
    const std::function<double()> storedBrightness = [&profile] {
        return profile->lights.at("solid_color").brigthness;
    };

    // Types each key in turn and checks what is stored after it.
    struct KeyStep {
        Qt::Key key;
        double stored;
    };
    // Each step starts from where the one before left the value, so the steps of a list cannot be
    // reordered or removed singly. The small tolerance is for hundredths, which a double cannot
    // hold exactly.
    const auto expectKeys = [this](std::initializer_list<KeyStep> steps,
                                   const std::function<double()>& stored) {
        for (const KeyStep& step : steps) {
            typeKey(root, step.key);
            EXPECT_NEAR(stored(), step.stored, 1e-6) << QTest::toString(step.key);
        }
    };

    // tabTo() does more than check: it leaves the focus on the picker, and the keys typed below go
    // there.
    ASSERT_TRUE(tabTo(solid->pickerView())) << "Tab never reaches the colour picker";
    EXPECT_GE(ringContrast(solid->pickerView()), focusRingContrast);
    snapshot(root, QStringLiteral("mouse_mtb_lights_picker_focus"));
    // The page keys move by ten and stop at the ends: 2 + 10 = 12, then 11 - 10 = 1, and the next
    // page down stops at 0 instead of going to -9. At 254 a further page up changes nothing.
    expectKeys({{Qt::Key_Home, 0},
                {Qt::Key_Right, 1},
                {Qt::Key_Up, 2},
                {Qt::Key_PageUp, 12},
                {Qt::Key_Left, 11},
                {Qt::Key_PageDown, 1},
                {Qt::Key_PageDown, 0},
                {Qt::Key_End, 254},
                {Qt::Key_PageUp, 254}},
               storedIndex);
    EXPECT_EQ(solid->pickerView()->lastColor()->index(), 254) << "the picker shows what is stored";

    ASSERT_TRUE(tabTo(brightness->pickerView())) << "Tab never reaches the brightness picker";
    EXPECT_GE(ringContrast(brightness->pickerView()), focusRingContrast);
    // Starts between two hundredths on purpose. Right gives 0.38 and not 0.384, so the keys move
    // in whole hundredths, and a value left by the mouse falls into line at the first key press.
    brightness->pickerView()->onSliderChanged(0.374);
    expectKeys({{Qt::Key_Right, 0.38},
                {Qt::Key_Down, 0.37},
                {Qt::Key_PageUp, 0.47},
                {Qt::Key_Home, 0},
                {Qt::Key_Left, 0},
                {Qt::Key_End, 1},
                {Qt::Key_PageUp, 1}},
               storedBrightness);
}

// A dot pressed with Space keeps the focus, and its ring stands out in both appearances whatever
// colour the dot has, even the ring's own.
TEST_F(MouseLightKeysTest, ADotPressedByKeyKeepsTheFocusAndItsRingStandsApartFromItsColour) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setDark(dark);
        auto profile = tamberProfile(dark ? "dark" : "light");
        // Read after setDark(), so that the third dot gets the ring's colour as it is in the
        // appearance under test. That is the hardest case for telling the ring from the dot.
        const QColor ring = namedColor("c_focus_ring");
        profile->dpiColors = MTB_Profile::defaultDPIColors();
        profile->dpiColors.at(2) = {ring.red(), ring.green(), ring.blue()};
        ASSERT_NO_FATAL_FAILURE(openInMode(profile, MTB_LightMode::dpiColor));
        auto* stages = adjuster<MTB_LightDPIsView>(2);
        ASSERT_NE(stages, nullptr);
        // A dot made anew in the press would leave this one gone.
        const QPointer<MTB_LightDotButton> dot = stages->dots().at(2);
        // The third stage is not the current one in a new profile, where that is 1600, so the
        // Space below really changes something and makes the row update.
        ASSERT_TRUE(tabTo(dot)) << "Tab never reaches the third stage's dot";
        EXPECT_GE(ringContrast(dot), focusRingContrast);
        typeKey(root, Qt::Key_Space);
        settle();
        EXPECT_EQ(profile->dpi.curDPI, profile->dpi.dpis.at(2));
        // The QPointer turns null when its dot is destroyed. Checking it first makes a rebuilt row
        // fail here, before the dot is used.
        ASSERT_NE(dot, nullptr);
        ASSERT_EQ(root->focusWidget(), dot.data());
        // The dot must also still stand for the third stage, not merely have survived the update.
        EXPECT_EQ(stages->dots().at(2), dot.data());
        EXPECT_GE(ringContrast(dot), focusRingContrast);
        snapshot(root, QStringLiteral("mouse_mtb_lights_dot_focus_%1")
                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
        root->dismiss(false);
        settle();

        ASSERT_NO_FATAL_FAILURE(openInMode(profile, MTB_LightMode::colorBreathe));
        auto* speed = adjuster<MTB_LightSpeedView>(0);
        ASSERT_NE(speed, nullptr);
        const QPointer<MTB_LightDotButton> step = speed->dots().at(1);
        ASSERT_TRUE(tabTo(step)) << "Tab never reaches the second speed dot";
        typeKey(root, Qt::Key_Space);
        settle();
        // The second dot stands for speed 2. This also sets up the comparison below, which needs
        // the first two dots filled and the last two not.
        EXPECT_EQ(profile->lights.at("colo_breathe").speed, 2);
        ASSERT_NE(step, nullptr);
        ASSERT_EQ(root->focusWidget(), step.data());
        EXPECT_GE(ringContrast(step), focusRingContrast);
        // A dot at an end of the row shows its whole ring, as the dot beside it does (filled
        // the same): the ring reaches over the spacing beside the row, uncut.
        for (const auto& [end, beside] : {std::pair{speed->dots().front(), speed->dots().at(1)},
                                          std::pair{speed->dots().back(), speed->dots().at(3)}}) {
            // At speed 2 the first and second dots are both filled, and the fourth and the last
            // are both unfilled, so the dots of a pair differ only in their place. Fewer ring
            // pixels at the end dot would mean that its ring is cut off by the edge of the row.
            ASSERT_TRUE(tabTo(beside));
            const int whole = ringPixels(beside);
            ASSERT_TRUE(tabTo(end));
            EXPECT_EQ(ringPixels(end), whole);
        }
        root->dismiss(false);
        settle();
    }
    setDark(false);
}

}  // namespace
}  // namespace quorvel::testing
