#include "Features/MainUI/Controllers/DeviceCardProfileCell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"

namespace quorvel {

DeviceCardProfileCell::DeviceCardProfileCell(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviceCardProfileCell"));
    setProperty("role", QStringLiteral("profileRow"));
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_Hover, true);
    setFixedHeight(40);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(2);
    profileBtn_ = new QPushButton(this);
    profileBtn_->setObjectName(QStringLiteral("profileBtn"));
    profileBtn_->setProperty("role", QStringLiteral("profileRowTitle"));
    profileBtn_->setCursor(Qt::PointingHandCursor);
    profileBtn_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    profileBtn_->setIconSize(QSize(16, 16));
    layout->addWidget(profileBtn_, 1);
    editBtn_ = new QPushButton(this);
    editBtn_->setObjectName(QStringLiteral("editBtn"));
    delBtn_ = new QPushButton(this);
    delBtn_->setObjectName(QStringLiteral("delBtn"));
    for (QPushButton* button : {editBtn_, delBtn_}) {
        button->setProperty("role", QStringLiteral("rowIcon"));
        button->setFixedSize(30, 30);
        button->setIconSize(QSize(16, 16));
        button->setCursor(Qt::PointingHandCursor);
        button->hide();
        layout->addWidget(button);
    }
    editBtn_->setToolTip(L("device_card_profile_rename_tooltip", "Rename"));
    delBtn_->setToolTip(L("device_card_profile_delete_tooltip", "Delete"));

    connect(profileBtn_, &QPushButton::clicked, this, [this] { onTapProfileBtn(); });
    connect(editBtn_, &QPushButton::clicked, this, [this] { onTapEditBtn(); });
    connect(delBtn_, &QPushButton::clicked, this, [this] { onTapDeleteBtn(); });
    applyIcons();
}

DeviceCardProfileCell* DeviceCardProfileCell::createNewCell(QWidget* parent) {
    auto* cell = new DeviceCardProfileCell(parent);
    cell->isCreateNew = true;
    cell->title = L("device_card_create_new_profile_btn_title", "Create New");
    cell->refreshUI();
    return cell;
}

void DeviceCardProfileCell::refreshUI() {
    editBtn_->setVisible(showEditBtn);
    delBtn_->setVisible(showDelBtn);
    profileBtn_->setText(title);
    setStyleProperty(this, "current", profile != nullptr && profile->isCurrent);
    setStyleProperty(profileBtn_, "createNew", isCreateNew);
    setStyleProperty(profileBtn_, "current", profile != nullptr && profile->isCurrent);
    applyIcons();
}

void DeviceCardProfileCell::applyIcons() {
    const QColor secondary = namedColor("c_text_secondary");
    editBtn_->setIcon(tintedIconNamed("icon_profile_edit", secondary, QSize(16, 16)));
    delBtn_->setIcon(
        tintedIconNamed("icon_profile_delete", namedColor("c_destructive"), QSize(16, 16)));
    if (isCreateNew) {
        profileBtn_->setIcon(
            tintedIconNamed("icon_profile_add", namedColor("c_accent"), QSize(16, 16)));
    } else if (profile != nullptr && profile->isCurrent) {
        profileBtn_->setIcon(
            tintedIconNamed("icon_checkmark", namedColor("c_accent"), QSize(16, 16)));
    } else {
        // Keeps the names of every row aligned.
        QPixmap blank(QSize(16, 16));
        blank.fill(Qt::transparent);
        profileBtn_->setIcon(QIcon(blank));
    }
}

void DeviceCardProfileCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyIcons();
    }
}

void DeviceCardProfileCell::onTapProfileBtn() {
    if (!actionHandler) {
        return;
    }
    if (isCreateNew) {
        actionHandler(this, {ActionKind::createNew, nullptr});
    } else if (profile != nullptr) {
        actionHandler(this, {ActionKind::selected, profile});
    }
}

void DeviceCardProfileCell::onTapEditBtn() {
    if (profile != nullptr && actionHandler) {
        actionHandler(this, {ActionKind::edit, profile});
    }
}

void DeviceCardProfileCell::onTapDeleteBtn() {
    if (profile != nullptr && actionHandler) {
        actionHandler(this, {ActionKind::del, profile});
    }
}

}  // namespace quorvel
