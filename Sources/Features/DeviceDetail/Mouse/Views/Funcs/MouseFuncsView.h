#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseButtonFunctions.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;

namespace quorvel {

class FunctionDragSource;
class MouseTextButton;
class StackView;
struct MouseLineTraits;

// One function of the list, to drag onto a button of the mouse: a tile with the function's title,
// greyed while it is dragged. A preview cell only draws (the picture under the pointer). The tile
// is as wide as its list: a title longer than that (in a longer language) is set smaller.
class MouseButtonFuncCell final : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize previewSize{162, 45};
    static constexpr int height = 32;

    MouseButtonFuncCell(const MouseLineTraits& line, MouseButtonFuncGroup cate,
                        MouseButtonFunc control, bool isPreview, QWidget* parent = nullptr);

    MouseButtonFuncGroup cate() const { return cate_; }
    const MouseButtonFunc& control() const { return control_; }
    QLabel* titleLabel() const { return titleLabel_; }
    // The source of the cell's drags; none for a preview cell.
    FunctionDragSource* dragSource() const { return dragSource_; }
    bool isDragged() const { return dragged_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyTitleLook();

    const MouseLineTraits& line_;
    MouseButtonFuncGroup cate_;
    MouseButtonFunc control_;
    QLabel* titleLabel_ = nullptr;
    FunctionDragSource* dragSource_ = nullptr;
    bool dragged_ = false;
    int titlePixels_;
};

// The functions of one group under a title row; a tap on the title row closes the list.
class MouseButtonFuncListView final : public QWidget {
    Q_OBJECT
  public:
    explicit MouseButtonFuncListView(QWidget* parent = nullptr);

    // Shows the functions of `group` (titles in the line's texts) in place of what it showed.
    void reload(const MouseLineTraits& line, MouseButtonFuncGroup group,
                std::span<const MouseButtonFunc> funcs);

    std::optional<MouseButtonFuncGroup> group() const { return group_; }
    const std::vector<MouseButtonFunc>& funcs() const { return funcs_; }
    std::function<void()> shouldClose;

    // Outlets.
    StackView* stackView() const { return stackView_; }
    QPushButton* listTitleView() const { return listTitleView_; }
    QLabel* listTitleLabel() const { return listTitleLabel_; }
    QLabel* arrow() const { return arrow_; }
    std::vector<MouseButtonFuncCell*> cells() const;

    void onTapTitle() const;
    // The title's size, which its owner shares with the groups' titles.
    void setTitlePixelSize(int pixelSize);

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyArrow();
    void applyTitleLook();
    void fitTitleWidth();
    // The width the title row takes beside its title: its margins, the gap and the arrow.
    static int widthBesideTitle();

    StackView* stackView_ = nullptr;
    QPushButton* listTitleView_ = nullptr;
    QLabel* listTitleLabel_ = nullptr;
    QLabel* arrow_ = nullptr;
    std::optional<MouseButtonFuncGroup> group_;
    std::vector<MouseButtonFunc> funcs_;
    int titlePixelSize_;
};

// The body of the function list card: one button per function group; a group's button opens
// its list of functions in their place, the list's title row brings the groups back.
class MouseFuncsView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    MouseFuncsView();

    void setupUI() override;
    void refreshUI() override;

    // Outlets.
    StackView* groupStackView() const { return groupStackView_; }
    MouseButtonFuncListView* funcsView() const { return funcsView_; }
    StackView* funcsStackView() const { return funcsStackView_; }
    QScrollArea* funcsScrollView() const { return funcsScrollView_; }
    const std::vector<MouseButtonFuncGroup>& groups() const { return groups_; }
    std::vector<MouseTextButton*> groupButtons() const;

    // Makes one button per group, unless they are there already.
    void setupGroups();
    void onTapGroupBtn(QAbstractButton* sender);
    void showFuncsList();
    void showGroups();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The groups' titles and the open list's title in one size: the card's, or the largest
    // smaller one at which every group's title fits the card's width on one line. The list's
    // title, beside its arrow, wraps where it is longer.
    void fitGroupTitles();

    StackView* groupStackView_ = nullptr;
    MouseButtonFuncListView* funcsView_ = nullptr;
    StackView* funcsStackView_ = nullptr;
    QScrollArea* funcsScrollView_ = nullptr;
    std::vector<MouseButtonFuncGroup> groups_;
};
using MTB_FuncsView = MouseFuncsView;
using MCV_FuncsView = MouseFuncsView;
using MTB_ButtonFuncListView = MouseButtonFuncListView;
using MCV_ButtonFuncListView = MouseButtonFuncListView;
using MTB_ButtonFuncCell = MouseButtonFuncCell;
using MCV_ButtonFuncCell = MouseButtonFuncCell;

}  // namespace quorvel
