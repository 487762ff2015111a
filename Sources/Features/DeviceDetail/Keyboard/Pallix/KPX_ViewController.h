#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"

namespace quorvel {

class KPX_FeaturesViewModel;

// The keyboard's pages, in the order of their buttons; the first one shows on opening.
enum class KPX_FeaturesGroup : std::uint8_t { mapping = 0, switch_ = 1, lights = 2 };

}  // namespace quorvel

template <>
struct quorvel::FeatureGroupTraits<quorvel::KPX_FeaturesGroup> {
    using Group = quorvel::KPX_FeaturesGroup;
    static constexpr std::array allCases{Group::mapping, Group::switch_, Group::lights};
    static std::string_view normalIcon(Group group);
    static std::string_view selectedIcon(Group group);
};

namespace quorvel {

// The Pallix keyboard's detail screen: the key mapping, switch and lighting pages over one
// features view model. Everything it changes goes into the current keyboard profile or the macro
// list; nothing is sent to a keyboard.
class KPX_ViewController final : public DeviceDetailViewController {
    Q_OBJECT
  public:
    explicit KPX_ViewController(QWidget* parent = nullptr);
    ~KPX_ViewController() override;

    // Where edits are stored; set before the screen shows (the standard ones otherwise).
    std::optional<KPX_Services> services;

    std::vector<DeviceFeaturePageConfiguration> pageConfigs() override;
    // Made on first use from `data` and `profile`; none (logged) when either is missing or of
    // another line.
    std::shared_ptr<KPX_FeaturesViewModel> viewModel();

  private:
    std::shared_ptr<KPX_FeaturesViewModel> viewModel_;
    std::optional<std::vector<DeviceFeaturePageConfiguration>> pageConfigsList_;
};

// The base of the keyboard's pages.
class KPX_FeatureBaseViewController : public FeaturesBaseViewController {
    Q_OBJECT
  public:
    using FeaturesBaseViewController::FeaturesBaseViewController;

  protected:
    std::shared_ptr<KPX_FeaturesViewModel> keyboardViewModel() const;
};

// The picture to drop functions on, and the function palette.
class KPX_MappingViewController final : public KPX_FeatureBaseViewController {
    Q_OBJECT
  public:
    using KPX_FeatureBaseViewController::KPX_FeatureBaseViewController;
    void setupCardViewModels() override;
};

// The picture to select keys on, the switch features and the dynamic-keystroke palette.
class KPX_SwitchViewController final : public KPX_FeatureBaseViewController {
    Q_OBJECT
  public:
    using KPX_FeatureBaseViewController::KPX_FeatureBaseViewController;
    void setupCardViewModels() override;
};

// The lighting page has no cards yet.
class KPX_LightsViewController final : public KPX_FeatureBaseViewController {
    Q_OBJECT
  public:
    using KPX_FeatureBaseViewController::KPX_FeatureBaseViewController;
};

// Registers the keyboard's screens and colours; runs once at start-up, before the shell
// registers its own screens.
void registerKeyboardScreens();

}  // namespace quorvel
