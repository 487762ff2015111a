/*
 * Keeps the keys selected on the keyboard picture within what the current switch feature accepts,
 * and carries that feature's records between the keyboard profile and the editor models. Taps and
 * groups of keys go through applySelection, which rewrites selectedKeys; a make method then copies
 * the selected keys' records out of the profile, and the matching update method writes the edited
 * copies back and stores them. The profile is looked up through a weak pointer on each use, so
 * once the screen is gone the writers do nothing. Setting currentFeature does not shorten the
 * selection by itself; trimSelectionToLimit is the step that does.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"

#include <algorithm>

#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeatureViewModels.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using kpx_log::kTag;

// Matches by key id alone, while allSelectedKeys and trimSelectionToLimit use the == of
// KPX_KeyPos.
bool containsId(const std::vector<KPX_KeyPos>& keys, std::int64_t keyId) {
    return std::any_of(keys.begin(), keys.end(),
                       [keyId](const KPX_KeyPos& key) { return key.keyId() == keyId; });
}

// The kept keys stay in their order, which applySelection needs to hold the selection newest
// first.
std::vector<KPX_KeyPos> without(const std::vector<KPX_KeyPos>& keys,
                                const std::vector<KPX_KeyPos>& removed) {
    std::vector<KPX_KeyPos> kept;
    for (const KPX_KeyPos& key : keys) {
        if (!containsId(removed, key.keyId())) {
            kept.push_back(key);
        }
    }
    return kept;
}

// The records of `records`' keys leave the list; `records` follow at its end.
template <typename Record>
void replaceRecords(std::vector<Record>& list, const std::vector<Record>& records) {
    // Erasing has to come before the insert, or the new records would match themselves and go too.
    // With records stored for keys 4, 7, 9 and an edited one for 7, the list becomes 4, 9, 7.
    // Duplicates of an edited key all leave, and empty `records` change nothing.
    std::erase_if(list, [&records](const Record& stored) {
        return std::any_of(records.begin(), records.end(), [&stored](const Record& edited) {
            return edited.keyId == stored.keyId;
        });
    });
    list.insert(list.end(), records.begin(), records.end());
}

// The first record of each selected key, or a new one with the defaults.
template <typename Record>
std::vector<Record> recordsOf(const std::vector<KPX_KeyPos>& keys,
                              const std::vector<Record>& list) {
    // The result holds copies, one per key in the order of `keys`, so editing them leaves the
    // profile untouched until an update method writes them back.
    std::vector<Record> records;
    for (const KPX_KeyPos& key : keys) {
        const auto found = std::find_if(list.begin(), list.end(), [&key](const Record& stored) {
            return stored.keyId == key.keyId();
        });
        Record record = found != list.end() ? *found : Record{};
        // A default record does not carry this key's id yet, and replaceRecords later matches by
        // it.
        record.keyId = key.keyId();
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

KPX_SwitchPreviewViewModel::KPX_SwitchPreviewViewModel(
    const std::shared_ptr<FeaturesViewModel>& features)
    : FeatureCardViewModel(features, std::nullopt) {}

KPX_SwitchPreviewViewModel::~KPX_SwitchPreviewViewModel() = default;

FeatureCardContentViewClass KPX_SwitchPreviewViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<KPX_SwitchPreviewView>();
}

// Built on first use and then kept, so the returned reference stays valid as long as this model
// lives.
KPX_KeyDrawer& KPX_SwitchPreviewViewModel::drawer() {
    if (!drawer_) {
        drawer_ = std::make_unique<KPX_KeyDrawer>(KPX_KeyPos::allKeys());
    }
    return *drawer_;
}

// Without a current feature there is no limit either, so a caller can't tell that case from an
// unlimited feature by this value.
std::optional<std::size_t> KPX_SwitchPreviewViewModel::selectionLimit() const {
    if (currentFeature == KPX_SwitchFeature::dynamicKeystroke) {
        return 1;
    }
    if (currentFeature == KPX_SwitchFeature::multikeyInteractions) {
        return 2;
    }
    return std::nullopt;
}

// Committed keys come first and dragged ones follow: a selection of A, B with a drag over B, C
// gives A, B, C.
std::vector<KPX_KeyPos> KPX_SwitchPreviewViewModel::allSelectedKeys() const {
    std::vector<KPX_KeyPos> all = selectedKeys;
    for (const KPX_KeyPos& key : selectedKeysInCurrentPanGesture) {
        if (std::find(all.begin(), all.end(), key) == all.end()) {
            all.push_back(key);
        }
    }
    return all;
}

// The given keys go to the front, the rest of the old selection follows, and the limit cuts the
// tail. With B, A selected and a limit of 2, tapping C makes the candidates C, B, A and leaves C,
// B, so the oldest key gives way.
void KPX_SwitchPreviewViewModel::applySelection(const std::vector<KPX_KeyPos>& keys) {
    std::vector<KPX_KeyPos> added;
    for (const KPX_KeyPos& key : keys) {
        if (!containsId(selectedKeys, key.keyId())) {
            added.push_back(key);
        }
    }
    // Deselecting needs every given key to be selected already. A group with even one new key
    // selects instead, and its already selected keys stay selected. An empty `keys` also ends here
    // and changes nothing.
    if (added.empty()) {
        logInfo("本次没有新增的按键，取消选择了这些Key: " + describeKeys(keys), kTag);
        selectedKeys = without(selectedKeys, keys);
        return;
    }
    std::vector<KPX_KeyPos> candidates = keys;
    // Old keys that are also in `keys` are left out here because they already stand in front;
    // otherwise they would appear twice and use up the limit.
    const std::vector<KPX_KeyPos> kept = without(selectedKeys, keys);
    candidates.insert(candidates.end(), kept.begin(), kept.end());
    // A group larger than the limit loses its own last keys too: five new keys under a limit of 2
    // leave the first two of the five.
    if (const auto limit = selectionLimit(); limit && candidates.size() > *limit) {
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(*limit),
                         candidates.end());
    }
    // Both differences compare with the old selection, so they have to be taken before
    // selectedKeys is overwritten. A given key that the limit cut off is not counted as newly
    // selected.
    const std::vector<KPX_KeyPos> newlySelected = without(candidates, selectedKeys);
    const std::vector<KPX_KeyPos> dropped = without(selectedKeys, candidates);
    if (!newlySelected.empty()) {
        logInfo("本次新增选择了这些Key: " + describeKeys(newlySelected), kTag);
    }
    if (!dropped.empty()) {
        logInfo("本次取消选择了这些Key: " + describeKeys(dropped), kTag);
    }
    selectedKeys = std::move(candidates);
}

void KPX_SwitchPreviewViewModel::applyTapSelection(const QPointF& point, const QSizeF& referSize) {
    // The drawer looks keys up by rectangle, so the point becomes a 1 by 1 square centred on it: a
    // tap at (100, 40) covers (99.5, 39.5) to (100.5, 40.5).
    const std::vector<KPX_KeyPos> hit =
        drawer().keys(QRectF(point - QPointF(0.5, 0.5), QSizeF(1, 1)), referSize);
    if (hit.empty()) {
        return;
    }
    logInfo("鼠标点击了按键: " + hit.front().description(), kTag);
    // The square can touch more than one key; taking just the first makes a tap toggle a single
    // key.
    applySelection({hit.front()});
}

void KPX_SwitchPreviewViewModel::trimSelectionToLimit() {
    const std::optional<std::size_t> limit = selectionLimit();
    // A selection that already fits returns before the sort and so keeps its newest-first order.
    if (!limit || selectedKeys.size() <= *limit) {
        return;
    }
    const std::vector<KPX_KeyPos>& order = drawer().sortedKeys();
    // A key that isn't in the drawer's order gets the position past the end, so it sorts last and
    // is the first to be cut.
    const auto position = [&order](const KPX_KeyPos& key) {
        return std::find(order.begin(), order.end(), key) - order.begin();
    };
    std::stable_sort(selectedKeys.begin(), selectedKeys.end(),
                     [&position](const KPX_KeyPos& a, const KPX_KeyPos& b) {
                         return position(a) < position(b);
                     });
    selectedKeys.erase(selectedKeys.begin() + static_cast<std::ptrdiff_t>(*limit),
                       selectedKeys.end());
}

void KPX_SwitchPreviewViewModel::selectAll() {
    const std::vector<KPX_KeyPos>& all = KPX_KeyPos::allKeys();
    // A missing limit counts as the full number of keys, and the minimum keeps the range inside
    // the list when it is shorter than the limit. With a limit of 2 this selects the first two
    // keys of allKeys.
    const std::size_t count = std::min(all.size(), selectionLimit().value_or(all.size()));
    selectedKeys.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
}

std::optional<QString> KPX_SwitchPreviewViewModel::selectionSummary() {
    if (!currentFeature) {
        return std::nullopt;
    }
    switch (*currentFeature) {
        case KPX_SwitchFeature::dynamicKeystroke: {
            // Committed keys come first in this list, so a running drag changes the caption only
            // while nothing is selected yet.
            const std::vector<KPX_KeyPos> all = allSelectedKeys();
            if (all.empty()) {
                return std::nullopt;
            }
            return QString::fromStdString(all.front().caption());
        }
        case KPX_SwitchFeature::multikeyInteractions: {
            // Reads the committed selection alone, so a running drag doesn't show here. With no
            // key selected the result is an empty string, not none as for dynamic keystrokes.
            QStringList captions;
            for (std::size_t i = 0; i < std::min<std::size_t>(2, selectedKeys.size()); ++i) {
                captions << QString::fromStdString(selectedKeys[i].caption());
            }
            return captions.join(QLatin1Char(' '));
        }
        case KPX_SwitchFeature::actuationPoint:
        case KPX_SwitchFeature::rapidTrigger:
            // There is no singular: one key reads "1 Keys".
            return QString::number(allSelectedKeys().size()) + QLatin1Char(' ') +
                   kpxText({"kpx_key_multi_select_count_suffix", "Keys"});
    }
    return std::nullopt;
}

// Stricter than selectionLimit, which is just an upper bound: one key is within the limit of 2 for
// multi-key interactions but does not make a pair. Keys of a running drag don't count.
bool KPX_SwitchPreviewViewModel::selectionFitsFeature() const {
    if (!currentFeature) {
        return false;
    }
    switch (*currentFeature) {
        case KPX_SwitchFeature::actuationPoint:
        case KPX_SwitchFeature::rapidTrigger:
            return !selectedKeys.empty();
        case KPX_SwitchFeature::dynamicKeystroke:
            return selectedKeys.size() == 1;
        case KPX_SwitchFeature::multikeyInteractions:
            return selectedKeys.size() == 2;
    }
    return false;
}

// Null when the screen's model is gone or is not a keyboard one; profile, macros and store all
// rely on this check.
std::shared_ptr<KPX_FeaturesViewModel> KPX_SwitchPreviewViewModel::keyboardFeatures() const {
    return std::dynamic_pointer_cast<KPX_FeaturesViewModel>(featuresVM.lock());
}

std::shared_ptr<KPX_Profile> KPX_SwitchPreviewViewModel::profile() const {
    const auto features = keyboardFeatures();
    return features ? features->keyboardProfile() : nullptr;
}

std::vector<KPX_Macro> KPX_SwitchPreviewViewModel::macros() const {
    const auto features = keyboardFeatures();
    if (!features || features->services().macros == nullptr) {
        return {};
    }
    return features->services().macros->macroList();
}

void KPX_SwitchPreviewViewModel::store() const {
    if (const auto features = keyboardFeatures()) {
        features->saveProfile();
    }
}

// The profile object is edited in place first and stored afterwards, so what is saved already
// holds the new records. Without a profile the edit is dropped. The rapid trigger and dynamic
// keystroke writers follow the same steps.
void KPX_SwitchPreviewViewModel::updateDistances(const KPX_SwitchDistanceViewModel& model) {
    if (const auto edited = profile()) {
        replaceRecords(edited->distances, model.profiles);
        store();
    }
}

void KPX_SwitchPreviewViewModel::updateRapidTriggers(const KPX_SwitchRapidTriggerViewModel& model) {
    if (const auto edited = profile()) {
        replaceRecords(edited->rt, model.profiles);
        store();
    }
}

void KPX_SwitchPreviewViewModel::updateDKS(const KPX_SwitchDKSViewModel& model) {
    if (const auto edited = profile()) {
        replaceRecords(edited->dks, model.profiles);
        store();
    }
}

// Pairs are matched by uniqueId instead of going through replaceRecords, which compares keyId
// alone and would remove other pairs that share this one's keyId.
void KPX_SwitchPreviewViewModel::updateMultiKeyInteraction(const KPX_SwitchMKIViewModel& model) {
    const auto edited = profile();
    if (!edited) {
        return;
    }
    const std::string pair = model.profile.uniqueId();
    const auto found = std::find_if(edited->mki.begin(), edited->mki.end(),
                                    [&pair](const KPX_MultiKeyInteractionsProfile& stored) {
                                        return stored.uniqueId() == pair;
                                    });
    if (found != edited->mki.end()) {
        *found = model.profile;
    } else {
        edited->mki.push_back(model.profile);
    }
    store();
}

// The editor model gets a weak pointer to this card, so it doesn't keep the card alive. Without a
// profile it gets no records at all, not default ones.
std::shared_ptr<KPX_SwitchDistanceViewModel> KPX_SwitchPreviewViewModel::makeDistanceViewModel() {
    const auto edited = profile();
    return std::make_shared<KPX_SwitchDistanceViewModel>(
        weak_from_this(), edited ? recordsOf(selectedKeys, edited->distances)
                                 : std::vector<KPX_ActuationDistanceProfile>{});
}

std::shared_ptr<KPX_SwitchRapidTriggerViewModel>
KPX_SwitchPreviewViewModel::makeRapidTriggerViewModel() {
    const auto edited = profile();
    return std::make_shared<KPX_SwitchRapidTriggerViewModel>(
        weak_from_this(),
        edited ? recordsOf(selectedKeys, edited->rt) : std::vector<KPX_RapidTriggerProfile>{});
}

std::shared_ptr<KPX_SwitchDKSViewModel> KPX_SwitchPreviewViewModel::makeDKSViewModel() {
    const auto edited = profile();
    return std::make_shared<KPX_SwitchDKSViewModel>(
        weak_from_this(),
        edited ? recordsOf(selectedKeys, edited->dks) : std::vector<KPX_DKSProfile>{});
}

std::shared_ptr<KPX_SwitchMKIViewModel> KPX_SwitchPreviewViewModel::makeMKIViewModel() {
    const std::optional<std::size_t> limit = selectionLimit();
    const auto edited = profile();
    // Features without a limit have no pair and end here, as does an incomplete selection. This
    // check also makes the indexing of selectedKeys below valid.
    if (!limit || !edited || selectedKeys.size() != *limit) {
        return nullptr;
    }
    KPX_MultiKeyInteractionsProfile pair;
    pair.keyId = selectedKeys[0].keyId();
    if (*limit == 2) {
        pair.anotherKeyId = selectedKeys[1].keyId();
    }
    // The id is taken after the keys are set, so that it identifies this pair when compared with
    // the stored ones.
    const std::string identity = pair.uniqueId();
    const auto found = std::find_if(edited->mki.begin(), edited->mki.end(),
                                    [&identity](const KPX_MultiKeyInteractionsProfile& stored) {
                                        return stored.uniqueId() == identity;
                                    });
    // A stored record is handed out as it is, with its own key fields and switches. A new pair
    // enters the profile only through updateMultiKeyInteraction.
    return std::make_shared<KPX_SwitchMKIViewModel>(weak_from_this(),
                                                    found != edited->mki.end() ? *found : pair);
}

}  // namespace quorvel
