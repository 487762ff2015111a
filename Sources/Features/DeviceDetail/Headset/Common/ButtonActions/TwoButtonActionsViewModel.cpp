/*
 * Holds the functions assigned to the buttons and the state of a drag, without touching widgets.
 * loadRecord turns a stored record into a list of units under a single scene key, assign changes
 * one unit and passes it on for storing, and makeControlsProfile converts units back into a
 * record. The drag methods update the picture's appearance, the target states and the last place
 * entered, which the view reads back after each step.
 */
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsViewModel.h"

#include <algorithm>

namespace quorvel {
namespace {

// The only usage scene of the two-button lines.
constexpr const char* kGaming = "gaming";

std::vector<TwoButtonPos> bothButtons() {
    return {kAllTwoButtonPositions.begin(), kAllTwoButtonPositions.end()};
}

}  // namespace

// The default-constructed look is the resting state, to which the ends of a drag return.
const TwoButtonActionsViewModel::DeviceImageAppearance
    TwoButtonActionsViewModel::DeviceImageAppearance::normal{};

// The traits are stored by reference and must outlive the view model.
TwoButtonActionsViewModel::TwoButtonActionsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, const TwoButtonLineTraits& traits)
    : FeatureCardViewModel(features, std::nullopt), traits_(traits) {
    size = {930, 620};
    showTitle = false;
    contentEdge = {};
}

const std::vector<TwoButtonActionsViewModel::Unit>& TwoButtonActionsViewModel::gamingUnits() const {
    // A shared empty list lets the method return a reference even before a record has been loaded.
    static const std::vector<Unit> none;
    const auto found = allUnits_.find(kGaming);
    return found == allUnits_.end() ? none : found->second;
}

// Returns copies, so a caller's list stays valid when a later loadRecord replaces the units.
std::vector<TwoButtonActionsViewModel::Unit> TwoButtonActionsViewModel::units(
    TwoButtonPos button) const {
    std::vector<Unit> ofButton;
    for (const Unit& unit : gamingUnits()) {
        if (unit.btn == button) {
            ofButton.push_back(unit);
        }
    }
    return ofButton;
}

void TwoButtonActionsViewModel::loadRecord(const std::optional<TwoButtonRecord>& stored,
                                           const TwoButtonRecord& defaults) {
    // The choice is made for the whole record: defaults do not fill single fields of a stored one.
    const TwoButtonRecord& record = stored ? *stored : defaults;
    std::vector<Unit> units;
    units.reserve(kAllTwoButtonActions.size());
    for (const TwoButtonAction action : kAllTwoButtonActions) {
        // A stored value outside the catalogue becomes `non` here, so the units hold only known
        // functions.
        units.push_back(
            {buttonOf(action), action, twoButtonFunctionFromStored(record.at(unitIndex(action)))});
    }
    allUnits_.clear();
    allUnits_.emplace(kGaming, std::move(units));
}

void TwoButtonActionsViewModel::updateUnit(const Unit& unit) {
    const auto found = allUnits_.find(kGaming);
    if (found != allUnits_.end()) {
        auto& units = found->second;
        const auto match = std::find_if(units.begin(), units.end(), [&unit](const Unit& candidate) {
            return candidate.btn == unit.btn && candidate.act == unit.act;
        });
        if (match != units.end()) {
            *match = unit;
        }
    }
    // The list is changed before storing, so the new function is already in place when
    // storeControls runs.
    storeControls();
}

// Writes each action's function to the field given by unitIndex, so mainBtnTap2x, raw value 11,
// lands in field 5. An action without a unit keeps 0, and the first of several units for one
// action wins.
TwoButtonRecord TwoButtonActionsViewModel::makeControlsProfile(const std::vector<Unit>& units) {
    TwoButtonRecord record{};
    for (const TwoButtonAction action : kAllTwoButtonActions) {
        const auto first = std::find_if(units.begin(), units.end(),
                                        [action](const Unit& unit) { return unit.act == action; });
        if (first != units.end()) {
            record.at(unitIndex(action)) = static_cast<std::int64_t>(first->ctrl);
        }
    }
    return record;
}

std::optional<TwoButtonActionsViewModel::Unit> TwoButtonActionsViewModel::assign(
    TwoButtonFunction function, TwoButtonAction action) {
    // Without a scene there is no unit to change, and the empty result tells the caller that
    // nothing was recorded.
    if (!hasScene()) {
        return std::nullopt;
    }
    // The button is derived from the action, so the pair matches what loadRecord created and
    // updateUnit can find it.
    const Unit unit{buttonOf(action), action, function};
    logInfo("设置按钮功能。场景:, 按钮:" + std::string(description(unit.btn)) +
            ", 操作:" + actionTitle(traits_, action).toStdString() +
            ", 功能:" + twoButtonFunctionTitle(function).toStdString());
    updateUnit(unit);
    return unit;
}

TwoButtonActionsViewModel::TargetState TwoButtonActionsViewModel::targetState(
    TwoButtonAction action) const {
    return targetStates_.at(unitIndex(action));
}

void TwoButtonActionsViewModel::setTargetState(TwoButtonAction action, TargetState state) {
    targetStates_.at(unitIndex(action)) = state;
}

// Selects at most one target and returns the others to normal. None equals no action, so passing
// it deselects them all. Disabled targets stay disabled throughout.
void TwoButtonActionsViewModel::resetTargetsExcept(std::optional<TwoButtonAction> selected) {
    for (const TwoButtonAction action : kAllTwoButtonActions) {
        TargetState& state = targetStates_.at(unitIndex(action));
        if (state != TargetState::disabled) {
            state = action == selected ? TargetState::selected : TargetState::normal;
        }
    }
}

void TwoButtonActionsViewModel::dragWillBegin() {
    // Both buttons light up until the drag enters a target, which narrows the light to that
    // target's button.
    appearance_ = {true, bothButtons()};
}

void TwoButtonActionsViewModel::dropEntered(DropPlace place) {
    // Gaps are remembered as well, so that a late exit from the previous target no longer matches
    // in dropExited.
    lastEntered_ = place;
    if (place.kind != DropPlace::Kind::target) {
        return;
    }
    appearance_ = {true, {buttonOf(place.action)}};
    resetTargetsExcept(place.action);
}

void TwoButtonActionsViewModel::dropExited(DropPlace place) {
    if (lastEntered_ != place) {
        return;
    }
    // The drag is still under way, so the picture goes back to both buttons lit, as in
    // dragWillBegin, and not to normal.
    appearance_ = {true, bothButtons()};
    resetTargetsExcept(std::nullopt);
}

TwoButtonActionsViewModel::Proposal TwoButtonActionsViewModel::dropProposal(DropPlace place) const {
    return place.kind == DropPlace::Kind::target ? Proposal::copy : Proposal::cancel;
}

// Ends the drag for picture and targets alike, whereas paletteDragEnded resets only the picture.
void TwoButtonActionsViewModel::dropSessionEnded() {
    appearance_ = DeviceImageAppearance::normal;
    resetTargetsExcept(std::nullopt);
}

void TwoButtonActionsViewModel::paletteDragEnded() {
    appearance_ = DeviceImageAppearance::normal;
}

}  // namespace quorvel
