/*
 * Holds which function each mouse button has in the selected scene, writes those choices to the
 * profile as a list of codes, and finds the button under a point on the device picture.
 * reloadUnits builds the units from codes; updateUnit and resetUnits change them and then go
 * through storeUnits, which sets the codes and saves. Hit testing is separate from this: btnPos
 * maps the point to the outline canvas and turns the outline's id back into a button.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseBtnSettingsViewModel.h"

#include <algorithm>

#include "Common/UIKit/OutlinePaths.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "Utils/Log.h"
#include "Utils/Outlines/OutlineCanvas.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel {

const MouseBtnSettingsViewModel::DeviceImageAppearance&
MouseBtnSettingsViewModel::DeviceImageAppearance::normal() {
    static const DeviceImageAppearance appearance;
    return appearance;
}

FeatureCardContentViewClass MouseBtnSettingsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MouseBtnSettingsView>();
}

// Takes the first buttonCount entries, so the line must list at least that many buttons.
std::vector<MouseButtonPos> MouseBtnSettingsViewModel::buttons() const {
    const auto all = line().allButtons();
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(line().buttonCount)};
}

const std::vector<MouseBtnSettingsViewModel::Unit>& MouseBtnSettingsViewModel::units() const {
    // A shared empty list gives the returned reference something lasting to point at when the
    // scene has no units; find also avoids adding an entry.
    static const std::vector<Unit> none;
    const auto found = allUnits.find(scene);
    return found != allUnits.end() ? found->second : none;
}

void MouseBtnSettingsViewModel::reloadUnits(const std::vector<std::int64_t>& codes) {
    // Drops the units of all scenes, not just the selected one.
    allUnits.clear();
    std::vector<Unit>& list = allUnits[scene];
    const std::vector<MouseButtonPos> all = buttons();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Codes are matched by position, and a short list is filled with 0: four codes for six
        // buttons leave the last two at 0. storeUnits writes by the button's enum value instead,
        // so both agree only while buttons are listed in that numbering from 0.
        const std::int64_t code = i < codes.size() ? codes[i] : 0;
        list.push_back({scene, all[i], MouseButtonAction::tap1x,
                        MouseButtonFunctions::buttonFuncOrDisabled(code)});
    }
}

void MouseBtnSettingsViewModel::updateUnit(const Unit& unit) {
    std::vector<Unit>& list = allUnits[scene];
    // Matches on the button alone within the selected scene; the scene inside the given unit is
    // not consulted.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&unit](const Unit& u) { return u.btn == unit.btn; });
    if (found != list.end()) {
        *found = unit;
    }
    storeUnits();
}

// False means there were no mouse features to write to, or the value saveProfile returned.
bool MouseBtnSettingsViewModel::storeUnits() {
    const auto features = mouseFeatures();
    if (!features) {
        return false;
    }
    // Sized by the line, so a button without a unit is stored as 0 and the list length does not
    // depend on the units.
    std::vector<std::int64_t> codes(line().buttonCount, 0);
    for (const Unit& unit : units()) {
        const auto index = static_cast<std::size_t>(unit.btn);
        if (index < codes.size()) {
            codes[index] = unit.func.value;
        }
    }
    features->setButtonCodes(codes);
    return features->saveProfile();
}

void MouseBtnSettingsViewModel::resetUnits() {
    const auto features = mouseFeatures();
    if (!features) {
        return;
    }
    // Reached only with features at hand; otherwise the present units stay as they are.
    reloadUnits(features->defaultButtonCodes());
    storeUnits();
}

QString MouseBtnSettingsViewModel::funcTitle(MouseButtonPos button) const {
    const std::vector<Unit>& list = units();
    const auto found =
        std::find_if(list.begin(), list.end(), [button](const Unit& u) { return u.btn == button; });
    // A disabled button gets no title, the same as a button without a unit.
    if (found == list.end() || found->func.value == MouseButtonFunctions::disabled().value) {
        return {};
    }
    return found->func.title(line());
}

std::vector<std::string> MouseBtnSettingsViewModel::outlineIds(
    const std::vector<MouseButtonPos>& list) const {
    std::vector<std::string> ids;
    ids.reserve(list.size());
    for (const MouseButtonPos button : list) {
        ids.emplace_back(outlineId(button));
    }
    return ids;
}

std::shared_ptr<const OutlineSet> MouseBtnSettingsViewModel::outlines() const {
    // Built on first use and then kept, so a later change of line or buttons is not picked up.
    if (!outlines_) {
        outlines_ = outlineSetNamed(line().outlinesName, outlineIds(buttons()));
    }
    return outlines_;
}

std::optional<MouseButtonPos> MouseBtnSettingsViewModel::btnPos(QPointF point,
                                                                QSizeF viewSize) const {
    const auto mapping =
        outlineCanvasMapping(Size{viewSize.width(), viewSize.height()}, "Finding the mouse button");
    if (!mapping) {
        return std::nullopt;
    }
    const Point canvasPoint = mapping->toCanvas(Point{point.x(), point.y()});
    const std::optional<std::string> id = outlines()->outlineAt(canvasPoint, kOutlineCanvasSize);
    if (!id) {
        return std::nullopt;
    }
    // Outline ids are compared in button order, so the first button wins if two share an id.
    for (const MouseButtonPos button : buttons()) {
        if (outlineId(button) == *id) {
            return button;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
