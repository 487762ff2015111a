#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"

class QLabel;
class QPushButton;

namespace quorvel {

class FeatureCardContentView;
class HitTestView;
class StackView;

// The frame of one feature card: a bordered card with rounded corners, a title row (title, arrow,
// comment button) and the content area that holds the card's body. The page gives the card its
// view model before placing it; the card configures itself once, the first time it is placed.
class FeatureCardView final : public QWidget {
    Q_OBJECT
  public:
    // Room the comment button takes at the end of the title row.
    static constexpr int commentButtonTrailing = 52;

    explicit FeatureCardView(QWidget* parent = nullptr);
    ~FeatureCardView() override;

    const std::shared_ptr<FeatureCardViewModel>& cardViewModel() const { return cardViewModel_; }
    void setCardViewModel(std::shared_ptr<FeatureCardViewModel> model);
    FeatureCardContentView* contentView() const { return contentView_; }
    bool configFlag() const { return configFlag_; }

    // Shows the title row as the view model says now.
    virtual void updateTitle();
    // Makes the body of the view model's class and places it in the content area.
    virtual void setupContent();

    QSize sizeHint() const override;

    // A control of the body's own at the end of the title row (such as a card's reset button):
    // the frame places it, vertically centred, and keeps the title clear of it while it shows.
    // None removes it from the row.
    void setTitleAccessory(QWidget* accessory);
    QWidget* titleAccessory() const { return titleAccessory_.data(); }

    // A short line under the title row, such as why the card is greyed; none hides it. Where it
    // needs more room than lies between the title and the body, the body moves down.
    void setTitleNote(const std::optional<QString>& note);
    QLabel* titleNoteLabel() const { return titleNoteLabel_; }

    // Run by a tap on the title.
    std::function<void(FeatureCardView*)> onTappedTitle;
    // Gives the title `action` to run on a tap, and makes it a control: it shows so, and the
    // keyboard reaches it.
    void makeTitleTappable(std::function<void(FeatureCardView*)> action);
    // Run by a tap on the arrow or on the comment button.
    std::function<void(FeatureCardView*)> onTappedArrow;

    // Outlets.
    QWidget* titleView() const { return titleView_; }
    StackView* titleStackView() const { return titleStackView_; }
    QPushButton* titleBtn() const { return titleBtn_; }
    QPushButton* arrowView() const { return arrowView_; }
    QPushButton* commentBtn() const { return commentBtn_; }
    HitTestView* containerView() const { return containerView_; }
    // The trailing space of the title: room for the comment button while it shows.
    int titleViewTrailingConst() const { return titleViewTrailingConst_; }

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void configure();
    void layoutFrame();
    void applyIcons();
    void elideTitle();
    QFont designedTitleFont() const;

    std::shared_ptr<FeatureCardViewModel> cardViewModel_;
    FeatureCardContentView* contentView_ = nullptr;
    bool configFlag_ = false;
    QString fullTitle_;
    int titleViewTrailingConst_ = 0;

    QWidget* titleView_ = nullptr;
    StackView* titleStackView_ = nullptr;
    QPushButton* titleBtn_ = nullptr;
    QPushButton* arrowView_ = nullptr;
    QPushButton* commentBtn_ = nullptr;
    HitTestView* containerView_ = nullptr;
    QPointer<QWidget> titleAccessory_;
    QLabel* titleNoteLabel_ = nullptr;
};

}  // namespace quorvel
