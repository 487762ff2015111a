// The ANC and ENC cards on the lines that show neither: moving their slider keeps the level in the
// card (the ENC card only on lines whose card keeps one), and nothing reaches the profile store or
// the simulated headset.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"

namespace quorvel::testing {
namespace {

TEST_F(CorvaneScreenTest, NoiseCancelingSlidersKeepTheLevelAndStoreAndSendNothing) {
    // Changed on a copy, so the shared Corvane traits stay as they are. The third row's card gets
    // a pointer to this copy, so it must outlive the loop below.
    HeadsetScreenTraits otherLine = corvaneScreenTraits();
    otherLine.encCard = HeadsetENCCardAction::none;
    using Level = HeadsetNoiseCancelingLevel;

    struct Row {
        const char* card;
        // Called only when the row runs: the table is built before makeModel(), while the model
        // member is still null, and each factory reads that member at the call.
        std::function<std::shared_ptr<FeatureCardSingleSliderViewModel>()> make;
        std::function<std::optional<Level>(const FeatureCardSingleSliderViewModel&)> level;
        std::optional<Level> before;
        std::optional<Level> after;
    };
    // Wraps the ANC level so that both readers return an optional. The ANC row starts at Level{},
    // the ENC rows at nullopt. The reference cast throws if a row pairs a reader with the wrong
    // card.
    const auto ancLevel = [](const FeatureCardSingleSliderViewModel& card) {
        return std::optional<Level>(dynamic_cast<const HCV_ANCViewModel&>(card).value);
    };
    const auto encLevel = [](const FeatureCardSingleSliderViewModel& card) {
        return dynamic_cast<const HCV_VoiceENCViewModel&>(card).value;
    };
    const Row rows[] = {
        {"Corvane ANC",
         [this] { return std::make_shared<HCV_ANCViewModel>(model, QStringLiteral("ANC")); },
         ancLevel, Level{}, Level{Level::Kind::value, 40}},
        {"Corvane ENC",
         [this] {
             return std::make_shared<HCV_VoiceENCViewModel>(
                 model, QStringLiteral("ENC"), HeadsetCardLink{&corvaneScreenTraits(), device});
         },
         encLevel, std::nullopt, Level{Level::Kind::value, 40}},
        {"ENC of a line whose card keeps no level",
         [&] {
             return std::make_shared<HCV_VoiceENCViewModel>(model, QStringLiteral("ENC"),
                                                            HeadsetCardLink{&otherLine, device});
         },
         encLevel, std::nullopt, std::nullopt},
    };

    makeModel();
    // Taken after makeModel(), so that saves made while creating the model do not count against
    // the sliders.
    const int savesBefore = saves;
    const int writesBefore = settings.synchronizeCount();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.card);
        const auto card = row.make();
        EXPECT_EQ(row.level(*card), row.before);
        moveSlider(card, *card->content, 40);
        EXPECT_EQ(row.level(*card), row.after);
        // The slider position is 40 even in the third row, where the level stays empty.
        EXPECT_EQ(card->content->value, 40);
        // sentCommands() first drains the queue, so a command still waiting would show up here
        // too.
        EXPECT_TRUE(sentCommands().empty());
    }
    EXPECT_EQ(saves, savesBefore);
    EXPECT_EQ(settings.synchronizeCount(), writesBefore);
}

}  // namespace
}  // namespace quorvel::testing
