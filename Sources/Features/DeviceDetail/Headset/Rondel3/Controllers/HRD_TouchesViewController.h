#pragma once

#include <cstdint>
#include <memory>

#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"

namespace quorvel {

class HRD_TouchEditorFeatures;

// The Rondel 3 touch page: the button picture and the function palette. It sends the touch
// controls of both scenes to the headset after either card stored a change, and shows the
// picture again when the headset reports its touch controls.
class HRD_TouchesViewController final : public FeaturesBaseViewController {
    Q_OBJECT
  public:
    // Data-type codes of the Rondel 3 device manager that concern the touch controls.
    static constexpr std::uint8_t touchControlGet = 16;
    static constexpr std::uint8_t touchControlSet = 17;

    explicit HRD_TouchesViewController(std::shared_ptr<FeaturesViewModel> viewModel,
                                       QWidget* parent = nullptr);

    void setupCardViewModels() override;
    void controlsDidChange() override;
    // A data update of the headset, with the device manager's data-type code.
    void deviceDataDidUpdate(std::uint8_t dataType);

  private:
    HRD_TouchEditorFeatures* editorFeatures() const;
};

}  // namespace quorvel
