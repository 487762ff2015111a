// The button-action card of the Pallix and Tamber headsets on a page: what it shows from the
// profile, a palette drag over its targets and gaps played through with the drag events a real
// drag sends, and snapshots of both lines in light and dark.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <chrono>
#include <memory>
#include <vector>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/FunctionDrag.h"
#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/StackView.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonDropTargetView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"
#include "UiSupport/DragEvents.h"
#include "UiSupport/UiFixture.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;
using F = TwoButtonFunction;
using State = TwoButtonActionsViewModel::TargetState;

// A touches page that counts the card's calls of its hook.
class CountingTouchesPage final : public FeaturesBaseViewController {
  public:
    // The base constructor runs before card_ is set, so the card is handed over later in
    // setupCardViewModels and must not be needed during base construction.
    CountingTouchesPage(std::shared_ptr<FeaturesViewModel> model, FeatureCardViewModelPtr card)
        : FeaturesBaseViewController(std::move(model)), card_(std::move(card)) {}
    void setupCardViewModels() override { cardViewModels = {card_}; }
    // Counted apart from the fixture's saves, because a drop has two effects: the profile is saved
    // and the page is told. A test can then notice if one happens without the other.
    void controlsDidChange() override { ++touchControlChanges; }

    int touchControlChanges = 0;

  private:
    FeatureCardViewModelPtr card_;
};

// Declared but not defined, so a model without its own specialisation fails to compile instead of
// running with a wrong line name.
template <typename Model>
struct CardLine;
template <>
struct CardLine<HPX_TouchActionsViewModel> {
    using Profile = HPX_Profile;
    static constexpr const char* name = "hpx";
    // Gives the refusal test a line name that is real but belongs to the other card.
    static constexpr const char* otherLine = "htb";
};
template <>
struct CardLine<HTB_TouchActionsViewModel> {
    using Profile = HTB_Profile;
    static constexpr const char* name = "htb";
    static constexpr const char* otherLine = "hpx";
};

template <typename Model>
class TwoButtonActionsCardTest : public UiFixture {
  protected:
    using Line = CardLine<Model>;
    using Profile = typename Line::Profile;

    // The order is fixed by what each step needs: the features take the profile, the model takes
    // the features, and the page takes both. Controls and scene are set before the page exists, so
    // the card is first shown with its assignments and a visible action area.
    void SetUp() override {
        UiFixture::SetUp();
        profile = std::make_shared<Profile>();
        features = std::make_shared<TestFeaturesViewModel>(profile);
        model = std::make_shared<Model>(features);
        // Replaces saving with a counter. The lambda holds this, so the model must not save after
        // the fixture is gone.
        model->saveProfile = [this](const ProfilePtr&) { ++saves; };
        model->loadControls(static_cast<Profile&>(*profile).controls);
        model->scene = Model::Scene::gaming;
        page = new CountingTouchesPage(features, model);
        page->resize(1000, 700);
        page->show();
        settle();
        // Gives the card time to finish appearing, so that the opacities and snapshots read later
        // are final ones.
        loop.advance(1s);
        settle();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so front() is not called
        // on an empty list and no test uses a null body.
        ASSERT_EQ(page->cardViews().size(), 1U);
        body = qobject_cast<TwoButtonActionsView*>(page->cardViews().front()->contentView());
        ASSERT_NE(body, nullptr);
    }
    void TearDown() override {
        // The page goes before the base fixture is torn down. Deleting through the QPointer does
        // no harm if the page is already gone, since the pointer is then null.
        delete page.data();
        UiFixture::TearDown();
    }

    QStringList titles(const std::vector<TwoButtonDropTargetView*>& targets) const {
        QStringList texts;
        for (const TwoButtonDropTargetView* target : targets) {
            texts << target->titleLabel()->text();
        }
        return texts;
    }
    // States come in targetViews() order: the four volume targets, then the three main ones. In
    // the lists compared below, index 2 is the volume button's triple tap.
    std::vector<State> states() const {
        std::vector<State> all;
        for (const TwoButtonDropTargetView* target : body->targetViews()) {
            all.push_back(target->state());
        }
        return all;
    }
    std::string lineName() const { return Line::name; }
    // Builds names such as "hpx_touch_actions_rest_dark", so the two lines, the steps and both
    // appearances do not overwrite one another's pictures.
    QString snapshotName(const char* what, bool dark) const {
        return QStringLiteral("%1_touch_actions_%2_%3")
            .arg(QString::fromLatin1(Line::name), QString::fromLatin1(what),
                 dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    // Takes the light picture, then the dark one, and returns to light, so a test can go on after
    // it as if no picture had been taken. Each switch is settled before anything else happens.
    void snapshots(const char* what) {
        snapshot(page, snapshotName(what, false));
        setDark(true);
        settle();
        snapshot(page, snapshotName(what, true));
        setDark(false);
        settle();
    }

    ProfilePtr profile;
    std::shared_ptr<TestFeaturesViewModel> features;
    std::shared_ptr<Model> model;
    QPointer<CountingTouchesPage> page;
    // A plain pointer into the page's views, usable only while the page lives.
    TwoButtonActionsView* body = nullptr;
    int saves = 0;
};

using Lines = ::testing::Types<HPX_TouchActionsViewModel, HTB_TouchActionsViewModel>;
// Every TYPED_TEST below runs once per model. The fixture is a template, so its members have to be
// reached through this->.
TYPED_TEST_SUITE(TwoButtonActionsCardTest, Lines);

TYPED_TEST(TwoButtonActionsCardTest, ShowsTheProfilesAssignmentsOnTheTargets) {
    TwoButtonActionsView& card = *this->body;
    // Volume targets run single, double, triple tap and press-hold; main targets run single,
    // double and triple tap. An empty text is a target with no function shown.
    EXPECT_EQ(this->titles(card.volumeButtonTargetViews()),
              (QStringList{QString(), QStringLiteral("Next Track"),
                           QStringLiteral("Previous Track"), QString()}));
    EXPECT_EQ(this->titles(card.mainButtonTargetViews()),
              (QStringList{QString(), QString(), QStringLiteral("Switch EQ")}));
    EXPECT_TRUE(card.actionsView()->isVisible());
    EXPECT_DOUBLE_EQ(card.actionsOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(card.normalImageView()->pictureOpacity(), 1.0);
    EXPECT_TRUE(card.normalImageView()->litOutlines().empty());
    EXPECT_FALSE(card.normalImageView()->outlines()->isEmpty());
    // Seven labels for four volume and three main targets; index 3 is the last volume one, the
    // press-hold.
    ASSERT_EQ(card.actionLabels().size(), 7U);
    EXPECT_EQ(card.actionLabels()[3]->text(), QStringLiteral("Press Hold"));
    this->snapshots("rest");

    // Without a scene the action area fades out and keeps its titles.
    this->model->scene.reset();
    // The scene was changed on the model directly, so the card is told to read it again.
    card.reload();
    this->loop.advance(600ms);
    this->settle();
    EXPECT_FALSE(card.actionsView()->isVisible());
    EXPECT_EQ(this->titles(card.mainButtonTargetViews()).back(), QStringLiteral("Switch EQ"));
    this->model->scene = TypeParam::Scene::gaming;
    card.reload();
    this->loop.advance(600ms);
    EXPECT_TRUE(card.actionsView()->isVisible());

    // The palette's reset dialog fades the area out.
    NotificationCenter::defaultCenter().post(
        this->model->traits().notificationName("ShowResetDialog"));
    // No reload here, and the scene is still gaming: the card reacts to the notification itself.
    this->loop.advance(600ms);
    EXPECT_FALSE(card.actionsView()->isVisible());
}

TYPED_TEST(TwoButtonActionsCardTest, ADropOnATargetStoresTheFunctionAndTellsThePage) {
    TwoButtonActionsView& card = *this->body;
    const FunctionDragChannel channel = FunctionDragChannel::forLine(this->lineName());
    const DraggedFunction volumeUp{this->lineName(), 7, QStringLiteral("Volume Up")};
    // DragEvents gets only the raw pointer, so this owner must outlive the events object declared
    // after it.
    const auto data = makeFunctionDragData(volumeUp);
    DragEvents events{data.get()};
    FunctionDragSession session(channel, volumeUp, NotificationCenter::defaultCenter());

    // Beginning the session prepares the card before the drag is over any target: both buttons
    // light up and the picture dims. Entering a target then narrows the light to the button it
    // belongs to.
    session.begin();
    this->loop.advance(400ms);
    EXPECT_EQ(card.normalImageView()->litOutlines(),
              (std::vector<std::string>{"vol", "multifunction"}));
    EXPECT_DOUBLE_EQ(card.normalImageView()->pictureOpacity(),
                     TwoButtonActionsView::dimmedPictureOpacity);

    TwoButtonDropTargetView* volume3x = card.volumeButtonTargetViews().at(2);
    TwoButtonDropTargetView* main1x = card.mainButtonTargetViews().at(0);
    ASSERT_TRUE(events.enter(volume3x));
    EXPECT_TRUE(events.move(volume3x));
    this->loop.advance(400ms);
    EXPECT_EQ(card.normalImageView()->litOutlines(), std::vector<std::string>{"vol"});
    EXPECT_EQ(this->states(),
              (std::vector<State>{State::normal, State::normal, State::selected, State::normal,
                                  State::normal, State::normal, State::normal}));
    this->snapshots("drag");

    // On to the multifunction button (Qt tells the exit from the volume target first).
    events.leave(volume3x);
    // Leaving a target restores the light on both buttons, because the drag itself is still going
    // on.
    EXPECT_EQ(card.normalImageView()->litOutlines(),
              (std::vector<std::string>{"vol", "multifunction"}));
    ASSERT_TRUE(events.enter(main1x));
    EXPECT_EQ(card.normalImageView()->litOutlines(), std::vector<std::string>{"multifunction"});
    EXPECT_EQ(main1x->state(), State::selected);
    EXPECT_EQ(volume3x->state(), State::normal);
    events.leave(main1x);

    // The gaps between the targets are no place to drop: the drag is cancelled there, and a
    // drop records nothing.
    QWidget* gap = card.volumeButtonTargetStackView();
    // The gap accepts the enter but refuses the move. The drop is sent anyway, and its effect is
    // judged by the counters and states, all of which must be unchanged.
    EXPECT_TRUE(events.enter(gap));
    EXPECT_FALSE(events.move(gap));
    events.drop(gap);
    EXPECT_EQ(this->saves, 0);
    EXPECT_EQ(this->page->touchControlChanges, 0);
    EXPECT_EQ(this->states(), std::vector<State>(7, State::normal));

    // The drag last touched the gap, so the target is entered anew before the drop.
    ASSERT_TRUE(events.enter(volume3x));
    EXPECT_TRUE(events.drop(volume3x));
    EXPECT_EQ(volume3x->titleLabel()->text(), QStringLiteral("Volume Up"));
    // The record is "gaming" because that is the model's scene, and volBtnTap3x because the target
    // is the third volume one. 7 is the code carried by the drag.
    EXPECT_EQ(static_cast<typename TestFixture::Profile&>(*this->profile)
                  .controls.at("gaming")
                  .volBtnTap3x,
              7);
    EXPECT_EQ(this->saves, 1);
    EXPECT_EQ(this->page->touchControlChanges, 1);

    // Ending the session, not the drop, is what this step checks: the light goes out on both
    // buttons and the picture returns to full opacity.
    session.end(Qt::CopyAction);
    this->loop.advance(400ms);
    EXPECT_TRUE(card.normalImageView()->litOutlines().empty());
    EXPECT_DOUBLE_EQ(card.normalImageView()->pictureOpacity(), 1.0);
    EXPECT_EQ(this->states(), std::vector<State>(7, State::normal));

    // "Disable Button" empties the title and stores 0.
    const DraggedFunction none{this->lineName(), 0, QStringLiteral("Disable Button")};
    const auto noneData = makeFunctionDragData(none);
    DragEvents noneEvents{noneData.get()};
    // The session has already ended, yet the drop is taken: the target works from the drag data
    // alone, and the session only drives the card's highlighting.
    ASSERT_TRUE(noneEvents.enter(main1x));
    EXPECT_TRUE(noneEvents.drop(main1x));
    EXPECT_TRUE(main1x->titleLabel()->text().isEmpty());
    EXPECT_EQ(this->page->touchControlChanges, 2);
}

// Every target stores its own field: a drop of a different function on each.
TYPED_TEST(TwoButtonActionsCardTest, EachTargetStoresItsOwnField) {
    using Controls = typename TypeParam::Controls;
    const std::vector<TwoButtonDropTargetView*> targets = this->body->targetViews();
    ASSERT_EQ(targets.size(), 7U);
    // Pointers to members let the loop read a different field on each pass. Their order must match
    // targetViews(), or a correct drop would be compared with the wrong field.
    const std::vector<std::int64_t Controls::*> fields{
        &Controls::volBtnTap1x,     &Controls::volBtnTap2x,  &Controls::volBtnTap3x,
        &Controls::volBtnPressHold, &Controls::mainBtnTap1x, &Controls::mainBtnTap2x,
        &Controls::mainBtnTap3x};
    for (std::size_t index = 0; index < targets.size(); ++index) {
        // Index 0 gives 4 and index 6 gives 10. As the codes all differ, a target that wrote into
        // another's field would be noticed.
        const auto code = static_cast<std::int64_t>(4 + index);  // lastTrack ... hearYourself
        const auto data = makeFunctionDragData({this->lineName(), code, QStringLiteral("f")});
        DragEvents events{data.get()};
        ASSERT_TRUE(events.enter(targets[index])) << index;
        EXPECT_TRUE(events.drop(targets[index])) << index;
        const Controls stored =
            static_cast<typename TestFixture::Profile&>(*this->profile).controls.at("gaming");
        EXPECT_EQ(stored.*fields[index], code) << index;
        EXPECT_EQ(this->page->touchControlChanges, static_cast<int>(index) + 1);
        // The drag carries the title "f", but the target shows the title belonging to the code, so
        // the dragged text is not what ends up on the card.
        EXPECT_EQ(targets[index]->titleLabel()->text(),
                  twoButtonFunctionTitle(static_cast<TwoButtonFunction>(code)));
    }
    EXPECT_EQ(this->saves, 7);
}

TYPED_TEST(TwoButtonActionsCardTest, RefusesWhatItMustNotTake) {
    TwoButtonActionsView& card = *this->body;
    TwoButtonDropTargetView* target = card.volumeButtonTargetViews().at(0);
    // A function of the other line.
    const auto foreign =
        makeFunctionDragData({TestFixture::Line::otherLine, 7, QStringLiteral("Volume Up")});
    // The code 7 is valid for both lines, so the refusal rests on the line name. The drop is also
    // sent without an accepted enter, to show that it is refused in its own right.
    EXPECT_FALSE((DragEvents{foreign.get()}.enter(target)));
    EXPECT_FALSE((DragEvents{foreign.get()}.drop(target)));
    // A disabled target takes no drag: over it the drag is over the gap of its stack.
    const auto own = makeFunctionDragData({this->lineName(), 7, QStringLiteral("Volume Up")});
    target->setState(State::disabled);
    target->updateUI();
    DragEvents events{own.get()};
    // The result of the enter is left unchecked, since the stack behind the target may accept it
    // as it does for a gap. The refused move is what decides.
    events.enter(target);
    EXPECT_FALSE(events.move(target));
    events.drop(target);
    EXPECT_EQ(target->state(), State::disabled);
    EXPECT_TRUE(target->titleLabel()->text().isEmpty());
    EXPECT_EQ(this->saves, 0);
    EXPECT_EQ(this->page->touchControlChanges, 0);

    // Without a scene a drop titles the target but records nothing.
    this->model->scene.reset();
    // This target starts out as "Next Track", so the new title below proves that the assignment
    // reached the view.
    TwoButtonDropTargetView* other = card.volumeButtonTargetViews().at(1);
    // Calls the card directly, with no drag involved. Without a scene there is no record to write
    // to, so neither the save nor the page's hook follows.
    card.assignControl(F::playPause, other);
    EXPECT_EQ(other->titleLabel()->text(), QStringLiteral("Play / Pause"));
    EXPECT_EQ(this->saves, 0);
    EXPECT_EQ(this->page->touchControlChanges, 0);
}

}  // namespace
}  // namespace quorvel::testing
