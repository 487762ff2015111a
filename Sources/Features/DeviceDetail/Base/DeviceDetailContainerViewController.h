#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "Common/Base/BaseViewController.h"
#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"

class QLabel;
class QPushButton;

namespace quorvel {

class ElidedLabel;
class PageViewController;
class StackView;

// The frame of every detail screen: the device's name and current profile with a close button,
// the page area that shows one feature page at a time, and the row of feature buttons, one per
// page, that switch between the pages. Pages change only by the buttons.
class DeviceDetailContainerViewController : public BaseViewController {
    Q_OBJECT
  public:
    // Enough buttons for the longest page list of any line.
    static constexpr int featureButtonCount = 6;

    explicit DeviceDetailContainerViewController(QWidget* parent = nullptr);
    ~DeviceDetailContainerViewController() override;

    std::optional<DeviceDetailTitleConfiguration> titleConfig;
    const std::vector<DeviceFeaturePageConfiguration>& pageConfigs() const { return pageConfigs_; }

    // The buttons of the button row, in order.
    virtual std::vector<QPushButton*> featureButtons() const;
    // The page controller of every page, in order.
    virtual std::vector<FeaturesBaseViewController*> pageViewControllers() const;
    // Takes the page list: shows the first page and gives each page its button.
    virtual void setPageConfigs(std::vector<DeviceFeaturePageConfiguration> pages);
    // Shows the title configuration's device name and, with a profile, "Profile:  <name>".
    virtual void updateTitle();
    virtual void configureFeatureButtons();
    // Selects exactly the button of the page on show.
    virtual void updateSelectedButton();
    // Shows the page of `button`.
    virtual void selectPage(QPushButton* button);
    // Has the screen that presented the detail screen close it.
    void onTapCloseBtn();

    // Outlets.
    ElidedLabel* deviceNameLabel() const { return deviceNameLabel_; }
    ElidedLabel* profileNameLabel() const { return profileNameLabel_; }
    QPushButton* closeBtn() const { return closeBtn_; }
    QWidget* pageViewContainer() const { return pageViewContainer_; }
    PageViewController* pageVC() const { return pageVC_; }
    StackView* btnStackView() const { return btnStackView_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void onTapFeatureBtn(QPushButton* button);
    void applyCloseIcon();

    std::vector<DeviceFeaturePageConfiguration> pageConfigs_;
    std::vector<QPointer<QPushButton>> targetedButtons_;
    ElidedLabel* deviceNameLabel_ = nullptr;
    ElidedLabel* profileNameLabel_ = nullptr;
    QPushButton* closeBtn_ = nullptr;
    QWidget* pageViewContainer_ = nullptr;
    PageViewController* pageVC_ = nullptr;
    QWidget* buttonBar_ = nullptr;
    StackView* btnStackView_ = nullptr;
};

}  // namespace quorvel
