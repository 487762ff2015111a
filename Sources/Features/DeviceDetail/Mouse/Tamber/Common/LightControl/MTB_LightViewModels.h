#pragma once

#include <QColor>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/MouseCardViewModel.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/HueColors.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightModes.h"

namespace quorvel {

class MTB_FeaturesViewModel;

// The base of the two light cards: a card of the Tamber mouse that reads and writes the light
// settings of the screen's profile.
class MTB_LightCardViewModel : public MouseCardViewModel {
  public:
    using MouseCardViewModel::MouseCardViewModel;

    // The profile's light mode; a stored value that names no mode reads off (the screen repairs
    // such a profile when it opens).
    MTB_LightMode lightMode() const;

  protected:
    std::shared_ptr<MTB_FeaturesViewModel> tamberFeatures() const;
    MTB_Profile* tamberProfile() const;
};

// The light-mode card: the seven modes, the profile's one chosen.
class MTB_LightControlsViewModel final : public MTB_LightCardViewModel {
  public:
    using MTB_LightCardViewModel::MTB_LightCardViewModel;

    FeatureCardContentViewClass contentViewClass() const override;

    // Chooses a mode and stores the profile (also when it was the mode already).
    void setLightMode(MTB_LightMode mode);
};

// The light-effect card: the settings of the current light mode (its speed, brightness and
// colour) and the colour of each DPI stage, always complete (see normalizeLightSettings).
class MTB_LightEffectViewModel final : public MTB_LightCardViewModel {
  public:
    using MTB_LightCardViewModel::MTB_LightCardViewModel;

    // The steps of the speed adjuster.
    int speedDotCounts = 5;

    FeatureCardContentViewClass contentViewClass() const override;

    std::vector<MTB_LightAdjustContentType> adjustContentTypes() const;

    // Replaces the profile's light settings and stage colours with these, completed, and stores
    // the profile.
    void normalize(std::map<std::string, MTB_LightProfile> lights,
                   std::vector<MTB_LightColorData> dpiColors);

    // The settings of the current mode, inside the profile; none without a screen.
    MTB_LightProfile* currentLight() const;
    std::int64_t speed() const;
    void setSpeed(std::int64_t speed);
    double brightness() const;
    void setBrightness(double brightness);

    std::size_t dpiCount() const;
    std::optional<std::size_t> currentDPIIndex() const;
    // Makes the stage at `index` the current DPI (stored by the cursor card) and stores again.
    void setCurrentDPIIndex(std::size_t index);
    // The colour of the stage at `index`; the new-stage colour for a stage that has none.
    QColor dpiColor(std::size_t index) const;
    // Writes the colour of the stage at `index`; nothing for a position without colour. Does not
    // store.
    void setDPIColor(const IndexedHueColor& color, std::size_t index);

    // The colour of the colour picker: the current stage's in the DPI modes, the mode's own in
    // the solid-colour and colour-breathe modes, none in the others.
    std::optional<IndexedHueColor> spectrumColor() const;
    // Writes a picked colour where the current mode keeps it and stores the profile; nothing in
    // a mode without a colour.
    void setSpectrumColor(const std::optional<IndexedHueColor>& color);

    // The reset of the light settings: the DPI-breathe mode, every mode's defaults and the
    // default stage colours, stored. The DPI stages stay.
    void resetLights();
};

}  // namespace quorvel
