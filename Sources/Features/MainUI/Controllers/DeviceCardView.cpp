/*
 * Draws one device's card and runs its profile list, the entry of a new profile's name and the way
 * into the device's screen. The state lives in the model: showProfiles and isCreateNewProfileMode
 * decide what refreshUI shows, and the delegate is told as they change. Rows are replaced rather
 * than updated: makeProfileRows builds new cells, whose clicks come back through handleRowAction.
 * Reloading a closed list just drops its rows and sets rowsOutOfDate_, and setShowProfiles builds
 * them on opening. setModel has to come first, since without a model the card's actions do
 * nothing.
 */
#include "Features/MainUI/Controllers/DeviceCardView.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Common/Base/BaseViewController.h"
#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Common/UIKit/TextLengthCounter.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/MainUI/Services/HeadsetDevices.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Features/Manager/Profiles/Profile.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr int kCardHeight = 560;
// Must equal the fixed height DeviceCardProfileCell gives itself, because layoutProfilesView works
// out the list's height from the number of rows alone.
constexpr int kRowHeight = 40;
constexpr int kImageSide = 248;
// Shared by the field for a new name and the rename dialog, so both accept names of the same
// length.
constexpr int kNameMaxLength = 40;
// Between the current-profile button and the list, and between the list and the card's edge.
constexpr int kProfileListGap = 8;
constexpr int kListBottomMargin = 12;
// The list's inner margins and its border.
constexpr int kListChrome = 6 + 6 + 2;

// The return after the switch covers a value outside the three kinds and gives it the headset's
// width.
int cardWidth(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::headset:
            return 332;
        case DeviceKind::keyboard:
            return 697;
        case DeviceKind::mouse:
            return 251;
    }
    return 332;
}

// Why a name was refused, in the words every refusal uses: a short title, and a message where
// there is more to say.
struct Refusal {
    QString title;
    QString message;
};

// The value none yields two empty texts. Callers ask for a refusal after the model has refused a
// name, so the message box has something to say.
Refusal refusal(ProfileNameProblem problem) {
    switch (problem) {
        case ProfileNameProblem::empty:
            return {L("alert_profile_name_empty", "Please enter a name for the Profile."), {}};
        case ProfileNameProblem::preset:
            return {L("alert_profile_name_reserved",
                      "This name belongs to a preset profile. Please choose another name."),
                    {}};
        case ProfileNameProblem::taken:
            return {L("alert_profile_name_exists", "This profile name already exists."), {}};
        case ProfileNameProblem::noRoom:
            return {L("alert_profile_no_room_title", "Profile not saved"),
                    L("alert_profile_no_room",
                      "There is no room left in the settings. Please delete profiles you no "
                      "longer need.")};
        case ProfileNameProblem::none:
            break;
    }
    return {};
}

// The handler is passed on to the alert; rename uses it to bring its dialog back. The alert is
// returned so that the caller can report it through didPresent.
AlertController* showRefusal(ProfileNameProblem problem, BaseViewController* presenter,
                             std::function<void()> handler = {}) {
    const Refusal why = refusal(problem);
    return showOKAlert(why.title, why.message, presenter, std::move(handler));
}

}  // namespace

AlertController* showCurrentProfileCannotBeDeleted(BaseViewController* presenter) {
    return showOKAlert(
        L("alert_profile_cannot_be_deleted", "The current Profile cannot be deleted."), presenter);
}

// Builds the whole widget tree once. There is no model yet, so the device's name, picture, width
// and profiles come later through the setters, and refreshUI decides which parts of the profile
// button show.
DeviceCardView::DeviceCardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviceCardView"));
    setFixedHeight(kCardHeight);

    // No drop shadow: the card fills its own rect, which would cut a shadow down to grey patches
    // outside the rounded corners (and render the whole card off screen on every paint).
    contentView_ = new QFrame(this);
    contentView_->setObjectName(QStringLiteral("contentView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(contentView_);

    auto* layout = new QVBoxLayout(contentView_);
    layout->setContentsMargins(24, 28, 24, 28);
    layout->setSpacing(0);

    deviceNameLabel_ = new QLabel(contentView_);
    deviceNameLabel_->setObjectName(QStringLiteral("deviceNameLabel"));
    deviceNameLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(deviceNameLabel_);
    layout->addSpacing(16);

    currentProfileBtn_ = new QPushButton(contentView_);
    currentProfileBtn_->setObjectName(QStringLiteral("currentProfileBtn"));
    currentProfileBtn_->setCursor(Qt::PointingHandCursor);
    currentProfileBtn_->setFixedHeight(44);
    // The button's layout holds both the current name and the entry field. refreshUI hides one of
    // them, so the other gets the width.
    auto* pill = new QHBoxLayout(currentProfileBtn_);
    pill->setContentsMargins(16, 0, 12, 0);
    pill->setSpacing(8);
    currentProfilePrefixLabel_ =
        new QLabel(L("device_card_profile_prefix", "Profile"), currentProfileBtn_);
    currentProfilePrefixLabel_->setObjectName(QStringLiteral("currentProfilePrefixLabel"));
    currentProfilePrefixLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pill->addWidget(currentProfilePrefixLabel_);
    currentProfileNameLabel_ = new ElidedLabel(currentProfileBtn_);
    currentProfileNameLabel_->setObjectName(QStringLiteral("currentProfileNameLabel"));
    currentProfileNameLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pill->addWidget(currentProfileNameLabel_, 1);

    // The box groups the field with its underline. refreshUI hides it through the field's
    // parentWidget, so the field must stay a direct child of this box.
    auto* fieldBox = new QWidget(currentProfileBtn_);
    auto* fieldLayout = new QVBoxLayout(fieldBox);
    fieldLayout->setContentsMargins(0, 8, 0, 6);
    fieldLayout->setSpacing(2);
    createProfileTextField_ = new QLineEdit(fieldBox);
    createProfileTextField_->setObjectName(QStringLiteral("createProfileTextField"));
    createProfileTextField_->setPlaceholderText(
        L("device_card_create_profile_placeholder", "New profile name"));
    createProfileTextField_->setMaxLength(kNameMaxLength);
    // Return, and the focus coming and going, are handled in eventFilter.
    createProfileTextField_->installEventFilter(this);
    fieldLayout->addWidget(createProfileTextField_);
    textFieldUnderline_ = new QWidget(fieldBox);
    textFieldUnderline_->setObjectName(QStringLiteral("textFieldUnderline"));
    textFieldUnderline_->setAttribute(Qt::WA_StyledBackground, true);
    textFieldUnderline_->setFixedHeight(2);
    fieldLayout->addWidget(textFieldUnderline_);
    pill->addWidget(fieldBox, 1);
    nameLengthLabel_ = new QLabel(currentProfileBtn_);
    nameLengthLabel_->setObjectName(QStringLiteral("nameLengthLabel"));
    nameLengthLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    attachLengthCounter(createProfileTextField_, nameLengthLabel_);
    pill->addWidget(nameLengthLabel_);

    profileLoadingView_ = new QWidget(currentProfileBtn_);
    profileLoadingView_->setObjectName(QStringLiteral("profileLoadingView"));
    profileLoadingView_->setFixedSize(16, 16);
    profileLoadingView_->hide();
    pill->addWidget(profileLoadingView_);
    chevron_ = new QLabel(currentProfileBtn_);
    chevron_->setObjectName(QStringLiteral("profileChevron"));
    chevron_->setAttribute(Qt::WA_TransparentForMouseEvents);
    chevron_->setFixedSize(16, 16);
    pill->addWidget(chevron_);
    layout->addWidget(currentProfileBtn_);
    connect(currentProfileBtn_, &QPushButton::clicked, this, [this] { toggleProfiles(); });

    layout->addStretch(1);
    deviceView_ = new QWidget(contentView_);
    deviceView_->setObjectName(QStringLiteral("deviceView"));
    auto* deviceLayout = new QHBoxLayout(deviceView_);
    deviceLayout->setContentsMargins(0, 0, 0, 0);
    deviceImageView_ = new QLabel(deviceView_);
    deviceImageView_->setObjectName(QStringLiteral("deviceImageView"));
    deviceImageView_->setAlignment(Qt::AlignCenter);
    deviceImageView_->setFixedSize(kImageSide, kImageSide);
    deviceImageView_->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and opened with Return or Space, like a button.
    deviceImageView_->setFocusPolicy(Qt::TabFocus);
    // A label has no clicked signal, so eventFilter turns mouse releases and key presses on the
    // picture into onTapImageView.
    deviceImageView_->installEventFilter(this);
    deviceLayout->addWidget(deviceImageView_, 0, Qt::AlignCenter);
    layout->addWidget(deviceView_);
    layout->addStretch(1);

    // Deliberately not added to the card's layout: the list floats over the picture, and
    // layoutProfilesView sets its geometry by hand.
    profilesView_ = new QFrame(contentView_);
    profilesView_->setObjectName(QStringLiteral("profilesView"));
    auto* listShadow = new QGraphicsDropShadowEffect(profilesView_);
    listShadow->setBlurRadius(24);
    listShadow->setOffset(0, 8);
    listShadow->setColor(QColor(0, 0, 0, 45));
    profilesView_->setGraphicsEffect(listShadow);
    auto* listLayout = new QVBoxLayout(profilesView_);
    listLayout->setContentsMargins(0, 6, 0, 6);
    listLayout->setSpacing(0);
    profilesScroll_ = new QScrollArea(profilesView_);
    profilesScroll_->setObjectName(QStringLiteral("profilesScroll"));
    profilesScroll_->setWidgetResizable(true);
    profilesScroll_->setFrameShape(QFrame::NoFrame);
    makeViewportTransparent(profilesScroll_);
    profilesScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from row to row; the list itself is no stop of its own.
    profilesScroll_->setFocusPolicy(Qt::NoFocus);
    // Made without a parent because setWidget below takes ownership of it.
    profilesStackView_ = new QWidget;
    profilesStackView_->setObjectName(QStringLiteral("profilesStackView"));
    profilesLayout_ = new QVBoxLayout(profilesStackView_);
    profilesLayout_->setContentsMargins(6, 0, 6, 0);
    profilesLayout_->setSpacing(0);
    profilesScroll_->setWidget(profilesStackView_);
    listLayout->addWidget(profilesScroll_, 1);
    // Create New stays at the foot of the list however many profiles scroll above it.
    createNewFooter_ = new QWidget(profilesView_);
    createNewFooter_->setObjectName(QStringLiteral("createNewFooter"));
    footerLayout_ = new QVBoxLayout(createNewFooter_);
    // The side margins match those of the scrolled rows, so Create New lines up with the profiles
    // above it.
    footerLayout_->setContentsMargins(6, 0, 6, 0);
    listLayout->addWidget(createNewFooter_);
    profilesView_->hide();
    // The list shows the row that has the focus, however it came there: by Tab, or from the row
    // made anew in its place.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        // Create New sits in the footer outside the scrolled widget, so focus on it needs no
        // scrolling and stops here.
        if (now == nullptr || !profilesStackView_->isAncestorOf(now)) {
            return;
        }
        QWidget* row = now;
        // Climbs from the focused button to the row that holds it. The loop must end, because the
        // check above has shown the stack view to be among the button's ancestors.
        while (row->parentWidget() != profilesStackView_) {
            row = row->parentWidget();
        }
        // Once the rows made anew are laid out.
        QMetaObject::invokeMethod(
            this,
            [this, focused = QPointer<QWidget>(now), row = QPointer<QWidget>(row)] {
                // By the time the queued call runs, the focus may have moved on or the row may be
                // gone, so both are checked again.
                if (focused != nullptr && focused->hasFocus() && row != nullptr) {
                    profilesScroll_->ensureWidgetVisible(row, 0, 0);
                }
            },
            Qt::QueuedConnection);
    });

    applyTheme();
}

// The delegate is handed out only while lifetime is not null, so one set without a lifetime object
// gets no calls.
void DeviceCardView::setDelegate(DeviceCardViewDelegate* delegate, QObject* lifetime) {
    delegate_ = delegate;
    delegateLifetime_ = lifetime;
}

// Notifications in this class go through here rather than through delegate_, so each caller has to
// expect null.
DeviceCardViewDelegate* DeviceCardView::delegate() const {
    return delegateLifetime_ != nullptr ? delegate_ : nullptr;
}

// Sets just the width and the focus identities; the caller still sets the name and picture and
// reloads the profiles. A null model leaves the last width in place.
void DeviceCardView::setModel(std::shared_ptr<DeviceCardViewModel> model) {
    model_ = std::move(model);
    if (model_) {
        setFixedWidth(cardWidth(model_->deviceType().kind()));
        // A device that goes and comes back gets a card made anew; the picture, which opens the
        // device's screen, and the current-profile button are known again by the device they
        // stand for.
        const QString device = QString::fromStdString(model_->deviceType().description());
        setFocusIdentity(deviceImageView_, QStringLiteral("deviceCard ") + device);
        setFocusIdentity(currentProfileBtn_, QStringLiteral("deviceCardProfile ") + device);
    }
    // sizeHint depends on the model's kind, so the surrounding layout has to ask for it again.
    updateGeometry();
}

// A card without a model asks for a headset's size, 332 by 560.
QSize DeviceCardView::sizeHint() const {
    const DeviceKind kind = model_ ? model_->deviceType().kind() : DeviceKind::headset;
    return {cardWidth(kind), kCardHeight};
}

void DeviceCardView::setDeviceName(const QString& name) {
    deviceNameLabel_->setText(name);
    // The picture works as a button but has no text, so screen readers get the device's name for
    // it.
    deviceImageView_->setAccessibleName(name);
}

// Asks for the same 248-pixel square that setDeviceImage shows, so the size has to stay the same
// in both.
void DeviceCardView::prepareDeviceImage(const std::string& imageName, qreal devicePixelRatio) {
    prepareImageNamed(imageName, QSize(kImageSide, kImageSide), devicePixelRatio);
}

void DeviceCardView::setDeviceImage(const std::string& imageName) {
    imageName_ = imageName;
    deviceImageView_->setPixmap(
        pixmapNamed(imageName, QSize(kImageSide, kImageSide), devicePixelRatioF()));
}

// Looked up at each call from the card's place among the widgets, and may be null, for which
// callers check.
BaseViewController* DeviceCardView::presenter() const {
    return parentViewController(this);
}

// Call this after present, since it tells the delegate just of a screen that has a presenter. A
// null screen is accepted and ignored.
void DeviceCardView::didPresent(BaseViewController* screen) {
    DeviceCardViewDelegate* listener = delegate();
    // A refused screen has no presenter, and goes on the next turn of the loop.
    if (listener != nullptr && screen != nullptr && screen->presentingViewController() != nullptr) {
        listener->cardViewDidPresent(this, screen);
    }
}

// Controls in the list and the name field answer with the identity of the current-profile button.
// A card made anew starts with its list hidden, so that button is the nearest place the focus can
// return to.
QString DeviceCardView::focusPlaceOf(const QWidget* control) const {
    if (control != nullptr &&
        (profilesView_->isAncestorOf(control) || control == createProfileTextField_)) {
        return focusIdentity(currentProfileBtn_);
    }
    return focusIdentity(control);
}

// The order matters when opening: the rows are made first, because the list's height comes from
// their number, then the list is placed and raised above the picture, and then it is shown.
// refreshUI comes last to turn the chevron and change the highlight to match showProfiles.
void DeviceCardView::setShowProfiles(bool show) {
    if (!model_) {
        return;
    }
    model_->showProfiles = show;
    if (show) {
        if (rowsOutOfDate_) {
            makeProfileRows();
        }
        // Done even when the rows were kept, since the button the list hangs from may have moved
        // since they were made.
        layoutProfilesView();
        profilesView_->raise();
    }
    profilesView_->setVisible(show);
    if (DeviceCardViewDelegate* listener = delegate()) {
        listener->cardViewShowProfiles(this, show);
    }
    refreshUI();
}

// On opening, reloadProfiles runs while showProfiles is still false, so it only drops the rows and
// marks them out of date; setShowProfiles then builds them once. Calling the two the other way
// round would build the rows twice.
void DeviceCardView::toggleProfiles() {
    if (!model_) {
        return;
    }
    const bool open = !model_->showProfiles;
    // The list is read anew each time it opens; a closing list keeps its rows until then.
    if (open) {
        reloadProfiles();
    }
    setShowProfiles(open);
    // Pressing the button during name entry gives the entry up, and leaveNameEntry closes the list
    // whichever way the toggle has just gone.
    if (model_->isCreateNewProfileMode) {
        leaveNameEntry();
    }
}

// Ends name entry without creating a profile, closes the list and tells the delegate that editing
// is over.
void DeviceCardView::leaveNameEntry() {
    if (!model_) {
        return;
    }
    setShowProfiles(false);
    model_->isCreateNewProfileMode = false;
    // Losing the focus makes eventFilter write the trimmed text back into the field, so the field
    // is cleared after this and not before.
    createProfileTextField_->clearFocus();
    // A name left without creating anything is dropped: the next Create New starts empty.
    createProfileTextField_->clear();
    if (DeviceCardViewDelegate* listener = delegate()) {
        listener->cardViewIsEditing(this, false);
    }
    // setShowProfiles refreshed the card while name entry was still on, so it is this second
    // refresh that brings the name label back in place of the field.
    refreshUI();
}

// Brings the visible parts into line with the model and changes no model state, so it can be
// called after any change. It does not touch the rows; those belong to reloadProfiles.
void DeviceCardView::refreshUI() {
    profileLoadingView_->hide();
    if (!model_) {
        return;
    }
    // A device without a current profile shows no name rather than a stale one.
    const std::optional<CardProfile> current = model_->currentProfile();
    currentProfileNameLabel_->setFullText(current ? model_->displayName(*current) : QString());
    // The looks go before the label shows: showing polishes it, and a new look polishes it again.
    const bool highlighted = model_->showProfiles && !model_->isCreateNewProfileMode;
    setStyleProperty(currentProfileNameLabel_, "highlighted", highlighted);
    setStyleProperty(currentProfilePrefixLabel_, "highlighted", highlighted);
    currentProfileNameLabel_->setHidden(model_->isCreateNewProfileMode);
    createProfileTextField_->parentWidget()->setHidden(!model_->isCreateNewProfileMode);
    createProfileTextField_->setHidden(!model_->isCreateNewProfileMode);
    nameLengthLabel_->setHidden(!model_->isCreateNewProfileMode);
    // isHidden reads the flag set on the field just above, so this line has to follow it.
    textFieldUnderline_->setHidden(createProfileTextField_->isHidden());
    // The chevron points up or down with showProfiles, so it is made again here and not just on a
    // palette change.
    applyTheme();
}

void DeviceCardView::reloadProfiles() {
    if (!model_) {
        return;
    }
    // A closed list's rows are made as it opens: every card shows its list closed in the first
    // frame, and every profile change reloads each card's list, open or not.
    if (model_->showProfiles) {
        makeProfileRows();
    } else {
        // Dropping the rows now keeps outdated entries from staying behind in the closed list.
        dropProfileRows(profileCells());
        rowsOutOfDate_ = true;
    }
}

// Takes the rows out of the card at once and deletes them on a later turn of the event loop. It
// works for rows of the list and of the footer, as the layout is found through each row's parent,
// and a row already taken out of its layout may be passed too.
void DeviceCardView::dropProfileRows(const std::vector<DeviceCardProfileCell*>& rows) {
    // A row may be in the middle of delivering its own click: it goes later.
    for (DeviceCardProfileCell* old : rows) {
        old->parentWidget()->layout()->removeWidget(old);
        old->hide();
        // Without a parent the row no longer counts as part of the list, so searches through the
        // list's children do not find it while it waits to be deleted.
        old->setParent(nullptr);
        old->deleteLater();
    }
}

// Builds the complete set of new rows beside the old ones, moves the focus across, and only then
// drops the old set. Both callers have checked model_, which is used here without a test.
void DeviceCardView::makeProfileRows() {
    rowsOutOfDate_ = false;
    std::vector<DeviceCardProfileCell*> rows;
    for (const DeviceProfileEntry& entry : model_->profiles()) {
        auto* row = new DeviceCardProfileCell(profilesStackView_);
        row->profile = entry;
        row->title = model_->displayName(entry->profile);
        const bool custom = model_->isCustom(entry->profile);
        // Presets get neither button. A custom profile can be renamed, and can be deleted too
        // unless it is the current one: a current custom row shows Rename alone.
        row->showEditBtn = !entry->isCreateNew && custom;
        row->showDelBtn = !entry->isCreateNew && !entry->isCurrent && custom;
        row->refreshUI();
        setRowFocusIdentity(row, QString::fromStdString(entry->profile.id));
        rows.push_back(row);
    }
    auto* createRow = DeviceCardProfileCell::createNewCell(createNewFooter_);
    // A new profile is a copy of the current one: without one there is nothing to copy.
    createRow->profileBtn()->setEnabled(model_->currentEntry() != nullptr);
    setRowFocusIdentity(createRow, QStringLiteral("new"));
    rows.push_back(createRow);

    // A row waiting to be deleted is no longer a child of the card and could outlive it, so its
    // handler holds a guarded pointer.
    QPointer<DeviceCardView> guard(this);
    for (DeviceCardProfileCell* row : rows) {
        row->actionHandler = [guard](DeviceCardProfileCell*,
                                     const DeviceCardProfileCell::Action& action) {
            if (guard != nullptr) {
                guard->handleRowAction(action);
            }
        };
    }
    // The old rows leave the list's layout at once, but show until the new ones do.
    const std::vector<DeviceCardProfileCell*> oldRows = profileCells();
    for (DeviceCardProfileCell* old : oldRows) {
        old->parentWidget()->layout()->removeWidget(old);
    }
    // Create New goes into the footer's layout and the profiles into the scrolled one.
    for (DeviceCardProfileCell* row : rows) {
        (row == createRow ? footerLayout_ : profilesLayout_)->addWidget(row);
        row->show();
    }
    // The user's place in the list goes over to the row made anew for the same profile (a
    // profile renamed, another one made current), rather than on as Tab would go.
    QWidget* focus = QApplication::focusWidget();
    for (DeviceCardProfileCell* old : oldRows) {
        // The old and new rows of a profile carry the same identity and both are still in the list
        // here, so the old row is passed along to tell them apart.
        if (focus != nullptr && old->isAncestorOf(focus)) {
            handFocusOver(old, controlWithFocusIdentity(profilesView_, focusIdentity(focus), old));
        }
    }
    // Must follow the handover: hiding a row that holds the focus makes Qt move the focus to the
    // next control in Tab order.
    dropProfileRows(oldRows);
    // Tab goes from the current-profile button down the list, then to the picture.
    QWidget* previous = createProfileTextField_;
    for (DeviceCardProfileCell* row : rows) {
        for (QWidget* control :
             {static_cast<QWidget*>(row->profileBtn()), static_cast<QWidget*>(row->editBtn()),
              static_cast<QWidget*>(row->delBtn())}) {
            // Each control is linked to the one before it. With one profile and Create New the
            // chain is field, profile name, its Rename, its Delete, then the same three of Create
            // New, and last the picture; Tab passes over the hidden ones.
            setTabOrder(previous, control);
            previous = control;
        }
    }
    setTabOrder(previous, deviceImageView_);
    layoutProfilesView();
}

// Gives the row's three buttons one shared identity made of the device and the profile's id, or
// the word new for the Create New row. The device is part of it so that rows for the same id on
// two cards stay distinct.
void DeviceCardView::setRowFocusIdentity(DeviceCardProfileCell* row, const QString& profile) const {
    // Whichever of its buttons had the focus, the row made anew gives it to its entry.
    const QString identity =
        QStringLiteral("profileRow %1 %2")
            .arg(QString::fromStdString(model_->deviceType().description()), profile);
    for (QWidget* control :
         {static_cast<QWidget*>(row->profileBtn()), static_cast<QWidget*>(row->editBtn()),
          static_cast<QWidget*>(row->delBtn())}) {
        setFocusIdentity(control, identity);
    }
}

// Reads the rows from the two layouts, the list first and Create New last. Rows already taken out
// of their layout are not returned, even if they have not been deleted yet.
std::vector<DeviceCardProfileCell*> DeviceCardView::profileCells() const {
    std::vector<DeviceCardProfileCell*> cells;
    for (QLayout* layout :
         {static_cast<QLayout*>(profilesLayout_), static_cast<QLayout*>(footerLayout_)}) {
        for (int index = 0; index < layout->count(); ++index) {
            if (auto* cell =
                    qobject_cast<DeviceCardProfileCell*>(layout->itemAt(index)->widget())) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// With the button's top at 70, its bottom edge is at 114 and the list starts at 122, leaving 560 -
// 12 - 122 = 426 pixels. Six rows want 6 * 40 + 14 = 254 and get it; twelve want 494, are held to
// 426, and the profiles scroll. The height does not go below one row, 54 pixels.
void DeviceCardView::layoutProfilesView() {
    // The list takes the height its rows need, up to the card's free height below the
    // current-profile button; only then do the profiles scroll (Create New never does).
    const QRect button = currentProfileBtn_->geometry();
    // QRect::bottom is the last row of pixels inside the rectangle, so one is added to get the
    // edge; the same goes for the content view below.
    const int top = button.bottom() + 1 + kProfileListGap;
    const int freeHeight = contentView_->geometry().bottom() + 1 - kListBottomMargin - top;
    // Counts layout items, which works because the two layouts hold nothing but rows. A spacer
    // added to either would count as a row.
    const int rows = profilesLayout_->count() + footerLayout_->count();
    const int wanted = std::max(1, rows) * kRowHeight + kListChrome;
    profilesView_->setGeometry(button.left(), top, button.width(),
                               std::max(kRowHeight + kListChrome, std::min(wanted, freeHeight)));
}

void DeviceCardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The list is in no layout, so it has to be placed again by hand whenever the card's size
    // changes.
    layoutProfilesView();
}

// Every row click arrives here, and the model is checked once for the methods below. A choice may
// replace the rows, including the clicked one, which stays alive because dropProfileRows defers
// the deletion. The entry is null for createNew, which does not use it.
void DeviceCardView::handleRowAction(const DeviceCardProfileCell::Action& action) {
    if (!model_) {
        return;
    }
    switch (action.kind) {
        case DeviceCardProfileCell::ActionKind::selected:
            selectProfile(action.entry);
            break;
        case DeviceCardProfileCell::ActionKind::edit:
            showRenameAlert(action.entry);
            break;
        case DeviceCardProfileCell::ActionKind::del:
            showDeleteAlert(action.entry);
            break;
        case DeviceCardProfileCell::ActionKind::createNew:
            beginNameEntry();
            break;
    }
}

// Name entry is left first, so a half-typed name is dropped when another profile is chosen.
void DeviceCardView::selectProfile(const DeviceProfileEntry& entry) {
    if (model_->isCreateNewProfileMode) {
        leaveNameEntry();
    }
    // The model is changed before the delegate is told, so a listener that reads the model finds
    // the new choice already made.
    model_->markCurrent(entry);
    if (DeviceCardViewDelegate* listener = delegate()) {
        listener->cardViewWillChange(this, entry, false);
    }
}

// Does nothing without a current profile, the same condition that disables the Create New button.
void DeviceCardView::beginNameEntry() {
    if (model_->currentEntry() == nullptr) {
        return;
    }
    // The mode is set and the card refreshed before the focus moves, because a hidden field cannot
    // take the focus and eventFilter reacts to the focus only in this mode.
    model_->isCreateNewProfileMode = true;
    refreshUI();
    createProfileTextField_->setFocus(Qt::OtherFocusReason);
    if (DeviceCardViewDelegate* listener = delegate()) {
        // eventFilter may already have reported this when the field got the focus, so a listener
        // has to put up with hearing true twice in a row.
        listener->cardViewIsEditing(this, true);
    }
}

// Outside name entry this does nothing, so it may be called at any time. A name of spaces alone
// counts as giving up; otherwise the text goes on as typed, with its outer spaces.
void DeviceCardView::finishNameEntry() {
    if (!model_ || !model_->isCreateNewProfileMode) {
        return;
    }
    const QString text = createProfileTextField_->text();
    if (!text.trimmed().isEmpty()) {
        createNewProfile(text);
    } else {
        leaveNameEntry();
    }
}

void DeviceCardView::finishNameEntryFromKeyboard() {
    finishNameEntry();
    // The keyboard goes on from the current-profile button, which names the new profile now (the
    // list has closed), as after Escape. A refused name keeps the field, and the alert that says
    // why has the focus.
    if (model_ && !model_->isCreateNewProfileMode) {
        currentProfileBtn_->setFocus(Qt::OtherFocusReason);
    }
}

// The model judges the name, and the card follows its answer: leave name entry, refuse with an
// alert, or create the profile.
void DeviceCardView::createNewProfile(const QString& typed) {
    if (!model_) {
        return;
    }
    writeStandardOutputLine("准备创建新Profile, Name: " + typed.toStdString());
    const NewProfileOutcome outcome = model_->newProfile(typed);
    switch (outcome.result) {
        case NewProfileOutcome::Result::leaveNameEntry:
            leaveNameEntry();
            return;
        case NewProfileOutcome::Result::refuse:
            // The card stays in name entry with the typed name; the field has the focus back
            // once the alert is gone.
            didPresent(showRefusal(outcome.problem, presenter()));
            return;
        case NewProfileOutcome::Result::create:
            break;
    }
    setShowProfiles(false);
    createProfileTextField_->clearFocus();
    createProfileTextField_->clear();
    // The copy is read only here, after the two other results have returned, and the entry made
    // from it is what the delegate receives.
    const DeviceProfileEntry entry = model_->appendProfile(*outcome.copy);
    if (DeviceCardViewDelegate* listener = delegate()) {
        // The listener hears that editing is over before it hears of the new profile. The final
        // true marks an entry just created, where selectProfile passes false.
        listener->cardViewIsEditing(this, false);
        listener->cardViewWillChange(this, entry, true);
    }
    refreshUI();
}

// The first call has no typed text, so the field starts with the profile's present name. After a
// refusal, rename calls this again with the rejected text, and the two go round until a name is
// accepted or the user cancels.
void DeviceCardView::showRenameAlert(const DeviceProfileEntry& entry,
                                     const std::optional<QString>& typed) {
    BaseViewController* target = presenter();
    if (target == nullptr || !entry) {
        return;
    }
    auto* alert = new AlertController(
        QString(), L("alert_profile_edit", "Please specify a new name for the Profile."));
    QLineEdit* field = alert->addTextField([&](QLineEdit* edit) {
        edit->setPlaceholderText(L("alert_profile_edit_placeholder", "Enter the new name here."));
        edit->setMaxLength(kNameMaxLength);
        // An empty string that was typed still counts as a value, so the field then comes back
        // empty and not with the old name.
        edit->setText(typed.value_or(model_->displayName(entry->profile)));
    });
    alert->addLengthCounter(field);
    QPointer<DeviceCardView> guard(this);
    QPointer<QLineEdit> fieldGuard(field);
    alert->addAction({L("alert_button_done", "Done"), AlertAction::Style::destructive,
                      [guard, entry, fieldGuard] {
                          if (guard != nullptr) {
                              // The field may be gone by the time this runs; an empty name then
                              // goes to rename, and the model decides about it.
                              guard->rename(entry, fieldGuard ? fieldGuard->text() : QString());
                          }
                      }});
    alert->addAction({L("alert_button_cancel", "Cancel"), AlertAction::Style::cancel, {}});
    target->present(alert, true);
    // Follows present, because didPresent looks for the alert's presenter.
    didPresent(alert);
}

// An unchanged name needs no redrawing and ends quietly. The entry and text are captured by value
// for the refusal's handler, which runs after this method has returned.
void DeviceCardView::rename(const DeviceProfileEntry& entry, const QString& text) {
    if (!model_) {
        return;
    }
    const RenameOutcome outcome = model_->rename(entry, text);
    switch (outcome.result) {
        case RenameOutcome::Result::unchanged:
            return;
        case RenameOutcome::Result::refuse: {
            // A refused name says why, then the dialog comes back with what was typed.
            QPointer<DeviceCardView> guard(this);
            didPresent(showRefusal(outcome.problem, presenter(), [guard, entry, text] {
                if (guard != nullptr) {
                    guard->showRenameAlert(entry, text);
                }
            }));
            return;
        }
        case RenameOutcome::Result::renamed:
            // The renamed profile may be the current one, whose name is on the button, so both the
            // button and the list are brought up to date.
            refreshUI();
            reloadProfiles();
            return;
    }
}

void DeviceCardView::showDeleteAlert(const DeviceProfileEntry& entry) {
    if (!entry) {
        return;
    }
    // The current profile's row shows no Delete button, but the current profile may have changed
    // since the row was made, so the model is asked again.
    if (model_->deletion(entry) == DeleteOutcome::refuseCurrent) {
        didPresent(showCurrentProfileCannotBeDeleted());
        return;
    }
    BaseViewController* target = presenter();
    // If the card has no presenter of its own, the question is shown on the top screen of the key
    // window; if there is none either, nothing is deleted.
    if (target == nullptr) {
        if (BaseViewController* root = keyWindowRootViewController()) {
            target = root->topVisibleViewController();
        }
    }
    if (target == nullptr) {
        return;
    }
    auto* alert = new AlertController(
        L("alert_profile_delete_title", "Delete Profile"),
        L("alert_profile_delete_message",
          "Are you sure you want to delete this Profile? It cannot be restored after being "
          "deleted."));
    alert->addAction({L("alert_button_cancel", "Cancel"), AlertAction::Style::cancel, {}});
    QPointer<DeviceCardView> guard(this);
    alert->addAction({QStringLiteral("Delete"), AlertAction::Style::destructive, [guard, entry] {
                          // The card may have gone, or lost its model, while the question was
                          // open, so both are checked again when the user answers.
                          if (guard == nullptr || !guard->model_) {
                              return;
                          }
                          guard->model_->deleteProfile(entry);
                          guard->refreshUI();
                          guard->reloadProfiles();
                      }});
    target->present(alert, true);
    didPresent(alert);
}

// Opens the device's screen if everything it needs is there. A headset needs a data model, a
// current profile of the route's class and to be online, and a missing one brings up a message.
// Other devices need just the profile, and get an empty data model.
void DeviceCardView::onTapImageView() {
    if (!model_) {
        return;
    }
    // Sent before any of the checks, so it reports the tap itself and not that a screen has
    // opened.
    emit imageViewTapped();
    BaseViewController* target = presenter();
    const DeviceDetailRoute route = deviceDetailRoute(model_->deviceType());
    HeadsetDevices* devices = mainUIServices().devices;
    const auto askToTurnOn = [this, target] {
        didPresent(
            showOKAlert(L("device_card_alert_open_headset", "Please turn on the headset"), target));
    };
    std::shared_ptr<DataModel> dataModel;
    if (route.headsetLine) {
        dataModel = devices->dataModel(*route.headsetLine);
        if (!dataModel) {
            askToTurnOn();
            return;
        }
    }
    const std::optional<CardProfile> current = model_->currentProfile();
    DeviceProfileManager* manager = model_->profileManager();
    // Null if there is no current profile or no manager; the next check treats that like a profile
    // of the wrong class.
    const ProfilePtr profile =
        current && manager != nullptr ? manager->profileObject(*current) : nullptr;
    if (!profile || route.profileClass == nullptr || !route.profileClass->isClassOf(*profile)) {
        // A headset says so; a mouse or keyboard card just stays as it is.
        if (route.headsetLine) {
            askToTurnOn();
        } else {
            logWarning("No current profile of its line to open " +
                       model_->deviceType().description() + " with");
        }
        return;
    }
    if (route.headsetLine && !devices->isOnline(*route.headsetLine)) {
        didPresent(MessageBoxUtils::showOpenHeadsetTips(target));
        return;
    }
    if (!route.headsetLine) {
        dataModel = route.makeEmptyDataModel();
    }
    if (target == nullptr) {
        return;
    }
    auto* screen = ScreenFactory::shared().instantiate<DeviceDetailViewController>(
        route.storyboard, route.identifier);
    if (screen == nullptr) {
        return;
    }
    // The screen gets its device, data and profile before it is presented, so they are in place
    // when it appears.
    screen->device = model_->device();
    screen->data = std::move(dataModel);
    screen->profile = profile;
    target->present(screen, true);
    didPresent(screen);
}

bool DeviceCardView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == deviceImageView_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release outside the picture does not count, so a press can be called off by dragging
        // away, as with a button. The event still goes on to the label.
        if (mouse->button() == Qt::LeftButton && deviceImageView_->rect().contains(mouse->pos())) {
            onTapImageView();
        }
        return false;
    }
    if (watched == deviceImageView_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            onTapImageView();
            // The key is used up here, so Return does not go on to the window and press something
            // else as well.
            return true;
        }
        return false;
    }
    if (watched == createProfileTextField_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishNameEntryFromKeyboard();
                // Taken here: going on to the window, Return would press the button that has
                // the focus now.
                return true;
            }
        } else if (event->type() == QEvent::FocusIn && model_ && model_->isCreateNewProfileMode) {
            // The focus also returns during name entry once a refusal's alert has closed, and the
            // listener is then told that editing goes on.
            if (DeviceCardViewDelegate* listener = delegate()) {
                listener->cardViewIsEditing(this, true);
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Outer spaces go when the field loses the focus: " Night " becomes "Night". The event
            // is still passed on below, so the field handles the loss of focus as usual.
            createProfileTextField_->setText(createProfileTextField_->text().trimmed());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DeviceCardView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The chevron is a tinted picture and would keep the old theme's colour; the rows renew
        // their own icons.
        applyTheme();
    }
}

// Also called by the constructor before there is a model, in which case the chevron points down,
// as for a closed list.
void DeviceCardView::applyTheme() {
    chevron_->setPixmap(
        tintedIconNamed(model_ && model_->showProfiles ? "icon_chevron_up" : "icon_chevron_down",
                        namedColor("c_text_secondary"), QSize(16, 16))
            .pixmap(QSize(16, 16)));
}

}  // namespace quorvel
