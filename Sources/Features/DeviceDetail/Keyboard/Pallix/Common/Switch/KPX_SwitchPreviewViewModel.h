#pragma once

#include <QPointF>
#include <QSizeF>
#include <memory>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_KeyDrawer.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"

namespace quorvel {

class KPX_FeaturesViewModel;
class KPX_SwitchDistanceViewModel;
class KPX_SwitchRapidTriggerViewModel;
class KPX_SwitchDKSViewModel;
class KPX_SwitchMKIViewModel;

// The switch page's picture card: the switch feature being edited and the keys selected on the
// picture, the selection's records for the feature views, and the writers through which every
// switch feature puts its edited records into the keyboard profile and stores it. Lives as long as
// the keyboard screen; nothing of it is stored.
class KPX_SwitchPreviewViewModel final
    : public FeatureCardViewModel,
      public std::enable_shared_from_this<KPX_SwitchPreviewViewModel> {
  public:
    explicit KPX_SwitchPreviewViewModel(const std::shared_ptr<FeaturesViewModel>& features);
    ~KPX_SwitchPreviewViewModel() override;

    FeatureCardContentViewClass contentViewClass() const override;

    KPX_KeyDrawer& drawer();
    std::optional<KPX_SwitchFeature> currentFeature;
    // The committed selection, newest first.
    std::vector<KPX_KeyPos> selectedKeys;
    // Keys a running box drag has caught that are not selected yet.
    std::vector<KPX_KeyPos> selectedKeysInCurrentPanGesture;
    // Whether the dynamic-keystroke function card stands in for the feature list.
    bool isKeystrokeEditing = false;

    // The most keys the current feature takes; none for no limit.
    std::optional<std::size_t> selectionLimit() const;
    // The selection and the keys of a running box drag together, each once.
    std::vector<KPX_KeyPos> allSelectedKeys() const;
    // Keys not yet selected go in front of the selection, which keeps at most the limit; when
    // every key is selected already, those keys are deselected instead.
    void applySelection(const std::vector<KPX_KeyPos>& keys);
    // The key under a point of the picture layer (of size `referSize`) toggles as above.
    void applyTapSelection(const QPointF& point, const QSizeF& referSize);
    // For the limited features: keeps the selected keys that come first in reading order.
    void trimSelectionToLimit();
    void selectAll();
    // The text over the picture: the key for dynamic keystrokes, the pair for multi-key
    // interactions, the number of keys otherwise; none without a feature.
    std::optional<QString> selectionSummary();
    // Whether the current feature's editor takes input with the selection as it is.
    bool selectionFitsFeature() const;

    // The profile the page edits; none once the screen is gone.
    std::shared_ptr<KPX_Profile> profile() const;
    // The application's stored macros.
    std::vector<KPX_Macro> macros() const;

    // The writers: the feature's records replace those of the same keys (appended at the end of
    // the list), then the profile list is stored.
    void updateDistances(const KPX_SwitchDistanceViewModel& model);
    void updateRapidTriggers(const KPX_SwitchRapidTriggerViewModel& model);
    void updateDKS(const KPX_SwitchDKSViewModel& model);
    // The pair's record replaces the one of the same pair in place, or is appended.
    void updateMultiKeyInteraction(const KPX_SwitchMKIViewModel& model);

    // The selection's records of each feature: the profile's record of each selected key, or a
    // new one with the defaults (stored only with the first edit).
    std::shared_ptr<KPX_SwitchDistanceViewModel> makeDistanceViewModel();
    std::shared_ptr<KPX_SwitchRapidTriggerViewModel> makeRapidTriggerViewModel();
    std::shared_ptr<KPX_SwitchDKSViewModel> makeDKSViewModel();
    // The pair of a complete selection (one key for dynamic keystrokes, two for multi-key
    // interactions); none otherwise.
    std::shared_ptr<KPX_SwitchMKIViewModel> makeMKIViewModel();

  private:
    std::shared_ptr<KPX_FeaturesViewModel> keyboardFeatures() const;
    void store() const;

    std::unique_ptr<KPX_KeyDrawer> drawer_;
};

}  // namespace quorvel
