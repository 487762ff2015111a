#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {

class MouseFeaturesViewModel;

// The detail screen of a mouse: the shell's detail container with the line's pages over one
// features view model, both made once from the device card's profile and a fresh data model.
// Nothing is sent to a mouse, so the screen listens to no device manager.
class MouseDetailViewController : public DeviceDetailViewController {
    Q_OBJECT
  public:
    const MouseLineTraits& line() const { return line_; }

    std::vector<DeviceFeaturePageConfiguration> pageConfigs() override;
    // The screen's features view model; none when the screen was given no profile of its line
    // (a programming error of the opener, logged).
    std::shared_ptr<MouseFeaturesViewModel> viewModel();

  protected:
    explicit MouseDetailViewController(const MouseLineTraits& line, QWidget* parent = nullptr);

    // The line's features view model over `data` and `profile`; none when they are not the
    // line's.
    virtual std::shared_ptr<MouseFeaturesViewModel> makeViewModel() = 0;
    // The line's page list over the features view model.
    virtual std::vector<DeviceFeaturePageConfiguration> makePageConfigs(
        const std::shared_ptr<MouseFeaturesViewModel>& viewModel) = 0;
    // The page of a group the line has beyond the pages both lines have (raw values from 3 on).
    virtual FeaturesBaseViewController* makeLinePage(
        std::uint8_t group, const std::shared_ptr<MouseFeaturesViewModel>& viewModel);

    // The view model `ViewModel` over `data` and `profile` when they are of the line's classes.
    template <typename ViewModel, typename Record, typename Data>
    std::shared_ptr<MouseFeaturesViewModel> makeLineViewModel() {
        auto record = std::dynamic_pointer_cast<Record>(profile);
        auto model = std::dynamic_pointer_cast<Data>(data);
        if (!record || !model) {
            return nullptr;
        }
        return ViewModel::make(std::move(model), std::move(record));
    }

    // One page per group of `Group`: the button functions (0), cursor (1) and wheel (2) pages
    // that both lines have, then the line's own.
    template <typename Group>
    std::vector<DeviceFeaturePageConfiguration> makeLinePageConfigs(
        const std::shared_ptr<MouseFeaturesViewModel>& viewModel) {
        return makeMouseFeaturePageConfigs<Group>(
            line_.line, viewModel, this,
            [this, viewModel](Group group, const std::shared_ptr<FeaturesViewModel>&) {
                return makePage(static_cast<std::uint8_t>(group), viewModel);
            });
    }

  private:
    FeaturesBaseViewController* makePage(std::uint8_t group,
                                         const std::shared_ptr<MouseFeaturesViewModel>& viewModel);

    const MouseLineTraits& line_;
    std::optional<std::vector<DeviceFeaturePageConfiguration>> pageConfigsList_;
    std::shared_ptr<MouseFeaturesViewModel> viewModel_;
    bool viewModelMade_ = false;
};

// Registers the detail screens of both mouse lines with the screen factory.
void registerMouseDetailScreens();

}  // namespace quorvel
