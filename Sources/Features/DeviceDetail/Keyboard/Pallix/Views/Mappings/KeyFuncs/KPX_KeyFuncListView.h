#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

class QLabel;
class QPushButton;

namespace quorvel {

class KPX_KeyFuncCell;
class StackView;

// The functions of one group, under a header that closes the list when pressed (clicked, or Space
// on it). The macros list
// opens the macro editor for a tapped macro, and for a new macro from its "+" cell.
class KPX_KeyFuncListView final : public QWidget {
    Q_OBJECT
  public:
    explicit KPX_KeyFuncListView(QWidget* parent = nullptr);

    StackView* stackView() const { return stackView_; }
    QLabel* listTitleLabel() const { return listTitleLabel_; }
    QPushButton* listTitleView() const { return listTitleView_; }
    QLabel* arrow() const { return arrow_; }

    const std::optional<KPX_KeyFuncGroup>& group() const { return group_; }
    const std::vector<KPX_KeyFuncPtr>& funcs() const { return funcs_; }
    std::vector<KPX_KeyFuncCell*> cells() const;
    // Run by a press of the header.
    std::function<void()> shouldClose;
    // The macro list, the centre of drags and macro notifications.
    KPX_Services services;

    // Shows `funcs`, one new cell each, under the group's title.
    void reload(KPX_KeyFuncGroup group, std::vector<KPX_KeyFuncPtr> funcs);
    // In a list of macros: taps open the editor; the add entry cannot be dragged.
    void setupMacroCells();
    void tapMacroHandler(KPX_KeyFuncCell* cell);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void applyArrow();

    StackView* stackView_ = nullptr;
    QPushButton* listTitleView_ = nullptr;
    QLabel* listTitleLabel_ = nullptr;
    QLabel* arrow_ = nullptr;
    std::optional<KPX_KeyFuncGroup> group_;
    std::vector<KPX_KeyFuncPtr> funcs_;
};

}  // namespace quorvel
