/*
 * Holds each scene's key functions for the mapping picture and writes edits back to the profile.
 * reload() turns the profile's records into units for the current scene, looking codes up in the
 * macro list. update() then replaces or adds a single key's unit, and save() carries the same
 * change into the shared profile and has it stored.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewViewModel.h"

#include <algorithm>

#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Utils/Log.h"

namespace quorvel {

KPX_MappingPreviewViewModel::KPX_MappingPreviewViewModel(
    const std::shared_ptr<FeaturesViewModel>& features)
    : FeatureCardViewModel(features, std::nullopt) {}

KPX_MappingPreviewViewModel::~KPX_MappingPreviewViewModel() = default;

FeatureCardContentViewClass KPX_MappingPreviewViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<KPX_MappingPreviewView>();
}

KPX_KeyDrawer& KPX_MappingPreviewViewModel::drawer() {
    if (!drawer_) {
        drawer_ = std::make_unique<KPX_KeyDrawer>(KPX_KeyPos::allKeys());
    }
    return *drawer_;
}

const std::vector<KPX_MappingPreviewViewModel::Unit>& KPX_MappingPreviewViewModel::units() const {
    // A lasting empty list lets the method return a reference for a scene that has no entry,
    // without adding one.
    static const std::vector<Unit> none;
    const auto found = allUnits.find(scene);
    return found != allUnits.end() ? found->second : none;
}

std::shared_ptr<KPX_FeaturesViewModel> KPX_MappingPreviewViewModel::keyboardFeatures() const {
    // The features view model is held weakly, so this gives null once it is gone and callers have
    // to check.
    return std::dynamic_pointer_cast<KPX_FeaturesViewModel>(featuresVM.lock());
}

std::vector<KPX_Macro> KPX_MappingPreviewViewModel::macros() const {
    const auto features = keyboardFeatures();
    if (!features || features->services().macros == nullptr) {
        return {};
    }
    return features->services().macros->macroList();
}

KPX_KeyFuncPtr KPX_MappingPreviewViewModel::function(std::int64_t code) const {
    // The add entry opens the macro editor; it is never a key's function.
    if (code == KPX_Macro::addEntryId) {
        return nullptr;
    }
    return keyFuncForCode(code, macros());
}

void KPX_MappingPreviewViewModel::reload(const std::vector<KPX_KeyFuncProfile>& mappings) {
    // Read once, so all records are resolved against the same macro list.
    const std::vector<KPX_Macro> stored = macros();
    std::vector<Unit> units;
    for (const KPX_KeyFuncProfile& record : mappings) {
        const std::optional<KPX_KeyPos> key = KPX_KeyPos::fromKeyId(record.keyId);
        // A record whose key id matches no key of this keyboard is left out of the picture; the
        // profile itself is not changed here.
        if (!key) {
            continue;
        }
        KPX_KeyFuncPtr func;
        if (record.funct && *record.funct != KPX_Macro::addEntryId) {
            func = keyFuncForCode(*record.funct, stored);
        }
        // The macro id is the second choice: a record whose code gives no function but whose macro
        // id is 7 still shows macro 7 if the list has it. The unit gets its own copy of the macro,
        // so later edits to the list show only after another reload.
        if (!func && record.macroId) {
            const auto macro =
                std::find_if(stored.begin(), stored.end(),
                             [&record](const KPX_Macro& m) { return m.id == *record.macroId; });
            if (macro != stored.end()) {
                func = std::make_shared<KPX_Macro>(*macro);
            }
        }
        if (func) {
            units.push_back({scene, *key, KPX_KeyAction::tap1x, std::move(func)});
        }
    }
    // Replaces the current scene's whole list, even with an empty one, and leaves other scenes
    // alone.
    allUnits[scene] = std::move(units);
}

void KPX_MappingPreviewViewModel::update(const Unit& unit) {
    std::vector<Unit>& units = allUnits[unit.scene];
    // Matching by key makes a second drop on a key replace its function instead of adding another
    // unit.
    const auto found = std::find_if(units.begin(), units.end(),
                                    [&unit](const Unit& stored) { return stored.btn == unit.btn; });
    if (found != units.end()) {
        *found = unit;
    } else {
        units.push_back(unit);
    }
    save(unit);
}

void KPX_MappingPreviewViewModel::save(const Unit& edited) {
    const auto features = keyboardFeatures();
    if (!features || !edited.func) {
        logError("A key mapping could not be saved: the screen is gone", "KPX");
        return;
    }
    const std::shared_ptr<KPX_Profile>& profile = features->keyboardProfile();
    // One pair goes in, so the front record is this key's, already in the profile's stored form.
    // It is then matched by key id, as the profile knows keys by id.
    KPX_KeyFuncProfile record = KPX_Profile::makeMappings({{edited.btn, edited.func}}).front();
    const auto found = std::find_if(
        profile->mappings.begin(), profile->mappings.end(),
        [&record](const KPX_KeyFuncProfile& stored) { return stored.keyId == record.keyId; });
    if (found != profile->mappings.end()) {
        *found = record;
    } else {
        profile->mappings.push_back(record);
    }
    // Comes last because it stores the profile as it stands; called earlier, it would leave out
    // this edit.
    features->saveProfile();
}

}  // namespace quorvel
