#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace quorvel {

class BaseViewController;
class FirmwareProgressBar;

// The body of a firmware card: the version on the device, whether a newer one exists, the newer
// version with its release notes, the button that starts the upgrade and the upgrade's progress.
// It holds no upgrade logic: it shows what its card model's context holds at each reload and asks
// the context to upgrade. While an upgrade it started runs it takes no input; it follows the
// upgrade through the callbacks it gave the context. A successful upgrade closes the detail screen
// that holds the card three seconds later; a failed one says so and leaves everything as it was.
// A second button, kept hidden on every card, upgrades from a firmware file picked on disk.
class FirmwareUpdateView : public FeatureCardContentView {
    Q_OBJECT
  public:
    static constexpr double dismissDelaySeconds = 3.0;
    // Shown in English whatever the interface language.
    static constexpr const char* upgradeFailedMessage = "Upgrade Failed";
    // The status box's icons: a tick only when the server's answer shows the device's version is
    // the newest, a warning when the check failed, else an information mark (a mouse, for which
    // nothing is offered, a version not yet reported, a check not done or under way).
    static constexpr const char* upToDateIconName = "icon_firmware_up_to_date";
    static constexpr const char* warningIconName = "icon_firmware_warning";
    static constexpr const char* informationIconName = "icon_firmware_info";

    FirmwareUpdateView() = default;

    // The card model as the firmware card model it must be; none (with a logged error) otherwise.
    std::shared_ptr<FirmwareViewModel> firmwareViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    // Shows the card model's versions, release notes, buttons and progress as they are now.
    void reload() override;
    // Shows the context's upgrade state and progress.
    virtual void refreshProgress();
    // Upgrades from the server's record.
    virtual void startUpgrade();
    // Closes the detail screen that holds the card, after `dismissDelaySeconds`.
    virtual void dismissAfterUpgrade();

    void onTapUpdateBtn();
    // Opens the file dialog over the screen that holds the card.
    void onBtnLocalUpdate();
    void documentPickerDidPickDocuments(const QStringList& paths);
    void documentPickerWasCancelled();
    void upgradeFromLocalFile(const QString& path);

    // Whether the card takes input (it does not while an upgrade it started runs).
    bool takesInput() const { return isEnabled(); }
    // The open file dialog, if any.
    QFileDialog* documentPicker() const { return documentPicker_.data(); }

    // Outlets.
    QLabel* currentVersionLabel() const { return currentVersionLabel_; }
    QWidget* upToDateView() const { return upToDateView_; }
    QLabel* upToDateIcon() const { return upToDateIcon_; }
    // Whether the status box confirms the firmware is up to date (its tick) rather than only
    // informing.
    bool confirmsUpToDate() const;
    // Whether the status box says the last check failed (its warning mark).
    bool showsCheckFailure() const;
    QLabel* upToDateLab() const { return upToDateLab_; }
    QWidget* outdateView() const { return outdateView_; }
    QLabel* newVersionLabel() const { return newVersionLabel_; }
    QWidget* versionInfoView() const { return versionInfoView_; }
    QTextEdit* versionInfoTextView() const { return versionInfoTextView_; }
    QWidget* updateBtnsView() const { return updateBtnsView_; }
    QPushButton* beginUpdateBtn() const { return beginUpdateBtn_; }
    QPushButton* localUpdateBtn() const { return localUpdateBtn_; }
    QWidget* progressView() const { return progressView_; }
    FirmwareProgressBar* progressBar() const { return progressBar_; }
    QLabel* progressLabel() const { return progressLabel_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void runUpgrade(const std::function<void(FirmwareViewModel::ProgressCallback,
                                             FirmwareViewModel::CompletionCallback)>& start);
    void upgradeEnded(bool success);
    void setBeginButtonSelected(bool selected);
    void applyIcons();
    BaseViewController* owningViewController() const;

    QWidget* currentVersionView_ = nullptr;
    QLabel* currentVersionLabel_ = nullptr;
    QWidget* upToDateView_ = nullptr;
    QLabel* upToDateIcon_ = nullptr;
    QLabel* upToDateLab_ = nullptr;
    QWidget* outdateView_ = nullptr;
    QLabel* newVersionLabel_ = nullptr;
    QLabel* versionInfoCaption_ = nullptr;
    QWidget* versionInfoView_ = nullptr;
    QTextEdit* versionInfoTextView_ = nullptr;
    QWidget* updateBtnsView_ = nullptr;
    QPushButton* beginUpdateBtn_ = nullptr;
    QPushButton* localUpdateBtn_ = nullptr;
    QWidget* progressView_ = nullptr;
    FirmwareProgressBar* progressBar_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QPointer<QFileDialog> documentPicker_;
    // The control of the card that had the focus when the running upgrade started.
    QPointer<QWidget> upgradeStarter_;
    FirmwareViewModel::Status status_ = FirmwareViewModel::Status::notChecked;
};

}  // namespace quorvel
