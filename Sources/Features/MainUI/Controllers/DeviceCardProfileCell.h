#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "Features/MainUI/Models/DeviceCardViewModel.h"

class QLabel;
class QPushButton;

namespace quorvel {

class ElidedLabel;

// One row of a device card's profile list: the profile's name (which makes it current), and for
// the user's own profiles a rename and a delete button. The last row creates a new profile.
class DeviceCardProfileCell final : public QWidget {
    Q_OBJECT
  public:
    enum class ActionKind { selected, edit, del, createNew };
    struct Action {
        ActionKind kind;
        DeviceProfileEntry entry;  // none for createNew
    };
    using ActionHandler = std::function<void(DeviceCardProfileCell*, const Action&)>;

    explicit DeviceCardProfileCell(QWidget* parent = nullptr);
    // The Create New row.
    static DeviceCardProfileCell* createNewCell(QWidget* parent = nullptr);

    DeviceProfileEntry profile;
    bool isCreateNew = false;
    QString title;
    bool showEditBtn = false;
    bool showDelBtn = false;
    ActionHandler actionHandler;

    void refreshUI();

    QPushButton* profileBtn() const { return profileBtn_; }
    // The name as the row shows it, cut to the room there is.
    ElidedLabel* titleLabel() const { return titleLabel_; }
    QPushButton* editBtn() const { return editBtn_; }
    QPushButton* delBtn() const { return delBtn_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void onTapProfileBtn();
    void onTapEditBtn();
    void onTapDeleteBtn();
    void applyIcons();

    QPushButton* profileBtn_ = nullptr;
    // The mark in front of the name ("profileMarkView"): a tick on the current profile, a plus on
    // Create New.
    QLabel* markView_ = nullptr;
    ElidedLabel* titleLabel_ = nullptr;
    QPushButton* editBtn_ = nullptr;
    QPushButton* delBtn_ = nullptr;
};

}  // namespace quorvel
