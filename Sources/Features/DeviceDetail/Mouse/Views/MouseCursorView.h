#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

class QLabel;

namespace quorvel {

class MouseCursorViewModel;
class MouseTextButton;

// The body of the cursor card: the DPI stages and the polling rates as two flowing lists of
// values under their captions, the current one of each in the line's highlight; a click makes a
// value current and stores it.
class MouseCursorView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    MouseCursorView();

    std::shared_ptr<MouseCursorViewModel> cursorViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    void reloadDPIs();
    void reloadRates();

    // Outlets: the two lists and their cells, in order.
    QWidget* dpisView() const { return dpisView_; }
    QWidget* ratesView() const { return ratesView_; }
    std::vector<MouseTextButton*> dpiCells() const;
    std::vector<MouseTextButton*> rateCells() const;

  private:
    // Makes the list hold one cell per text, marking the current ones.
    void fill(QWidget* list, const std::vector<QString>& texts,
              const std::function<bool(std::ptrdiff_t)>& isCurrent,
              const std::function<void(std::ptrdiff_t)>& select);
    static std::vector<MouseTextButton*> cellsOf(const QWidget* list);

    QLabel* dpisTitleLabel_ = nullptr;
    QLabel* ratesTitleLabel_ = nullptr;
    QWidget* dpisView_ = nullptr;
    QWidget* ratesView_ = nullptr;
};
using MTB_CursorView1 = MouseCursorView;
using MCV_CursorView1 = MouseCursorView;

}  // namespace quorvel
