#pragma once

#include <optional>
#include <vector>

#include "Common/UIKit/PressableView.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

class QLabel;

namespace quorvel {

class KPX_SwitchFeaturesViewModel;
class StackView;

// One row of the feature list: the feature's title and, while the row is expanded, its
// description. Pressed (clicked, or Space on it), it expands or folds.
class KPX_SwitchFuncInfoCell final : public PressableView {
    Q_OBJECT
  public:
    explicit KPX_SwitchFuncInfoCell(QWidget* parent = nullptr);

    QLabel* funcTitleLabel() const { return funcTitleLabel_; }
    QLabel* funcDescLabel() const { return funcDescLabel_; }
    const std::optional<KPX_SwitchFeature>& info() const { return info_; }
    bool compressed() const { return compressed_; }

    void configure(KPX_SwitchFeature info, bool compressed);

  signals:
    void tapped(KPX_SwitchFuncInfoCell* cell);

  private:
    QLabel* funcTitleLabel_ = nullptr;
    QLabel* funcDescLabel_ = nullptr;
    std::optional<KPX_SwitchFeature> info_;
    bool compressed_ = false;
};

// The body of the switch page's feature list: the four switch features, the chosen one
// expanded. Choosing a row makes its feature the picture card's; choosing it again leaves none.
class KPX_SwitchFeaturesView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    KPX_SwitchFeaturesView() = default;

    std::shared_ptr<KPX_SwitchFeaturesViewModel> viewModel() const;

    QWidget* headerView() const { return headerView_; }
    QLabel* headerLabel() const { return headerLabel_; }
    StackView* listView() const { return listView_; }
    std::vector<KPX_SwitchFuncInfoCell*> cells() const;

    void setupUI() override;
    void refreshUI() override;

    void setupHeader();
    void reloadData();
    void didSelectRow(std::size_t section);
    void selectFeature(std::optional<KPX_SwitchFeature> feature) const;

  private:
    QWidget* headerView_ = nullptr;
    QLabel* headerLabel_ = nullptr;
    StackView* listView_ = nullptr;
};

}  // namespace quorvel
