#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"

namespace quorvel {

// The one page group of a detail screen that shows the firmware page alone.
enum class FirmwarePageGroup : std::uint8_t { firmware = 0 };

template <>
struct FeatureGroupTraits<FirmwarePageGroup> {
    static constexpr std::array allCases{FirmwarePageGroup::firmware};
    static std::string_view normalIcon(FirmwarePageGroup) { return "icon_firmware_update_n"; }
    static std::string_view selectedIcon(FirmwarePageGroup) { return "icon_firmware_update_h"; }
};

// Makes a line's firmware card model around a new context of the given kind, which reads the
// device's versions from `data`, the detail screen's data model.
using FirmwareCardMaker = std::function<FirmwareViewModelPtr(
    FirmwareViewModel::Kind, const std::shared_ptr<DataModel>& data)>;

// The FirmwareCardMaker of a line whose firmware card model is `CardModel`: the context reads the
// versions from the detail screen's data model, the live model of the line's device manager.
template <typename CardModel>
FirmwareViewModelPtr makeLineFirmwareCard(FirmwareViewModel::Kind kind,
                                          const std::shared_ptr<DataModel>& data) {
    using LineModel = typename CardModel::DeviceDataModel;
    typename CardModel::ContextEnvironment environment;
    if (auto lineData = std::dynamic_pointer_cast<const LineModel>(data)) {
        environment.dataModel = [lineData = std::move(lineData)] { return lineData; };
    }
    return CardModel::make(kind, std::move(environment));
}

// The features of a detail screen that has the firmware page only: the device's data model, the
// current profile and the line's two firmware card models, each made on first use and kept.
class FirmwareFeaturesViewModel final : public FeaturesViewModel {
  public:
    FirmwareFeaturesViewModel(std::shared_ptr<DataModel> data, ProfilePtr profile,
                              FirmwareCardMaker makeCard);

    ProfilePtr profile() const override { return profile_; }
    const FirmwareViewModelPtr& dongleFirmware();
    const FirmwareViewModelPtr& headsetFirmware();

  private:
    std::shared_ptr<DataModel> data_;
    ProfilePtr profile_;
    FirmwareCardMaker makeCard_;
    FirmwareViewModelPtr dongleFirmware_;
    FirmwareViewModelPtr headsetFirmware_;
};

// The detail screen of a line whose own screen is not built: the title and the firmware page.
class FirmwareDetailViewController final : public DeviceDetailViewController {
    Q_OBJECT
  public:
    explicit FirmwareDetailViewController(FirmwareCardMaker makeCard, QWidget* parent = nullptr);
    ~FirmwareDetailViewController() override;

    std::vector<DeviceFeaturePageConfiguration> pageConfigs() override;

  private:
    FirmwareCardMaker makeCard_;
    bool pagesMade_ = false;
    std::vector<DeviceFeaturePageConfiguration> pages_;
};

// Registers, for every headset line whose own detail screen nobody has registered yet, the detail
// screen with its firmware page. Runs before registerDeviceDetailScreens.
void registerFirmwareDetailScreens();

}  // namespace quorvel
