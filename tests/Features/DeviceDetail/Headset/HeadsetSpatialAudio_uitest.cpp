// The spatial-audio card of the headset template, opened directly (no line places it on a page):
// the row taps, the marked row, the "Off" title suffix with the dimmed title, and a column that
// holds fewer rows than modes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "Common/UIKit/StackView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/Manager/Profiles/Headset/Corvane/HCV_Profile.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

// The fixture puts a single card on a bare page over a Corvane profile. `model` holds the chosen
// mode, while `card` and `body` are borrowed pointers into the page, good only until TearDown
// deletes it.
class HCV_SpatialAudioCardTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        corvaneScreenTraits().registerColors();
        features = std::make_shared<TestFeaturesViewModel>(std::make_shared<HCV_Profile>());
        model = std::make_shared<HCV_SpatialAudioViewModel>(
            features, QStringLiteral("Spatial Audio"), corvaneScreenTraits());
        page = new TestPage(features, {model});
        page->resize(600, 640);
        page->show();
        settle();
        const auto cards = page->cardViews();
        // A failed assertion here skips the test body but still runs TearDown, so the tests can
        // use `card` and the three rows without checking them again.
        ASSERT_EQ(cards.size(), 1U);
        card = cards.front();
        body = qobject_cast<HCV_SpatialAudioView*>(card->contentView());
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->optionViews().size(), 3U);
    }
    void TearDown() override {
        // The page goes before the base fixture is torn down. If SetUp stopped before making it,
        // `page` is null and the delete does nothing.
        delete page.data();
        UiFixture::TearDown();
    }

    // Which rows show as chosen, as "100" for the first of three.
    std::string markedRows() const {
        // Each call also checks the fonts, so a row whose weight disagrees with its chosen state
        // fails even when the marks come out right.
        std::string marks;
        for (const HCV_SpatialAudioOptionsView* row : body->optionViews()) {
            const bool selected = row->isOptionSelected();
            EXPECT_EQ(row->titleLabel()->font().weight(), selected ? QFont::Medium : QFont::Normal);
            EXPECT_EQ(row->subtitleLabel()->font().pixelSize(), 14);
            marks += selected ? '1' : '0';
        }
        return marks;
    }
    // A property that was never set reads as false, so an untouched title counts as not dimmed.
    bool titleDimmed() const { return card->titleBtn()->property("dimmed").toBool(); }

    std::shared_ptr<TestFeaturesViewModel> features;
    std::shared_ptr<HCV_SpatialAudioViewModel> model;
    QPointer<TestPage> page;
    FeatureCardView* card = nullptr;
    HCV_SpatialAudioView* body = nullptr;
};

TEST_F(HCV_SpatialAudioCardTest, ATappedRowChoosesItsModeAndOffDimsTheTitle) {
    EXPECT_EQ(markedRows(), "100");
    EXPECT_EQ(card->titleBtn()->text(), QStringLiteral("Spatial Audio"));
    snapshotLightAndDark(page, QStringLiteral("hcv_spatial_audio_static"));

    struct Row {
        std::size_t row;
        HCV_SpatialAudio mode;
        const char* marks;
        QString title;
        bool dimmed;
    };
    // Off comes first so that the next entry has a suffix and a dimmed title to undo, and last so
    // that the snapshot and the press below start from off.
    const Row rows[] = {
        {2, HCV_SpatialAudio::off, "001", QStringLiteral("Spatial Audio Off"), true},
        {1, HCV_SpatialAudio::dynamic, "010", QStringLiteral("Spatial Audio"), false},
        {0, HCV_SpatialAudio::static_, "100", QStringLiteral("Spatial Audio"), false},
        {2, HCV_SpatialAudio::off, "001", QStringLiteral("Spatial Audio Off"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        click(body->optionViews().at(row.row)->btn());
        EXPECT_EQ(model->value, row.mode);
        EXPECT_EQ(markedRows(), row.marks);
        EXPECT_EQ(model->cardTitle(), row.title);
        EXPECT_EQ(card->titleBtn()->text(), row.title);
        EXPECT_EQ(titleDimmed(), row.dimmed);
    }
    snapshotLightAndDark(page, QStringLiteral("hcv_spatial_audio_off"));

    // A press on no row's button changes nothing.
    QPushButton stranger;
    // The handler is called directly because the stranger belongs to no row and is not on the page
    // to be clicked.
    body->onTapOptionView(&stranger);
    EXPECT_EQ(model->value, HCV_SpatialAudio::off);
    EXPECT_EQ(markedRows(), "001");
}

TEST_F(HCV_SpatialAudioCardTest, WithoutATitleTheSuffixStandsAlone) {
    model->title.reset();
    // The model's fields are written without a refresh, as only its own answers are checked here.
    // With no title the text is "Off", with no space left in front.
    model->value = HCV_SpatialAudio::off;
    EXPECT_EQ(model->cardTitle(), QStringLiteral("Off"));
    EXPECT_TRUE(model->isTitleDimmed());
}

TEST_F(HCV_SpatialAudioCardTest, AColumnWithFewerRowsMarksAndTakesOnlyThoseItHas) {
    HCV_SpatialAudioOptionsView* offRow = body->optionViews().back();
    // The row leaves the column but its widget has to live on, since the checks below still read
    // `offRow`.
    body->stackView()->removeArrangedSubview(offRow);
    ASSERT_EQ(body->optionViews().size(), 2U);

    model->value = HCV_SpatialAudio::off;
    // Off belongs to the third row, index 2, and the column now ends at index 1, so no row is
    // marked.
    body->refreshUI();
    EXPECT_EQ(markedRows(), "00");
    EXPECT_FALSE(offRow->isOptionSelected());

    model->value = HCV_SpatialAudio::dynamic;
    // The removed row's button now counts as a stranger: had it still been taken, the mode would
    // have turned from dynamic to off.
    body->onTapOptionView(offRow->btn());
    EXPECT_EQ(model->value, HCV_SpatialAudio::dynamic);
    click(body->optionViews().at(0)->btn());
    EXPECT_EQ(model->value, HCV_SpatialAudio::static_);
    EXPECT_EQ(markedRows(), "10");
    EXPECT_FALSE(offRow->isOptionSelected());
}

}  // namespace
}  // namespace quorvel::testing
