#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace quorvel {

class KPX_KeyFuncListView;
class KPX_KeyFuncsViewModel;
class StackView;

// The body of the key-functions card: the function groups as a stack of buttons; a tapped group
// gives way to the list of its functions, whose header brings the groups back.
class KPX_KeyFuncsView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    KPX_KeyFuncsView();
    ~KPX_KeyFuncsView() override;

    std::shared_ptr<KPX_KeyFuncsViewModel> viewModel() const;

    QLabel* customTitleLabel() const { return customTitleLabel_; }
    StackView* groupStackView() const { return groupStackView_; }
    KPX_KeyFuncListView* funcsView() const { return funcsView_; }
    StackView* funcsStackView() const { return funcsStackView_; }
    std::vector<QPushButton*> groupButtons() const;
    // Whether the list shows (else the groups do).
    bool isShowingList() const;

    void setupUI() override;
    void refreshUI() override;

    void setupGroupButtons();
    QPushButton* makeGroupButton(const QString& title);
    void onTapGroupBtn(QPushButton* sender);
    void onMacroListDidChanged();
    void showFuncsList();

  private:
    // Gives the open group's button the focus when the focus is in the list, which is closing.
    void handFocusToOpenGroup();

    QLabel* customTitleLabel_ = nullptr;
    StackView* groupStackView_ = nullptr;
    QScrollArea* scrollView_ = nullptr;
    StackView* funcsStackView_ = nullptr;
    KPX_KeyFuncListView* funcsView_ = nullptr;
    NotificationToken macroListToken_;
};

}  // namespace quorvel
