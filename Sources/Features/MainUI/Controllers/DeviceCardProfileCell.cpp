/*
 * Shows one row of a profile list and turns its clicks into actions for the owner. The owner fills
 * the public fields and then calls refreshUI, which copies them into the child widgets; nothing
 * watches the fields, so a later change needs another call. Clicks go the other way: each button
 * checks the row's state and hands an Action to actionHandler, and without a handler nothing
 * happens. The icons are tinted pictures, so they are made again on each refresh and palette
 * change.
 */
#include "Features/MainUI/Controllers/DeviceCardProfileCell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Common/UIKit/ElidedLabel.h"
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
    profileBtn_->setProperty("role", QStringLiteral("profileRowButton"));
    profileBtn_->setCursor(Qt::PointingHandCursor);
    // The name never widens the row: it is cut to the room beside the row's own buttons.
    profileBtn_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The button has no text of its own: the mark and the name are labels laid out inside it,
    // which lets the name be cut with an ellipsis.
    auto* content = new QHBoxLayout(profileBtn_);
    content->setContentsMargins(6, 0, 6, 0);
    content->setSpacing(8);
    markView_ = new QLabel(profileBtn_);
    markView_->setObjectName(QStringLiteral("profileMarkView"));
    markView_->setFixedSize(16, 16);
    // Without this the label would take the mouse press itself, and a click on the mark would not
    // reach the button below.
    markView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    content->addWidget(markView_);
    titleLabel_ = new ElidedLabel(profileBtn_);
    titleLabel_->setObjectName(QStringLiteral("profileTitleLabel"));
    titleLabel_->setProperty("role", QStringLiteral("profileRowTitle"));
    titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    content->addWidget(titleLabel_, 1);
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
        // Both stay hidden until refreshUI reads showEditBtn and showDelBtn, which start out
        // false.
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

// The row has no profile, so isCreateNew is what gives it its mark and its action. Both fields are
// set before refreshUI, which reads them; the caller still has to set actionHandler.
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
    titleLabel_->setFullText(title);
    // The name is drawn by a child label, so the button needs it separately for screen readers.
    profileBtn_->setAccessibleName(title);
    setStyleProperty(this, "current", profile != nullptr && profile->isCurrent);
    setStyleProperty(titleLabel_, "createNew", isCreateNew);
    setStyleProperty(titleLabel_, "current", profile != nullptr && profile->isCurrent);
    applyIcons();
}

// Create New is tested before the profile, so its plus wins; a current profile gets the tick, and
// other rows get a null name and an empty pixmap.
void DeviceCardProfileCell::applyIcons() {
    const QColor secondary = namedColor("c_text_secondary");
    editBtn_->setIcon(tintedIconNamed("icon_profile_edit", secondary, QSize(16, 16)));
    delBtn_->setIcon(
        tintedIconNamed("icon_profile_delete", namedColor("c_destructive"), QSize(16, 16)));
    // Rows without a mark keep the empty place, so every name starts at the same column.
    const char* mark = isCreateNew                                  ? "icon_profile_add"
                       : (profile != nullptr && profile->isCurrent) ? "icon_checkmark"
                                                                    : nullptr;
    markView_->setPixmap(mark != nullptr
                             ? tintedIconNamed(mark, namedColor("c_accent"), QSize(16, 16))
                                   .pixmap(QSize(16, 16), devicePixelRatioF())
                             : QPixmap());
}

void DeviceCardProfileCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyIcons();
    }
}

// Create New is tested first because its profile is null, which the second branch would ignore. A
// row with neither a profile nor the Create New flag does nothing.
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

// Renaming and deleting need an entry to act on, so the Create New row reports neither, even if
// its buttons were made visible.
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
