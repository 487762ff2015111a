#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Features/DeviceDetail/Mouse/Controllers/MouseDetailViewController.h"

namespace quorvel {

// The pages of the Corvane mouse's detail screen, in the order of their buttons.
enum class MCV_FeaturesGroup : std::uint8_t { btnFuncs = 0, cursor = 1, wheel = 2 };

// The Corvane mouse's detail screen: its button functions, cursor and wheel pages.
class MCV_ViewController final : public MouseDetailViewController {
    Q_OBJECT
  public:
    explicit MCV_ViewController(QWidget* parent = nullptr);

  protected:
    std::shared_ptr<MouseFeaturesViewModel> makeViewModel() override;
    std::vector<DeviceFeaturePageConfiguration> makePageConfigs(
        const std::shared_ptr<MouseFeaturesViewModel>& viewModel) override;
};

}  // namespace quorvel

template <>
struct quorvel::FeatureGroupTraits<quorvel::MCV_FeaturesGroup> {
    using Group = quorvel::MCV_FeaturesGroup;
    static constexpr std::array allCases{Group::btnFuncs, Group::cursor, Group::wheel};
    static std::string_view normalIcon(Group group);
    static std::string_view selectedIcon(Group group);
};
