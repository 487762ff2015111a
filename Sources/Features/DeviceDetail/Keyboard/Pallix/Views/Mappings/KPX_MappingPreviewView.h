#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

namespace quorvel {

class DevicePictureView;
class KPX_KeyHighlightView;
class KPX_MappingPreviewViewModel;

// The body of the mapping page's picture card. While a function is dragged the picture dims and
// every key lights up; over a key only that key is lit; dropping there gives the key the
// function.
class KPX_MappingPreviewView final : public FeatureCardContentView, public FunctionDropDelegate {
    Q_OBJECT
  public:
    KPX_MappingPreviewView();
    ~KPX_MappingPreviewView() override;

    std::shared_ptr<KPX_MappingPreviewViewModel> viewModel() const;

    DevicePictureView* normalImageView() const { return normalImageView_; }
    KPX_KeyHighlightView* highlightedView() const { return highlightedView_; }
    const std::optional<KPX_KeyPos>& lastBtnPos() const { return lastBtnPos_; }

    void setupUI() override;
    void refreshUI() override;

    void setAppearance(bool highlighting, const std::vector<KPX_KeyPos>& btns, bool animated);
    void setupBtnFunc(const KPX_KeyFuncPtr& func, const KPX_KeyPos& pos);

    // The helper that makes the views drop targets; none before the body is placed.
    FunctionDropTarget* dropTarget() const { return dropTarget_.get(); }
    // FunctionDropDelegate
    DropLog dropLog() const override;
    DropProposal dropUpdated(QWidget* view, const QPointF& position) override;
    void performDrop(QWidget* view, const DraggedFunction& function) override;
    void dropSessionEnded() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layoutPicture();
    void observeDrags();

    DevicePictureView* normalImageView_ = nullptr;
    KPX_KeyHighlightView* highlightedView_ = nullptr;
    std::optional<KPX_KeyPos> lastBtnPos_;
    std::unique_ptr<FunctionDropTarget> dropTarget_;
    NotificationToken willBeginToken_;
    NotificationToken didEndToken_;
};

}  // namespace quorvel
