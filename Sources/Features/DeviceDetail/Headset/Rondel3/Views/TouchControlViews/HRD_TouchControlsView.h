#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Common/UIKit/PressableView.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/TouchControlsResetAlertView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlsViewModel.h"

class QLabel;
class QPushButton;

namespace quorvel {

class FunctionDragSource;
class StackView;

// A scene in the palette's column; pressed (a click, or Space on it), it opens its functions or,
// when open, goes back to the list.
class HRD_TouchControlsSceneCell final : public PressableView {
    Q_OBJECT
  public:
    explicit HRD_TouchControlsSceneCell(HRD_UsageScene scene, QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    HRD_UsageScene scene() const { return scene_; }
    void setOpen(bool open);

  signals:
    void tapped(HRD_TouchControlsSceneCell* cell);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void applyColors();
    void layOut();

    HRD_UsageScene scene_;
    QLabel* label_ = nullptr;
    QLabel* chevron_ = nullptr;
    bool open_ = false;
};

// A function of a scene, dragged from the palette onto the picture's targets; a preview cell only
// draws the function under the pointer while it is dragged.
class HRD_TouchControlsCell final : public QWidget {
    Q_OBJECT
  public:
    HRD_TouchControlsCell(HRD_CMDTouchControlKeyEnum control, HRD_UsageScene scene, bool isPreview,
                          QWidget* parent = nullptr);

    HRD_CMDTouchControlKeyEnum control() const { return control_; }
    HRD_UsageScene scene() const { return scene_; }
    QWidget* bgView() const { return bgView_; }
    QLabel* titleLabel() const { return titleLabel_; }
    // None for a preview.
    FunctionDragSource* dragSource() const { return dragSource_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void setTitleColor(const char* name);
    void layOut();

    HRD_CMDTouchControlKeyEnum control_;
    HRD_UsageScene scene_;
    QWidget* bgView_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    FunctionDragSource* dragSource_ = nullptr;
};

// The question whether to reset both scenes, inside the palette card: the headsets' one, with
// the Rondel 3 texts.
using HRD_TouchControlsResetAlertView = HeadsetTouchControlsResetAlertView;
TouchResetQuestion hrdTouchControlsResetQuestion();

// The body of the function palette card: first the two usage scenes; a chosen scene lists its
// functions to drag onto the picture and has the picture show the same scene. A reset, asked
// first, gives both scenes their defaults, stores them and sends them to the headset.
class HRD_TouchControlsView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    HRD_TouchControlsView();

    void setupUI() override;
    void refreshUI() override;

    std::shared_ptr<HRD_TouchControlsViewModel> viewModel() const;

    // Outlets.
    StackView* stackView() const { return stackView_; }
    QPushButton* resetBtn() const { return resetBtn_; }
    HRD_TouchControlsResetAlertView* resetAlertView() const { return resetAlertView_; }
    QLabel* labelDragTips() const { return labelDragTips_; }
    int resetBtnWidth() const;

    std::vector<HRD_TouchControlsSceneCell*> sceneCells() const;
    std::vector<HRD_TouchControlsCell*> controlCells() const;

    void buildCells();
    void updateCellsVisibility() const;
    void setScene(std::optional<HRD_UsageScene> scene);
    void showResetAlert();
    void hideResetAlert();
    void performReset();

    void onTapScene(HRD_TouchControlsSceneCell* cell);
    void onTapResetBtn();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layoutViews();
    void applyLanguage();
    // The picture card's frame and body shown again after its model changed.
    void reloadTouchActionsCard() const;

    StackView* stackView_ = nullptr;
    QPushButton* resetBtn_ = nullptr;
    HRD_TouchControlsResetAlertView* resetAlertView_ = nullptr;
    QLabel* labelDragTips_ = nullptr;
};

}  // namespace quorvel
