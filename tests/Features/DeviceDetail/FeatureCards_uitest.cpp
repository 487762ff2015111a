// Feature pages and their cards: the row of cards, the card frame, the slider bodies and the
// feature comments, on a virtual clock.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/HitTestView.h"
#include "Common/UIKit/PageViewController.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Base/HCV_FeatureCommentsViewController.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/Manager/Profiles/Headset/Corvane/HCV_Profile.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

// A one-slider body that counts what it hands on and tells its page, as the line bodies do.
class CountingSliderBody final : public SingleSliderContentView {
  public:
    void syncValuesToDevice() override {
        ++syncs;
        // Told after the count, so a test can compare the body's `syncs` with the page's
        // `valueChanges`.
        tellPageCardValueDidChange();
    }
    int syncs = 0;
};

class CountingMultiBody final : public MultiSliderContentView {
  public:
    // Unlike the single-slider body, this one only counts and does not tell the page, so a test
    // using it should check `syncs` and not the page's `valueChanges`.
    void syncValuesToDevice() override { ++syncs; }
    int syncs = 0;
};

// A level card whose title tells its value, as the line cards do.
class LevelCardModel final : public FeatureCardSingleSliderViewModel {
  public:
    // The name given to the base is not what the title row shows, because `cardTitle()` below
    // replaces it. The starting value of 40 gives "Volume 40%".
    explicit LevelCardModel(const std::shared_ptr<FeaturesViewModel>& features)
        : FeatureCardSingleSliderViewModel(features, QStringLiteral("Volume")) {
        content->value = 40;
        content->title = QStringLiteral("Level");
        content->presetValues = {{0, QStringLiteral("Mute"), true},
                                 {50, QStringLiteral("Half"), true},
                                 {100, QStringLiteral("Full"), true}};
        content->showDash = true;
    }
    FeatureCardContentViewClass contentViewClass() const override {
        return FeatureCardContentView::bodyClass<CountingSliderBody>();
    }
    // Built from the content's value at each call, so the text is only as fresh as the card's last
    // look at it. `arg` fills `%1` and leaves the last percent sign as it is.
    std::optional<QString> cardTitle() const override {
        return QStringLiteral("Volume %1%").arg(content->value);
    }
};

class EqCardModel final : public FeatureCardMultiSliderViewModel {
  public:
    // Each band's range is one step narrower at both ends than the one before: -6...6, -5...5,
    // -4...4, and -3...3 for a fourth. The multi-slider tap test depends on this. Band 7 would
    // have an empty range (0...0) and band 8 an inverted one, so keep `bands` at six or fewer.
    explicit EqCardModel(const std::shared_ptr<FeaturesViewModel>& features, int bands = 3)
        : FeatureCardMultiSliderViewModel(features, QStringLiteral("Voice EQ")) {
        size = QSizeF(420, 560);
        for (int band = 0; band < bands; ++band) {
            auto content = std::make_shared<SilderContent>(
                0, QStringLiteral("Band %1").arg(band + 1), SliderValueRange{-6 + band, 6 - band});
            contents.push_back(content);
        }
    }
    FeatureCardContentViewClass contentViewClass() const override {
        return FeatureCardContentView::bodyClass<CountingMultiBody>();
    }
};

class FeatureCardsTest : public RootScreenTest {
  protected:
    // Puts a page of the given models on the root and returns it laid out. The root owns the page,
    // so a test may delete it early or leave it to go with the root. `show()` has to follow
    // `setParent()`, because Qt hides a widget when its parent changes.
    TestPage* showPage(std::vector<FeatureCardViewModelPtr> cards) {
        auto* page = new TestPage(features, std::move(cards));
        page->setParent(root);
        page->setGeometry(0, 0, 1360, 640);
        page->show();
        settle();
        return page;
    }
    static std::size_t visibleCards(TestPage* page) {
        std::size_t count = 0;
        // `isVisibleTo(page)` asks whether the card would show if the page did, so the count
        // doesn't depend on the windows above the page being on screen.
        for (FeatureCardView* card : page->cardViews()) {
            count += card->isVisibleTo(page) ? 1 : 0;
        }
        return count;
    }

    // One view model shared by the cards of a test. GoogleTest builds a new fixture for each test,
    // so nothing carries over to the next.
    std::shared_ptr<TestFeaturesViewModel> features = std::make_shared<TestFeaturesViewModel>();
};

TEST_F(FeatureCardsTest, APageKeepsOneCardPerModelOverReloadsAndHidesInvisibleModels) {
    auto level = std::make_shared<LevelCardModel>(features);
    auto eq = std::make_shared<EqCardModel>(features);
    auto hidden = std::make_shared<LevelCardModel>(features);
    hidden->visiable = false;
    TestPage* page = showPage({level, hidden, eq});

    // Repeated because a reload that added cards instead of keeping them would still look right
    // the first time round.
    for (int reload = 0; reload < 3; ++reload) {
        page->reloadCards();
        settle();
        const std::vector<FeatureCardView*> cards = page->cardViews();
        ASSERT_EQ(cards.size(), 3U);
        // The link is checked from both ends: each model points to the card at its own index,
        // hidden ones included, and the card points back to its model.
        EXPECT_EQ(level->cardView, cards[0]);
        EXPECT_EQ(hidden->cardView, cards[1]);
        EXPECT_EQ(eq->cardView, cards[2]);
        EXPECT_EQ(cards[2]->cardViewModel(), eq);
        EXPECT_EQ(visibleCards(page), 2U);
        // Searches the whole widget tree under the row, so a stale card left behind by a reload
        // would be counted even if `cardViews()` had dropped it.
        EXPECT_EQ(page->cardsView()->findChildren<FeatureCardView*>().size(), 3U);
    }
    // The hidden card leaves no gap: the multi-slider card follows the first one.
    const std::vector<FeatureCardView*> cards = page->cardViews();
    // `QRect::right()` is the last pixel inside the card, so one is added to reach its edge, and
    // 36 is the gap between cards. With the first card 284 wide, the next one starts 320 to the
    // right of its left side.
    EXPECT_EQ(cards[2]->x(), cards[0]->geometry().right() + 1 + 36);
    EXPECT_EQ(cards[0]->size(), QSize(284, 560));
    EXPECT_EQ(cards[2]->size(), QSize(420, 560));
    EXPECT_TRUE(dynamic_cast<CountingSliderBody*>(cards[0]->contentView()) != nullptr);
    auto* multi = dynamic_cast<CountingMultiBody*>(cards[2]->contentView());
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->sliders().size(), 3U);
    // The same object and not an equal one: slider and model share the record, so a change through
    // one is seen by the other.
    EXPECT_EQ(multi->sliders()[1]->content(), eq->contents[1]);

    // A page that names no card shows an empty row.
    TestPage* empty = showPage({});
    EXPECT_TRUE(empty->cardViews().empty());
}

TEST_F(FeatureCardsTest, TheTitleRowFollowsItsModel) {
    struct Case {
        bool showTitle;
        bool showArrow;
        bool showComments;
        bool dimmed;
    };
    const Case cases[] = {{true, false, false, false},
                          {true, true, true, false},
                          {false, true, true, true},
                          {true, false, true, true}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(::testing::Message()
                     << entry.showTitle << entry.showArrow << entry.showComments << entry.dimmed);
        class DimmableModel final : public FeatureCardViewModel {
          public:
            using FeatureCardViewModel::FeatureCardViewModel;
            // Reads a plain field so that the table can switch it. The model must be filled in
            // before `showPage()`, which builds the card from it.
            bool isTitleDimmed() const override { return dimmed; }
            bool dimmed = false;
        };
        auto model = std::make_shared<DimmableModel>(features, QStringLiteral("Hear yourself"));
        model->showTitle = entry.showTitle;
        model->showArrow = entry.showArrow;
        model->showCommentsBtn = entry.showComments;
        model->dimmed = entry.dimmed;
        TestPage* page = showPage({model});
        FeatureCardView* card = page->cardViews().front();
        EXPECT_EQ(card->titleView()->isVisibleTo(card), entry.showTitle);
        // `isHidden()` reads the widget's own flag and ignores its parents. That lets the third
        // case, with the title off but the arrow and comments on, still check the two flags.
        EXPECT_EQ(!card->arrowView()->isHidden(), entry.showArrow);
        EXPECT_EQ(!card->commentBtn()->isHidden(), entry.showComments);
        // Showing the comments button takes 52 from the trailing side of the title row, and the
        // stack beside it must shrink by the same amount.
        EXPECT_EQ(card->titleViewTrailingConst(), entry.showComments ? 52 : 0);
        EXPECT_EQ(card->titleStackView()->width(),
                  card->titleView()->width() - (entry.showComments ? 52 : 0));
        EXPECT_EQ(card->titleBtn()->property("dimmed").toBool(), entry.dimmed);
        EXPECT_EQ(card->titleBtn()->text(), QStringLiteral("Hear yourself"));
        // The body sits inside the card's content margins whatever the title does.
        EXPECT_EQ(card->containerView()->geometry(), QRect(38, 118, 284 - 38 - 20, 560 - 118 - 48));
        // Removes this case's page before the next one is shown, so that pages don't pile up on
        // the root. `card` and `model->cardView` must not be used after this.
        delete page;
    }
}

TEST_F(FeatureCardsTest, ACardConfiguresItselfOnceAndElidesALongTitle) {
    auto model = std::make_shared<LevelCardModel>(features);
    auto* card = new FeatureCardView;
    card->setCardViewModel(model);
    // Setting the model alone configures nothing. The body appears only once the card has a
    // parent, which is why the flag is still false here.
    EXPECT_FALSE(card->configFlag());
    QWidget first;
    card->setParent(&first);
    FeatureCardContentView* body = card->contentView();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->cardViewModel(), model);
    QWidget second;
    // Takes the card out of one parent and into another, which must not build a second body. From
    // here `second` owns the card and deletes it at the end of the test.
    card->setParent(nullptr);
    card->setParent(&second);
    EXPECT_EQ(card->contentView(), body);
    EXPECT_EQ(card->findChildren<FeatureCardContentView*>().size(), 1U);

    model->title = QStringLiteral("A card title far too long to fit on the card's title row");
    class LongTitle final : public FeatureCardViewModel {
      public:
        using FeatureCardViewModel::FeatureCardViewModel;
    };
    auto longModel = std::make_shared<LongTitle>(
        features, QStringLiteral("A card title far too long to fit on the card's title row"));
    // The arrow shares the row with the title, so the title has to be cut short enough to leave
    // room for both.
    longModel->showArrow = true;
    TestPage* page = showPage({longModel});
    FeatureCardView* shown = page->cardViews().front();
    // U+2026 is the single ellipsis character, not three dots. The full text stays available in
    // the tooltip, checked below.
    EXPECT_TRUE(shown->titleBtn()->text().endsWith(QChar(0x2026)));
    EXPECT_LE(shown->titleBtn()->width() + shown->arrowView()->width(),
              shown->titleView()->width());
    EXPECT_EQ(shown->titleBtn()->toolTip(), *longModel->title);
}

TEST_F(FeatureCardsTest, ANewSliderCardStartsAtZeroOfZeroToHundredInsideItsMargins) {
    FeatureCardSingleSliderViewModel model(features, QStringLiteral("Mic"));
    EXPECT_EQ(model.content->value, 0);
    EXPECT_EQ(model.content->valueRange, (SliderValueRange{0, 100}));
    EXPECT_EQ(model.content->granularity, 1);
    EXPECT_FALSE(model.content->title.has_value());
    // Left, top, right and bottom. In a card of 284 by 560 this leaves a body of 198 by 394. The
    // left margin is wider than the 38 that the title row test finds on a plain card.
    EXPECT_EQ(model.contentEdge, QMarginsF(66, 118, 20, 48));
    EXPECT_EQ(model.size, QSizeF(284, 560));
    EXPECT_TRUE(model.visiable && model.valid && model.showTitle);
    EXPECT_FALSE(model.showArrow || model.showCommentsBtn || model.showComments);

    // A body is set up before it has its view model and filled once it is placed.
    const FeatureCardContentViewClass makeBody =
        FeatureCardContentView::bodyClass<CountingSliderBody>();
    auto shared = std::make_shared<LevelCardModel>(features);
    FeatureCardContentView* body = makeBody(shared);
    auto* slider = static_cast<CountingSliderBody*>(body)->slider();
    // The model's value is already 40, but the slider still holds content of its own at 0, since
    // the body has no parent yet.
    EXPECT_EQ(slider->content()->value, 0);
    QWidget holder;
    // Gaining a parent is what swaps in the model's content. `holder` also takes ownership of the
    // body and deletes it.
    body->setParent(&holder);
    EXPECT_EQ(slider->content(), shared->content);
}

TEST_F(FeatureCardsTest, ASingleSliderHandsOnTheValueThenShowsTheTitleAgain) {
    auto level = std::make_shared<LevelCardModel>(features);
    TestPage* page = showPage({level});
    FeatureCardView* card = page->cardViews().front();
    auto* body = static_cast<CountingSliderBody*>(card->contentView());
    // The first `slider()` gives the view with the labels and the second the control inside it,
    // which is the one that takes the mouse.
    CustomSlider* control = body->slider()->slider();
    EXPECT_EQ(card->titleBtn()->text(), QStringLiteral("Volume 40%"));

    // A drag to the top: the value is the view model's at once, the card hears of it throttled.
    // The first value of a drag goes through at once, the rest at most once per 0.3 s.
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(16, 10));
    EXPECT_EQ(level->content->value, 100);
    EXPECT_EQ(body->syncs, 1);
    EXPECT_EQ(card->titleBtn()->text(), QStringLiteral("Volume 100%"));
    // No virtual time passes between the press and the release, so these moves all fall inside the
    // 0.3 s window and the sync count stays at 1.
    QTest::mouseMove(control, QPoint(16, control->height() / 3));
    QTest::mouseMove(control, QPoint(16, control->height() / 2));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(16, control->height() / 2));
    EXPECT_EQ(body->syncs, 1);
    EXPECT_EQ(card->titleBtn()->text(), QStringLiteral("Volume 100%"));
    // Ends the window. Two moves and a release come out as one sync, taking the count from 1 to 2.
    loop.advance(std::chrono::milliseconds(300));
    settle();
    EXPECT_EQ(body->syncs, 2);
    // The expected text is read from the model because the value for half the control's height
    // depends on its layout.
    EXPECT_EQ(card->titleBtn()->text(), QStringLiteral("Volume %1%").arg(level->content->value));

    // A preset tap is told at once.
    click(body->slider()->presetLabels().front());
    // The labels run from the top down, the reverse of the order in `presetValues`: the first is
    // the mark at 100 and the last the one at 0.
    EXPECT_EQ(level->content->value, 100);
    EXPECT_EQ(body->syncs, 3);
    // One for each sync so far: the press, the throttled drag and the preset tap.
    EXPECT_EQ(page->valueChanges, 3);

    // With the card gone the body still hands the value on.
    level->cardView = nullptr;
    click(body->slider()->presetLabels().back());
    EXPECT_EQ(level->content->value, 0);
    EXPECT_EQ(body->syncs, 4);
    // The value is 0 by now, but the title keeps its old text: the body finds the card through the
    // model's `cardView`, which was cleared.
    EXPECT_EQ(card->titleBtn()->text(), QStringLiteral("Volume 100%"));
}

TEST_F(FeatureCardsTest, AMultiSliderTapMovesEverySliderWhoseRangeHoldsTheMark) {
    auto eq = std::make_shared<EqCardModel>(features);
    // Ranges -6...6, -5...5, -4...4: a mark at 5 moves the first two only.
    eq->contents[0]->presetValues = {{5, QStringLiteral("+5"), true}};
    TestPage* page = showPage({eq});
    auto* body = static_cast<CountingMultiBody*>(page->cardViews().front()->contentView());
    const std::vector<VerticalSliderView*> sliders = body->sliders();
    ASSERT_EQ(sliders.size(), 3U);
    click(sliders[0]->presetLabels().front());
    EXPECT_EQ(eq->contents[0]->value, 5);
    // The second slider has no mark of its own and moves because 5 lies in its range, whose ends
    // count as inside. The third stops at 4, so it stays at 0 instead of being clamped.
    EXPECT_EQ(eq->contents[1]->value, 5);
    EXPECT_EQ(eq->contents[2]->value, 0);
    EXPECT_DOUBLE_EQ(sliders[1]->slider()->value(), 5);
    EXPECT_DOUBLE_EQ(sliders[2]->slider()->value(), 0);
    // One tap moves two sliders but hands the values on once.
    EXPECT_EQ(body->syncs, 1);

    // Three records and two sliders: the two take the first two records, the third is ignored.
    sliders[2]->setParent(nullptr);
    // The slider has to leave the stack as well as its parent. `sliders` is the test's own list,
    // so the pointer stays usable until the test deletes it at the end, as nothing else owns it
    // now.
    body->sliderStackView()->removeArrangedSubview(sliders[2]);
    auto replaced =
        std::make_shared<SilderContent>(-3, QStringLiteral("New"), SliderValueRange{-6, 6});
    eq->contents[1] = replaced;
    body->reload();
    EXPECT_EQ(body->sliders()[1]->content(), replaced);
    EXPECT_DOUBLE_EQ(body->sliders()[1]->slider()->value(), -3);
    delete sliders[2];
}

TEST_F(FeatureCardsTest, TheCommentsSlideInAndOutOnTheVirtualClock) {
    auto level = std::make_shared<LevelCardModel>(features);
    level->showCommentsBtn = true;
    level->showArrow = true;
    TestPage* page = showPage({level});
    FeatureCardView* card = page->cardViews().front();
    click(card->commentBtn());
    auto* comments =
        qobject_cast<HCV_FeatureCommentsViewController*>(page->presentedViewController());
    ASSERT_NE(comments, nullptr);
    // At the start the bubble is 200 off its place and the background is clear. Both are read
    // before any virtual time passes.
    EXPECT_DOUBLE_EQ(comments->look().commentsOffset, -200);
    EXPECT_DOUBLE_EQ(comments->look().background, 0);
    // Stops partway through, where the value must lie strictly between 0 and 1. The next 200 ms
    // make 350 in all, by which the animation has ended and a snapshot is stable.
    loop.advance(std::chrono::milliseconds(150));
    EXPECT_GT(comments->look().comments, 0);
    EXPECT_LT(comments->look().comments, 1);
    loop.advance(std::chrono::milliseconds(200));
    EXPECT_DOUBLE_EQ(comments->look().comments, 1);
    EXPECT_DOUBLE_EQ(comments->look().commentsOffset, 0);
    EXPECT_DOUBLE_EQ(comments->look().background, 1);
    snapshot(root, QStringLiteral("feature_comments_light"));
    setDark(true);
    snapshot(root, QStringLiteral("feature_comments_dark"));

    QWidget* dismissedWith = nullptr;
    int dismissals = 0;
    comments->cardView = card;
    // The lambda holds references to locals of this test, so the dismissal must finish before the
    // test returns. The counter would show a callback that ran twice.
    comments->didDismiss = [&](QWidget* view) {
        dismissedWith = view;
        ++dismissals;
    };
    QTest::mouseClick(comments, Qt::LeftButton, {}, QPoint(20, 20));
    loop.advance(std::chrono::milliseconds(100));
    // The controller stays presented while it animates out and is gone only after 350 ms in all.
    EXPECT_EQ(page->presentedViewController(), comments);
    loop.advance(std::chrono::milliseconds(250));
    settle();
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(dismissedWith, card);

    // The arrow opens them too, and the bubble leaves to the side it is told.
    click(card->arrowView());
    // Fetched again, because the earlier pointer belongs to a presentation that has ended.
    comments = qobject_cast<HCV_FeatureCommentsViewController*>(page->presentedViewController());
    ASSERT_NE(comments, nullptr);
    loop.advance(std::chrono::milliseconds(350));
    // Set before `onTapBg()`, which starts the way out. The offset then grows above 0, the
    // opposite side from the -200 it came in from.
    comments->inLeftMode = true;
    comments->onTapBg();
    loop.advance(std::chrono::milliseconds(100));
    EXPECT_GT(comments->look().commentsOffset, 0);
    loop.advance(std::chrono::milliseconds(250));
    settle();
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

TEST_F(FeatureCardsTest, ACardWhosePageIsGoneOpensNothing) {
    auto level = std::make_shared<LevelCardModel>(features);
    level->showArrow = true;
    TestPage* page = showPage({level});
    // A `QPointer` turns null when its widget is deleted, so the assertion below proves that the
    // card outlived its page.
    QPointer<FeatureCardView> card = page->cardViews().front();
    // Taken out of the row and given to the root before the page goes, since Qt deletes a widget's
    // children with it.
    page->cardsView()->removeArrangedSubview(card);
    card->setParent(root);
    delete page;
    settle();
    ASSERT_NE(card, nullptr);
    // Needed because the change of parent hid the card.
    card->show();
    click(card->arrowView());
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// A detail screen with one page of slider cards, as the user sees it.
class SliderPagesScreen final : public DeviceDetailViewController {
  public:
    // Builds the cards and pages on the first call and returns the same ones afterwards, so the
    // models keep their values. `profile` is read only on that first call and must be set before
    // it.
    std::vector<DeviceFeaturePageConfiguration> pageConfigs() override {
        if (pages_.empty()) {
            auto features = std::make_shared<TestFeaturesViewModel>(profile);
            auto level = std::make_shared<LevelCardModel>(features);
            level->showArrow = true;
            auto mic = std::make_shared<FeatureCardSingleSliderViewModel>(
                features, QStringLiteral("Microphone"));
            mic->content->value = 70;
            mic->content->presetValuesOnLeft = true;
            mic->content->presetValues = {{20, QStringLiteral("Quiet"), true},
                                          {80, QStringLiteral("Loud"), true}};
            mic->content->inverseTrackColor = true;
            mic->showCommentsBtn = true;
            auto locked = std::make_shared<FeatureCardSingleSliderViewModel>(
                features, QStringLiteral("Sidetone"));
            locked->content->value = 30;
            locked->content->disableMode = true;
            // The order matters: the test below takes the card at index 2 as the locked one.
            cards_ = {level, mic, locked, std::make_shared<EqCardModel>(features, 4)};
            pages_ = makeFeaturePageConfigs<TestGroup>(
                features, this,
                [this](TestGroup, const std::shared_ptr<FeaturesViewModel>& shared) {
                    // Each page gets a copy of the list but shares the models in it. The lambda
                    // keeps `this`, so it must not be called once the screen is gone.
                    return new TestPage(shared, cards_);
                });
        }
        return pages_;
    }

  private:
    std::vector<FeatureCardViewModelPtr> cards_;
    std::vector<DeviceFeaturePageConfiguration> pages_;
};

TEST_F(FeatureCardsTest, ASliderPageInItsContainerLooksFinished) {
    auto* screen = new SliderPagesScreen;
    screen->device = std::make_shared<DeviceMetadata>(DeviceType::headset(HeadsetSubtype::corvane));
    // Device and profile are in place before the screen is presented, as `pageConfigs()` passes
    // the profile to the view model it then keeps.
    screen->profile = HCV_Profile::recordClass().make(DeviceType::headset(HeadsetSubtype::corvane),
                                                      HCV_Profile::recordClass().makeName("work"));
    root->present(screen, false);
    settle();
    auto* page = dynamic_cast<TestPage*>(screen->container()->pageVC()->viewControllers().front());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cardViews().size(), 4U);
    // The locked slider takes nothing.
    FeatureCardView* locked = page->cardViews()[2];
    // With this attribute Qt sends mouse events past the slider and its children, which is how
    // `disableMode` shows up in the widget.
    EXPECT_TRUE(static_cast<SingleSliderContentView*>(locked->contentView())
                    ->slider()
                    ->testAttribute(Qt::WA_TransparentForMouseEvents));
    snapshot(root, QStringLiteral("feature_page_light"));
    setDark(true);
    snapshot(root, QStringLiteral("feature_page_dark"));
}

}  // namespace
}  // namespace quorvel::testing
