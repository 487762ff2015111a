#pragma once

#include <QPointF>
#include <QSizeF>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/MouseButtonFunctions.h"
#include "Features/DeviceDetail/Mouse/Common/MouseCardViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/Manager/Profiles/Mouse/MouseProfileEnums.h"

namespace quorvel {

class OutlineSet;

// The button settings card: which function each button of the mouse carries, read from the
// profile and written back to it after every drop or reset, and the outlines of the buttons on
// the mouse's picture, which find the button under the pointer and light the chosen ones.
class MouseBtnSettingsViewModel : public MouseCardViewModel {
  public:
    // One button's assignment.
    struct Unit {
        MTB_UsageScene scene = MTB_UsageScene::defaultScene;
        MouseButtonPos btn = MouseButtonPos::left;
        MouseButtonAction act = MouseButtonAction::tap1x;
        MouseButtonFunc func;

        friend bool operator==(const Unit&, const Unit&) = default;
    };

    // What the picture shows: whether it is dimmed with lit buttons, and which.
    struct DeviceImageAppearance {
        bool highlighting = false;
        std::vector<MouseButtonPos> btns;

        static const DeviceImageAppearance& normal();
        friend bool operator==(const DeviceImageAppearance&,
                               const DeviceImageAppearance&) = default;
    };

    using MouseCardViewModel::MouseCardViewModel;

    FeatureCardContentViewClass contentViewClass() const override;

    MTB_UsageScene scene = MTB_UsageScene::defaultScene;
    std::map<MTB_UsageScene, std::vector<Unit>> allUnits;
    DeviceImageAppearance appearance;

    // The units of the edited scene, one per button of the line, in button order.
    const std::vector<Unit>& units() const;
    // Rebuilds the units from function codes, one per button in order; a code no function has
    // gives "Disable Button".
    void reloadUnits(const std::vector<std::int64_t>& codes);
    // Puts the unit in place of its button's unit and stores the profile.
    void updateUnit(const Unit& unit);
    // Writes the units into the profile and stores it.
    bool storeUnits();
    // Puts every button back to the line's default function and stores the profile.
    void resetUnits();
    // The title a button shows: its function's title; empty for no unit and for "Disable Button".
    QString funcTitle(MouseButtonPos button) const;

    // The outlines of the line's buttons on its picture, read on first use; the ids in button
    // order.
    std::shared_ptr<const OutlineSet> outlines() const;
    std::vector<std::string> outlineIds(const std::vector<MouseButtonPos>& buttons) const;
    // The button under `point` of a picture view of `size`: x and y scale apart onto the outline
    // canvas, the outlines are tried in button order. None off every outline, and for a size
    // that cannot show the canvas (logged, never fatal).
    std::optional<MouseButtonPos> btnPos(QPointF point, QSizeF viewSize) const;
    // Every button of the line, in order.
    std::vector<MouseButtonPos> buttons() const;

  private:
    mutable std::shared_ptr<const OutlineSet> outlines_;
};
using MTB_BtnSettingsViewModel = MouseBtnSettingsViewModel;
using MCV_BtnSettingsViewModel = MouseBtnSettingsViewModel;

}  // namespace quorvel
