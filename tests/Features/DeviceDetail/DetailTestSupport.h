#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Base/SingleSliderContentView.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {

// A features view model that only holds a profile.
class TestFeaturesViewModel final : public FeaturesViewModel {
  public:
    explicit TestFeaturesViewModel(ProfilePtr current = nullptr) : current_(std::move(current)) {}
    ProfilePtr profile() const override { return current_; }

  private:
    ProfilePtr current_;
};

// Three page groups with our own glyphs as button images.
enum class TestGroup : std::uint8_t { audio = 0, mic = 1, eq = 2 };

}  // namespace quorvel::testing

template <>
struct quorvel::FeatureGroupTraits<quorvel::testing::TestGroup> {
    using Group = quorvel::testing::TestGroup;
    static constexpr std::array allCases{Group::audio, Group::mic, Group::eq};
    static std::string_view normalIcon(Group group) {
        constexpr std::array names{"icon_menu_home", "icon_menu_support", "icon_menu_settings"};
        return names[static_cast<std::size_t>(group)];
    }
    static std::string_view selectedIcon(Group group) { return normalIcon(group); }
};

namespace quorvel::testing {

// A page whose cards are the models the test gives; it counts its card rebuilds.
class TestPage final : public FeaturesBaseViewController {
  public:
    TestPage(std::shared_ptr<FeaturesViewModel> model, std::vector<FeatureCardViewModelPtr> cards)
        : FeaturesBaseViewController(std::move(model)), cards_(std::move(cards)) {}

    void setupCardViewModels() override { cardViewModels = cards_; }
    void cardValueDidChange() override { ++valueChanges; }

    int valueChanges = 0;

  private:
    std::vector<FeatureCardViewModelPtr> cards_;
};

// A row of sliders whose body is the shared multi-slider body.
class TestMultiSliderModel final : public FeatureCardMultiSliderViewModel {
  public:
    using FeatureCardMultiSliderViewModel::FeatureCardMultiSliderViewModel;
    FeatureCardContentViewClass contentViewClass() const override {
        return FeatureCardContentView::bodyClass<MultiSliderContentView>();
    }
};

// A window-sized root screen to present over, registered as the key window's.
class RootScreenTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        root = new BaseViewController;
        root->resize(1440, 900);
        root->show();
        setKeyWindowRootViewController(root);
    }
    void TearDown() override {
        delete root.data();
        UiFixture::TearDown();
    }

    QPointer<BaseViewController> root;
};

// The test's page list: one TestPage per group with no cards.
inline std::vector<DeviceFeaturePageConfiguration> makeTestPages(
    const std::shared_ptr<FeaturesViewModel>& model, QWidget* owner) {
    return makeFeaturePageConfigs<TestGroup>(
        model, owner, [](TestGroup, const std::shared_ptr<FeaturesViewModel>& shared) {
            return new TestPage(shared, {});
        });
}

}  // namespace quorvel::testing
