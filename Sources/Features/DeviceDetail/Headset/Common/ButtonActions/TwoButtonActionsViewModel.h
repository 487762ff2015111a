#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ProfileSaving.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActions.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Utils/Log.h"

namespace quorvel {

// The function of every action in unit order, as a profile stores them.
using TwoButtonRecord = std::array<std::int64_t, 7>;

template <typename Controls>
TwoButtonRecord toTwoButtonRecord(const Controls& controls) {
    return {controls.volBtnTap1x,     controls.volBtnTap2x,  controls.volBtnTap3x,
            controls.volBtnPressHold, controls.mainBtnTap1x, controls.mainBtnTap2x,
            controls.mainBtnTap3x};
}

template <typename Controls>
Controls fromTwoButtonRecord(const TwoButtonRecord& record) {
    return {.volBtnTap1x = record[0],
            .volBtnTap2x = record[1],
            .volBtnTap3x = record[2],
            .volBtnPressHold = record[3],
            .mainBtnTap1x = record[4],
            .mainBtnTap2x = record[5],
            .mainBtnTap3x = record[6]};
}

// The button-action card of a two-button headset: which function each action of the volume and
// multifunction buttons has (from the current profile, written back into it), and the look of the
// card while a function is dragged over it: the device picture's appearance and the targets'
// states. The card's body only draws what this model holds.
class TwoButtonActionsViewModel : public FeatureCardViewModel {
  public:
    // One assignment: the function of one action of one button.
    struct Unit {
        TwoButtonPos btn = TwoButtonPos::vol;
        TwoButtonAction act = TwoButtonAction::volBtnTap1x;
        TwoButtonFunction ctrl = TwoButtonFunction::non;
        friend bool operator==(const Unit&, const Unit&) = default;
    };

    // How the device picture shows: plain, or dimmed with some buttons lit.
    struct DeviceImageAppearance {
        bool highlighting = false;
        std::vector<TwoButtonPos> btns;
        static const DeviceImageAppearance normal;
        friend bool operator==(const DeviceImageAppearance&,
                               const DeviceImageAppearance&) = default;
    };

    using TargetState = ButtonActionTargetState;

    // Where a dragged function is over the card: on the target of an action, or over the gaps
    // between the targets of one of the buttons.
    struct DropPlace {
        enum class Kind { target, volumeGap, mainGap };
        Kind kind = Kind::target;
        TwoButtonAction action = TwoButtonAction::volBtnTap1x;
        static DropPlace target(TwoButtonAction action) { return {Kind::target, action}; }
        static DropPlace gap(TwoButtonPos button) {
            return {button == TwoButtonPos::vol ? Kind::volumeGap : Kind::mainGap, {}};
        }
        friend bool operator==(const DropPlace&, const DropPlace&) = default;
    };

    enum class Proposal { copy, cancel };

    TwoButtonActionsViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                              const TwoButtonLineTraits& traits);

    const TwoButtonLineTraits& traits() const { return traits_; }

    // Saves the profile after a change; none saves through the profile managers.
    ProfileSaver saveProfile;

    // Whether a usage scene is chosen (the palette chooses it); without one the card shows no
    // assignments and records no drop.
    virtual bool hasScene() const = 0;

    // The assignments of the only scene, in unit order; empty before the first load.
    const std::vector<Unit>& gamingUnits() const;
    bool isLoaded() const { return !allUnits_.empty(); }
    // The units of one button, in unit order.
    std::vector<Unit> units(TwoButtonPos button) const;
    // Records one assignment (the unit with the same button and action) and stores the profile,
    // whether or not the unit was found.
    void updateUnit(const Unit& unit);
    // Writes the assignments into the current profile and saves it.
    virtual void storeControls() = 0;
    // The stored form of some units: each action's first unit gives its field; others stay 0.
    static TwoButtonRecord makeControlsProfile(const std::vector<Unit>& units);

    // A function dropped on the target of `action`: the unit it makes, recorded and stored (with
    // the log line of the assignment); none, and nothing recorded, while no scene is chosen.
    std::optional<Unit> assign(TwoButtonFunction function, TwoButtonAction action);

    // The look while a function is dragged.
    const DeviceImageAppearance& appearance() const { return appearance_; }
    void setAppearance(DeviceImageAppearance appearance) { appearance_ = std::move(appearance); }
    TargetState targetState(TwoButtonAction action) const;
    // Sets a target's state; the drag never changes a disabled target.
    void setTargetState(TwoButtonAction action, TargetState state);
    const std::optional<DropPlace>& lastDragEnterPlace() const { return lastEntered_; }

    void dragWillBegin();
    void dropEntered(DropPlace place);
    void dropExited(DropPlace place);
    Proposal dropProposal(DropPlace place) const;
    void dropSessionEnded();
    void paletteDragEnded();

  protected:
    // Rebuilds the assignments from a stored record; none gives `defaults`.
    void loadRecord(const std::optional<TwoButtonRecord>& stored, const TwoButtonRecord& defaults);

  private:
    void resetTargetsExcept(std::optional<TwoButtonAction> selected);

    const TwoButtonLineTraits& traits_;
    // By scene raw value; the lines have the one scene "gaming".
    std::map<std::string, std::vector<Unit>> allUnits_;
    DeviceImageAppearance appearance_ = DeviceImageAppearance::normal;
    std::array<TargetState, 7> targetStates_{};
    std::optional<DropPlace> lastEntered_;
};

// The card model of one line. `Line` names the line's profile class (`Profile`, which keeps its
// controls by the raw values of `Scene`), its traits (`traits()`) and its card body (`body()`).
template <typename Line>
class TwoButtonActionsViewModelOf final : public TwoButtonActionsViewModel {
  public:
    using LineProfile = typename Line::Profile;
    using Scene = typename Line::Scene;
    using Controls = typename decltype(LineProfile::controls)::mapped_type;

    explicit TwoButtonActionsViewModelOf(const std::shared_ptr<FeaturesViewModel>& features)
        : TwoButtonActionsViewModel(features, Line::traits()) {}

    FeatureCardContentViewClass contentViewClass() const override { return Line::body(); }

    std::optional<Scene> scene;

    bool hasScene() const override { return scene.has_value(); }

    // Builds the assignments from a profile's controls: its "gaming" entry, or the line's defaults
    // when there is none.
    void loadControls(const std::map<std::string, Controls>& controls) {
        const auto found = controls.find(std::string(rawValue(Scene::gaming)));
        loadRecord(found == controls.end() ? std::nullopt
                                           : std::optional(toTwoButtonRecord(found->second)),
                   toTwoButtonRecord(Controls::defaultControls()));
    }

    // Replaces the profile's controls by the one "gaming" entry of the assignments (an empty
    // dictionary before the first load) and saves it. A profile of another line stays as it is.
    void storeControls() override {
        std::map<std::string, Controls> stored;
        if (isLoaded()) {
            stored.emplace(std::string(rawValue(Scene::gaming)),
                           fromTwoButtonRecord<Controls>(makeControlsProfile(gamingUnits())));
        }
        const bool changed = changeCardProfile<LineProfile>(
            *this, saveProfile,
            [&stored](LineProfile& record) { record.controls = std::move(stored); });
        if (!changed) {
            logWarning("The button actions belong to no profile of the line; not stored");
        }
    }
};

}  // namespace quorvel
