#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "Common/UIKit/ElidedLabel.h"
#include "Features/MainUI/Controllers/DeviceCardProfileCell.h"
#include "Features/MainUI/Models/DeviceCardViewModel.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QScrollArea;

namespace quorvel {

class AlertController;
class DeviceCardView;
class BaseViewController;

// Says that the profile in use cannot be deleted, on `presenter`, else on the key window's top
// screen.
AlertController* showCurrentProfileCannotBeDeleted(BaseViewController* presenter = nullptr);

// The device list, told of what happens on its cards.
class DeviceCardViewDelegate {
  public:
    virtual ~DeviceCardViewDelegate() = default;
    virtual void cardViewShowProfiles(DeviceCardView* card, bool show) = 0;
    virtual void cardViewIsEditing(DeviceCardView* card, bool editing) = 0;
    virtual void cardViewWillChange(DeviceCardView* card, const DeviceProfileEntry& entry,
                                    bool isCreateNew) = 0;
    // The card presented `screen` (a question about one of its profiles, its device's screen).
    virtual void cardViewDidPresent(DeviceCardView* card, BaseViewController* screen) = 0;
};

// One device in the device list: its picture and name, its current profile, and the list of its
// profiles that opens under the current-profile button, where the user picks, creates, renames
// and deletes profiles. A click on the picture opens the device's detail screen.
class DeviceCardView final : public QWidget {
    Q_OBJECT
  public:
    explicit DeviceCardView(QWidget* parent = nullptr);

    void setDelegate(DeviceCardViewDelegate* delegate, QObject* lifetime);
    void setModel(std::shared_ptr<DeviceCardViewModel> model);
    const std::shared_ptr<DeviceCardViewModel>& model() const { return model_; }

    void setShowProfiles(bool show);
    void toggleProfiles();
    void refreshUI();
    // Makes the profile rows anew from the model, at once while the list shows, else as the list
    // next opens.
    void reloadProfiles();
    // Creates a profile named `name` from the current one, unless the name is refused.
    void createNewProfile(const QString& name);
    // Ends name entry the way Return does: a typed name creates the profile, none leaves.
    void finishNameEntry();
    // Leaves name entry without creating anything, and closes the list.
    void leaveNameEntry();

    QSize sizeHint() const override;

    // What `control`, inside this card, stands for (see setFocusIdentity) on a card made anew for
    // the same device, which shows its list closed and no name being typed: an entry of the list
    // or the name field stand for the current-profile button, where both open.
    QString focusPlaceOf(const QWidget* control) const;

    // Outlets.
    QFrame* contentView() const { return contentView_; }
    QLabel* deviceNameLabel() const { return deviceNameLabel_; }
    QLabel* deviceImageView() const { return deviceImageView_; }
    QLabel* currentProfilePrefixLabel() const { return currentProfilePrefixLabel_; }
    ElidedLabel* currentProfileNameLabel() const { return currentProfileNameLabel_; }
    // Counts the letters of a new profile's name and says when the field is full.
    QLabel* nameLengthLabel() const { return nameLengthLabel_; }
    QPushButton* currentProfileBtn() const { return currentProfileBtn_; }
    QLineEdit* createProfileTextField() const { return createProfileTextField_; }
    QWidget* textFieldUnderline() const { return textFieldUnderline_; }
    QWidget* profilesView() const { return profilesView_; }
    QWidget* profilesStackView() const { return profilesStackView_; }
    QWidget* profileLoadingView() const { return profileLoadingView_; }
    std::vector<DeviceCardProfileCell*> profileCells() const;

    void setDeviceName(const QString& name);
    void setDeviceImage(const std::string& imageName);
    // Has the picture drawn on a worker thread, for a card that will show it soon.
    static void prepareDeviceImage(const std::string& imageName, qreal devicePixelRatio);

  signals:
    // The picture was chosen, by a click or by Return or Space while it has the focus.
    void imageViewTapped();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    BaseViewController* presenter() const;
    DeviceCardViewDelegate* delegate() const;
    // Tells the delegate that the card presented `screen`; nothing for a screen that was not
    // presented (refused, or nothing to present it on).
    void didPresent(BaseViewController* screen);
    void handleRowAction(const DeviceCardProfileCell::Action& action);
    void selectProfile(const DeviceProfileEntry& entry);
    void beginNameEntry();
    // Return in the name field.
    void finishNameEntryFromKeyboard();
    // The rename dialog, with the entry's name or with what was typed before a refusal.
    void showRenameAlert(const DeviceProfileEntry& entry,
                         const std::optional<QString>& typed = std::nullopt);
    void rename(const DeviceProfileEntry& entry, const QString& text);
    void showDeleteAlert(const DeviceProfileEntry& entry);
    void onTapImageView();
    void makeProfileRows();
    // Names the row's buttons after its profile (see setFocusIdentity).
    void setRowFocusIdentity(DeviceCardProfileCell* row, const QString& profile) const;
    static void dropProfileRows(const std::vector<DeviceCardProfileCell*>& rows);
    void layoutProfilesView();
    void applyTheme();

    DeviceCardViewDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateLifetime_;
    std::shared_ptr<DeviceCardViewModel> model_;
    std::string imageName_;
    // The rows no longer show the model: they are made anew before the list opens.
    bool rowsOutOfDate_ = true;

    QFrame* contentView_ = nullptr;
    QWidget* deviceView_ = nullptr;
    QLabel* deviceNameLabel_ = nullptr;
    QLabel* deviceImageView_ = nullptr;
    QPushButton* currentProfileBtn_ = nullptr;
    QLabel* currentProfilePrefixLabel_ = nullptr;
    ElidedLabel* currentProfileNameLabel_ = nullptr;
    QLabel* nameLengthLabel_ = nullptr;
    QLabel* chevron_ = nullptr;
    QWidget* profileLoadingView_ = nullptr;
    QLineEdit* createProfileTextField_ = nullptr;
    QWidget* textFieldUnderline_ = nullptr;
    QFrame* profilesView_ = nullptr;
    QScrollArea* profilesScroll_ = nullptr;
    QWidget* profilesStackView_ = nullptr;
    QVBoxLayout* profilesLayout_ = nullptr;
    QWidget* createNewFooter_ = nullptr;
    QVBoxLayout* footerLayout_ = nullptr;
};

}  // namespace quorvel
