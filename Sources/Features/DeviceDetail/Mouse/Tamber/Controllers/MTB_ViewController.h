#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Features/DeviceDetail/Mouse/Controllers/MouseDetailViewController.h"
#include "Features/DeviceDetail/Mouse/Controllers/MousePages.h"

namespace quorvel {

// The pages of the Tamber mouse's detail screen, in the order of their buttons.
enum class MTB_FeaturesGroup : std::uint8_t { btnFuncs = 0, cursor = 1, wheel = 2, light = 3 };

// The lights page: the light-effect card, then the light-mode card.
class MTB_LightsViewController final : public MouseFeatureBaseViewController {
    Q_OBJECT
  public:
    explicit MTB_LightsViewController(const std::shared_ptr<MouseFeaturesViewModel>& viewModel,
                                      QWidget* parent = nullptr);

    void setupCardViewModels() override;
};

// The Tamber mouse's detail screen: its button functions, cursor, wheel and lights pages.
class MTB_ViewController final : public MouseDetailViewController {
    Q_OBJECT
  public:
    explicit MTB_ViewController(QWidget* parent = nullptr);

  protected:
    std::shared_ptr<MouseFeaturesViewModel> makeViewModel() override;
    std::vector<DeviceFeaturePageConfiguration> makePageConfigs(
        const std::shared_ptr<MouseFeaturesViewModel>& viewModel) override;
    FeaturesBaseViewController* makeLinePage(
        std::uint8_t group, const std::shared_ptr<MouseFeaturesViewModel>& viewModel) override;
};

}  // namespace quorvel

template <>
struct quorvel::FeatureGroupTraits<quorvel::MTB_FeaturesGroup> {
    using Group = quorvel::MTB_FeaturesGroup;
    static constexpr std::array allCases{Group::btnFuncs, Group::cursor, Group::wheel,
                                         Group::light};
    static std::string_view normalIcon(Group group);
    static std::string_view selectedIcon(Group group);
};
