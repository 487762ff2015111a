// The detail screen frame: the container with a page list, the detail screen base, the shared
// rules of the page-list builders and what a tap on a device card's picture opens.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/PageViewController.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Device/Keyboard/KPX_DataModel.h"
#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

// Checks the detail screen through the container that shows its title, page buttons and current
// page. Most tests call present(), which fills in a Corvane headset screen, presents it over the
// shared root and settles, and then read or click the container. The builder test calls the
// page-list functions directly, while the card tests tap a picture and look at what root presents.
// Those card tests run on the fixture's fake devices and profiles and change them between taps, so
// the order of their steps matters. The language test changes settings that outlive its screen and
// puts them back at its end.
const DeviceType kCorvane = DeviceType::headset(HeadsetSubtype::corvane);

// A detail screen whose pages are the test's page list.
class TestDetailScreen final : public DeviceDetailViewController {
  public:
    // The pages are made on the first call and kept, because makeTestPages creates new controllers
    // each time it runs. Without the flag a second call would add three more pages, and earlier
    // page pointers would no longer match the list.
    std::vector<DeviceFeaturePageConfiguration> pageConfigs() override {
        if (!made_) {
            made_ = true;
            // The profile goes into the view model here, so it must be set on the screen before
            // the first call. The screen is the pages' parent, so they are deleted with it.
            pages_ = makeTestPages(std::make_shared<TestFeaturesViewModel>(profile), this);
        }
        return pages_;
    }

  private:
    bool made_ = false;
    std::vector<DeviceFeaturePageConfiguration> pages_;
};

// A container that counts the page selections its buttons ask for.
class CountingContainer final : public DeviceDetailContainerViewController {
  public:
    // Counts the request before passing it on, so a call is counted whatever the base class then
    // does with the button.
    void selectPage(QPushButton* button) override {
        ++selections;
        DeviceDetailContainerViewController::selectPage(button);
    }
    int selections = 0;
};

class DetailScreenTest : public RootScreenTest {
  protected:
    // A detail screen for a Corvane headset named as given, presented over the root.
    template <typename Screen = TestDetailScreen>
    Screen* present(std::optional<std::string> customName, ProfilePtr current) {
        auto* screen = new Screen;
        // Device, name and profile are set before root presents the screen, since pageConfigs()
        // reads the profile once and keeps the result.
        screen->device = std::make_shared<DeviceMetadata>(kCorvane);
        screen->device->setCustomName(std::move(customName));
        screen->profile = std::move(current);
        root->present(screen, false);
        settle();
        return screen;
    }
    static ProfilePtr corvaneProfile(const std::string& name) {
        // makeName decides how the title reads later: "gaming" ends up as the preset title
        // "Gaming", while "Late night" stays as typed.
        return HCV_Profile::recordClass().make(kCorvane, HCV_Profile::recordClass().makeName(name));
    }
    // Reports the checked state of the visible buttons only, in button order, so three pages give
    // three entries although the container has six buttons. isVisibleTo asks about visibility
    // relative to the container, so the answer does not depend on whether the container itself is
    // on screen.
    static std::vector<bool> selectedButtons(DeviceDetailContainerViewController* container) {
        std::vector<bool> selected;
        for (QPushButton* button : container->featureButtons()) {
            if (button->isVisibleTo(container)) {
                selected.push_back(button->isChecked());
            }
        }
        return selected;
    }
};

TEST_F(DetailScreenTest, EachButtonShowsItsPageAndSelectsOnlyItself) {
    auto* screen = present({}, corvaneProfile("gaming"));
    DeviceDetailContainerViewController* container = screen->container();
    ASSERT_NE(container, nullptr);
    const std::vector<FeaturesBaseViewController*> pages = screen->featurePageViewControllers();
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(container->pageViewControllers(), pages);

    // The first page shows at once; buttons beyond the three pages are hidden.
    EXPECT_EQ(container->pageVC()->viewControllers(), std::vector<BaseViewController*>{pages[0]});
    EXPECT_EQ(selectedButtons(container), (std::vector<bool>{true, false, false}));
    // The container holds six buttons whatever the page count; with three pages, index 3 is the
    // first one left over.
    EXPECT_EQ(container->featureButtons().size(), 6U);
    EXPECT_FALSE(container->featureButtons()[3]->isVisibleTo(container));
    // A page builds its cards only when it first shows.
    EXPECT_TRUE(pages[0]->isViewLoaded());
    EXPECT_FALSE(pages[2]->isViewLoaded());

    // The order jumps over a page, goes back, returns to a page already shown and ends on 0. For
    // index 2 the expected states are false, false, true. Ending on 0 matters, because the
    // repeated press below needs button 0 to be selected already.
    for (const std::size_t index : {2U, 1U, 2U, 0U}) {
        click(container->featureButtons()[index]);
        EXPECT_EQ(container->pageVC()->viewControllers(),
                  std::vector<BaseViewController*>{pages[index]});
        std::vector<bool> expected(3, false);
        expected[index] = true;
        EXPECT_EQ(selectedButtons(container), expected) << "button " << index;
        EXPECT_TRUE(pages[index]->isVisible());
    }
    // Pressing the selected button again keeps it selected.
    click(container->featureButtons()[0]);
    EXPECT_EQ(selectedButtons(container), (std::vector<bool>{true, false, false}));
    // A page keeps its controller: the same one shows again.
    EXPECT_EQ(screen->featurePageViewControllers(), pages);

    snapshot(root, QStringLiteral("detail_container_light"));
    setDark(true);
    snapshot(root, QStringLiteral("detail_container_dark"));
}

TEST_F(DetailScreenTest, ConfiguringTheButtonsTwiceLeavesOneConnectionPerButton) {
    auto* container = new CountingContainer;
    container->setParent(root);
    container->resize(1440, 900);
    // The pages are children of this widget and not of the container, so it has to live until the
    // last check on them.
    const auto owner = std::make_unique<QWidget>();
    container->setPageConfigs(
        makeTestPages(std::make_shared<TestFeaturesViewModel>(), owner.get()));
    // Two calls in a row: if each one added its own connection, the single click below would be
    // counted more than once.
    container->configureFeatureButtons();
    container->configureFeatureButtons();
    container->show();
    click(container->featureButtons()[1]);
    EXPECT_EQ(container->selections, 1);
    EXPECT_EQ(container->pageVC()->viewControllers().front(), container->pageViewControllers()[1]);
}

TEST_F(DetailScreenTest, TitleShowsTheNameAndTheProfileBehindItsPrefix) {
    auto* named = present(std::string("Desk headset"), corvaneProfile("gaming"));
    EXPECT_EQ(named->container()->deviceNameLabel()->fullText(), QStringLiteral("Desk headset"));
    EXPECT_TRUE(named->container()->profileNameLabel()->isVisibleTo(named));
    // A preset shows its localized name.
    EXPECT_EQ(named->container()->profileNameLabel()->fullText(),
              QStringLiteral("Profile:  Gaming"));
    // This screen is closed through the method and the next one by clicking the button, so both
    // ways are seen to leave root with nothing presented.
    named->container()->onTapCloseBtn();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // Without a custom name the type's default name; a custom profile shows as typed.
    auto* plain = present({}, corvaneProfile("Late night"));
    // The expected name comes from the device card's view model, so the card and the detail title
    // must agree on the default.
    EXPECT_EQ(plain->container()->deviceNameLabel()->fullText(),
              DeviceCardViewModel::defaultName(kCorvane));
    EXPECT_EQ(plain->container()->profileNameLabel()->fullText(),
              QStringLiteral("Profile:  Late night"));
    click(plain->container()->closeBtn());
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // No profile: the label is empty and hidden.
    DeviceDetailContainerViewController* container = present({}, nullptr)->container();
    EXPECT_FALSE(container->profileNameLabel()->isVisibleTo(container));
    EXPECT_TRUE(container->profileNameLabel()->fullText().isEmpty());
}

TEST_F(DetailScreenTest, TheTitleSpeaksTheInstalledLanguage) {
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
    // As the application has it: preset names in the interface language.
    setProfileTitleLocalizer([](std::string_view key, std::string_view fallback) {
        // L takes C strings and a string_view need not end in a null character, so both views are
        // copied into strings first. The copies live until the call returns.
        return L(std::string(key).c_str(), std::string(fallback).c_str()).toStdString();
    });
    // The screen is presented after the language and the localizer are in place, so its title is
    // built with both.
    auto* screen = present(std::string("Studio"), corvaneProfile("work"));
    EXPECT_EQ(screen->container()->profileNameLabel()->fullText(),
              QStringLiteral("Profil:  ") + L("headset_profile_name_work", "Work"));
    EXPECT_EQ(screen->container()->closeBtn()->accessibleName(), QStringLiteral("Schließen"));
    // Guards the title check above: if the German text were missing, both sides there could be the
    // same English fallback and still match.
    EXPECT_NE(L("headset_profile_name_work", "Work"), QStringLiteral("Work"));
    snapshot(root, QStringLiteral("detail_container_de"));
    // The localizer and the language are not tied to the screen, so they are cleared and set back
    // here for the tests that follow.
    setProfileTitleLocalizer({});
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

TEST_F(DetailScreenTest, AScreenWithoutPagesShowsItsTitleAndNoButton) {
    // Uses the base screen itself instead of TestDetailScreen, so no page list is supplied.
    auto* screen = present<DeviceDetailViewController>({}, corvaneProfile("default"));
    DeviceDetailContainerViewController* container = screen->container();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(screen->featurePageViewControllers().empty());
    EXPECT_TRUE(container->pageVC()->viewControllers().empty());
    for (QPushButton* button : container->featureButtons()) {
        EXPECT_FALSE(button->isVisibleTo(container));
    }
    EXPECT_EQ(container->profileNameLabel()->fullText(), QStringLiteral("Profile:  Default"));
    // A page not in the list leaves the selection as it is; a foreign button does nothing.
    QPushButton stranger;
    // The stranger is not one of the container's buttons, and no page is showing when the
    // selection is updated. Neither call may bring up a page.
    container->selectPage(&stranger);
    container->updateSelectedButton();
    EXPECT_TRUE(container->pageVC()->viewControllers().empty());
    snapshot(root, QStringLiteral("detail_container_empty_light"));
}

// A second group type whose values overlap with TestGroup's, so the builder test can tell matching
// by type from matching by number.
enum class MouseGroup : std::uint8_t { buttons = 0, cursor = 1 };

}  // namespace
}  // namespace quorvel::testing

// A specialization has to stand in a namespace that encloses the template, so the test namespaces
// are closed before it and opened again after it. It must also come before the first use of
// MouseGroup with the builders.
template <>
struct quorvel::FeatureGroupTraits<quorvel::testing::MouseGroup> {
    using Group = quorvel::testing::MouseGroup;
    static constexpr std::array allCases{Group::buttons, Group::cursor};
    static std::string_view normalIcon(Group) { return "icon_menu_home"; }
    static std::string_view selectedIcon(Group) { return "icon_menu_home"; }
};

namespace quorvel::testing {
namespace {

TEST_F(DetailScreenTest, BuildersMakeOnePagePerGroupInOrderAndMiceOnlyForTheirLine) {
    // Parent of the pages built below, which are deleted with it when the test ends.
    QWidget owner;
    std::vector<std::uint8_t> asked;
    // The generic group parameter lets one maker serve both TestGroup and MouseGroup. It notes
    // each group it is asked for, which shows the order of the calls.
    const auto maker = [&asked](auto group, const std::shared_ptr<FeaturesViewModel>& shared) {
        asked.push_back(static_cast<std::uint8_t>(group));
        return new TestPage(shared, {});
    };
    const auto model = std::make_shared<TestFeaturesViewModel>();
    const auto pages = makeFeaturePageConfigs<TestGroup>(model, &owner, maker);
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(asked, (std::vector<std::uint8_t>{0, 1, 2}));
    for (std::size_t index = 0; index < pages.size(); ++index) {
        EXPECT_EQ(pages[index].group.as<TestGroup>(), static_cast<TestGroup>(index));
        EXPECT_EQ(pages[index].pageVC->viewModel(), model);
        EXPECT_EQ(pages[index].pageVC->parent(), &owner);
        EXPECT_FALSE(pages[index].pageVC->isVisibleTo(&owner));
    }
    // pages[0] holds TestGroup::audio, whose value 0 is also that of MouseGroup::buttons. The
    // empty answer shows that the stored type counts and not just the number.
    EXPECT_FALSE(pages[0].group.as<MouseGroup>().has_value());

    // A group whose page cannot be made is left out; the others keep their order.
    const auto partial = makeFeaturePageConfigs<TestGroup>(
        model, &owner, [](TestGroup group, const std::shared_ptr<FeaturesViewModel>& shared) {
            // With mic refused, the list is audio then eq, so eq moves from index 2 to index 1.
            return group == TestGroup::mic ? nullptr : new TestPage(shared, {});
        });
    ASSERT_EQ(partial.size(), 2U);
    EXPECT_EQ(partial[1].group.as<TestGroup>(), TestGroup::eq);

    const auto mouseProfile = [](MouseSubtype line) -> ProfilePtr {
        const DeviceType type = DeviceType::mouse(line);
        if (line == MouseSubtype::tamber) {
            return MTB_Profile::recordClass().make(type,
                                                   MTB_Profile::recordClass().makeName("default"));
        }
        return MCV_Profile::recordClass().make(type,
                                               MCV_Profile::recordClass().makeName("default"));
    };
    // The line asked for is always the Corvane mouse; only the profile in the view model changes.
    // The record of groups is cleared first, so it describes the latest call alone.
    const auto mousePages = [&](ProfilePtr profile) {
        asked.clear();
        return makeMouseFeaturePageConfigs<MouseGroup>(
            MouseSubtype::corvane, std::make_shared<TestFeaturesViewModel>(std::move(profile)),
            &owner, maker);
    };
    EXPECT_EQ(mousePages(mouseProfile(MouseSubtype::corvane)).size(), 2U);
    EXPECT_TRUE(mousePages(mouseProfile(MouseSubtype::tamber)).empty());
    // A headset's profile is turned down as well, although its line is also called Corvane.
    EXPECT_TRUE(mousePages(corvaneProfile("default")).empty());
    EXPECT_TRUE(mousePages(nullptr).empty());
    // After the call with no profile the record is still empty, so the maker was not run for it.
    EXPECT_TRUE(asked.empty());
}

// What a tap on a device card's picture opens, on the fakes.
class CardTapTest : public DetailScreenTest {
  protected:
    // The view is a child of root and goes with it in TearDown. Its model is given the address of
    // the fixture's fake profiles, so changes a test makes to them between taps can affect the
    // next tap.
    DeviceCardView* card(DeviceType type) {
        auto* view = new DeviceCardView(root);
        view->setModel(std::make_shared<DeviceCardViewModel>(std::make_shared<DeviceMetadata>(type),
                                                             &profiles));
        view->refreshUI();
        return view;
    }
    // Settles after the click so that a screen or alert has appeared before the test looks for it.
    void tap(DeviceCardView* view) {
        QTest::mouseClick(view->deviceImageView(), Qt::LeftButton);
        settle();
    }
    // Null when nothing is presented and also when the presented controller is of another kind, so
    // a null answer alone does not say that nothing opened.
    DeviceDetailViewController* detail() const {
        return qobject_cast<DeviceDetailViewController*>(root->presentedViewController());
    }
    // Joins title and message with a bar so that one comparison shows which of them holds the
    // text: "text|" is a title alone and "|text" a message alone. Without an alert the string is
    // empty.
    QString alertTitle() const {
        AlertController* alert = topAlert(root);
        return alert != nullptr ? alert->title() + QStringLiteral("|") + alert->message()
                                : QString();
    }
    void closeAll() {
        root->dismiss(false);
        settle();
    }
};

TEST_F(CardTapTest, AHeadsetOpensOnlyWithItsModelAProfileOfItsLineAndOnline) {
    DeviceCardView* corvane = card(kCorvane);
    // The open-headset alert has the text as its title; the offline one as its message.
    const QString turnOn = QStringLiteral("Please turn on the headset|");
    const QString offline = QStringLiteral("|Please turn on the headset");

    tap(corvane);  // No data model for the line.
    EXPECT_EQ(alertTitle(), turnOn);
    EXPECT_EQ(detail(), nullptr);
    closeAll();

    const auto model = std::make_shared<HCV_DataModel>();
    // From here each step supplies one thing the card lacked, so the next tap gets one condition
    // further.
    devices.dataModels[HeadsetSubtype::corvane] = model;
    tap(corvane);  // Offline.
    EXPECT_EQ(alertTitle(), offline);
    EXPECT_EQ(detail(), nullptr);
    closeAll();

    devices.online[HeadsetSubtype::corvane] = true;
    FakeProfileManager& manager = profiles.manager(kCorvane);
    const CardProfile current = *corvane->model()->currentProfile();
    // The stored profile is made for the Corvane type but by another line's record class, so only
    // its class is wrong.
    manager.profileObjects[current.id] =
        HPX_Profile::recordClass().make(kCorvane, HPX_Profile::recordClass().makeName("default"));
    tap(corvane);  // A profile of another line's class.
    EXPECT_EQ(alertTitle(), turnOn);
    EXPECT_EQ(detail(), nullptr);
    closeAll();

    // Without the stored entry the card gets the fake manager's own profile again. Model, online
    // state and profile are now all in place, so this tap opens the screen.
    manager.profileObjects.clear();
    tap(corvane);
    DeviceDetailViewController* screen = detail();
    ASSERT_NE(screen, nullptr);
    // These compare pointers: the screen must work on the card's own device and the registered
    // data model, not on copies with equal contents.
    EXPECT_EQ(screen->device, corvane->model()->device());
    EXPECT_EQ(screen->data, model);
    EXPECT_EQ(screen->profile, manager.profileObject(current));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->container()->profileNameLabel()->fullText(),
              QStringLiteral("Profile:  Default"));
}

TEST_F(CardTapTest, MiceAndKeyboardsOpenWithAFreshModelAndIgnoreAForeignProfile) {
    struct Case {
        DeviceType type;
        // Looks only at the model's class, and a null model fails it. That the model is a new one
        // is checked against `previous`.
        bool (*isFreshModel)(const DataModel*);
    };
    const Case cases[] = {
        {DeviceType::mouse(MouseSubtype::tamber),
         [](const DataModel* data) { return dynamic_cast<const MTB_DataModel*>(data) != nullptr; }},
        {DeviceType::mouse(MouseSubtype::corvane),
         [](const DataModel* data) { return dynamic_cast<const MCV_DataModel*>(data) != nullptr; }},
        {DeviceType::keyboard(KeyboardSubtype::tamber),
         [](const DataModel* data) { return dynamic_cast<const KPX_DataModel*>(data) != nullptr; }},
    };
    // Holds on to the last screen's model, so a new model cannot reuse its address and be mistaken
    // for it.
    std::shared_ptr<DataModel> previous;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.type.description());
        DeviceCardView* view = card(entry.type);
        tap(view);
        ASSERT_NE(detail(), nullptr);
        EXPECT_TRUE(entry.isFreshModel(detail()->data.get()));
        EXPECT_NE(detail()->data, previous);
        previous = detail()->data;
        closeAll();

        FakeProfileManager& manager = profiles.manager(entry.type);
        // Puts a headset's profile under the id of this device's current profile, so the next tap
        // finds a profile of the wrong kind.
        manager.profileObjects[view->model()->currentProfile()->id] = corvaneProfile("default");
        tap(view);
        // Nothing at all may be presented here, whereas a headset with a foreign profile brings up
        // an alert.
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

}  // namespace
}  // namespace quorvel::testing
