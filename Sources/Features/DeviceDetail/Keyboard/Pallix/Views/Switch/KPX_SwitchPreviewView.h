/*
 * Declares the two widgets behind picking keys on a keyboard picture: a layer that paints one
 * optional rectangle, and a card body that holds the picture, a highlight layer, that rectangle
 * layer, selection buttons and a container for a feature editor. Drawing a box and applying it are
 * separate entry points, so a box can be shown without changing the selection through the same
 * call. The inline getters only hand out the stored pointers and build nothing.
 */
#pragma once

#include <QPointer>
#include <QRectF>
#include <memory>
#include <optional>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/KPX_KeyHighlightView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

class QLabel;
class QPushButton;

namespace quorvel {

class DevicePictureView;
class KPX_SwitchPreviewViewModel;
class StackView;

// The rectangle of a running box selection, drawn over the picture.
class KPX_BoxSelectionView final : public QWidget {
    Q_OBJECT
  public:
    explicit KPX_BoxSelectionView(QWidget* parent = nullptr);
    // Refers to the view's own field, so it follows later setBox calls and must not outlive the
    // view. Empty means there is no box.
    const std::optional<QRectF>& box() const { return box_; }
    void setBox(std::optional<QRectF> box);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<QRectF> box_;
};

// The body of the switch page's picture card: the user selects keys on the picture (a tap, a box
// drawn by dragging, select all, clear) and edits the current feature's values for them in the
// feature editor below the picture.
class KPX_SwitchPreviewView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    KPX_SwitchPreviewView();
    ~KPX_SwitchPreviewView() override;

    std::shared_ptr<KPX_SwitchPreviewViewModel> viewModel() const;

    DevicePictureView* normalImageView() const { return normalImageView_; }
    KPX_SwitchKeyHighlightView* highlightedView() const { return highlightedView_; }
    StackView* topBtnsStackView() const { return topBtnsStackView_; }
    QLabel* keysCountLabel() const { return keysCountLabel_; }
    QPushButton* selectAllBtn() const { return selectAllBtn_; }
    QPushButton* clearSelectBtn() const { return clearSelectBtn_; }
    QPushButton* editBtn() const { return editBtn_; }
    QWidget* featureContainerView() const { return featureContainerView_; }
    // Null when no editor is set or the last one was destroyed, so check the result before using
    // it.
    KPX_SwitchFeatureView* featureView() const { return featureView_; }
    KPX_BoxSelectionView* boxSelectLayer() const { return boxSelectLayer_; }

    void setupUI() override;
    void refreshUI() override;

    void switchFeature(std::optional<KPX_SwitchFeature> feature);
    void drawBoxSelection(const QRectF& rect);
    void applyBoxSelection(const QRectF& rect);
    void refreshSelection();
    void reloadFeatureView();
    void updateFeatureViewState();
    void updateTopButtons();
    void onTapTopSelectionBtn(QPushButton* sender);
    void onTapEditBtn();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layoutViews();
    void onOverlayAction(const KPX_SwitchKeyHighlightView::Action& action);
    void endEditing();
    void showSelection();

    // These plain pointers are null until assigned, and a getter called before that returns null.
    DevicePictureView* normalImageView_ = nullptr;
    KPX_SwitchKeyHighlightView* highlightedView_ = nullptr;
    KPX_BoxSelectionView* boxSelectLayer_ = nullptr;
    StackView* topBtnsStackView_ = nullptr;
    QLabel* keysCountLabel_ = nullptr;
    QPushButton* selectAllBtn_ = nullptr;
    QPushButton* clearSelectBtn_ = nullptr;
    QPushButton* editBtn_ = nullptr;
    QWidget* featureContainerView_ = nullptr;
    // Becomes null by itself when the editor widget is destroyed, unlike the plain pointers above,
    // which would keep a dead address.
    QPointer<KPX_SwitchFeatureView> featureView_;
};

}  // namespace quorvel
