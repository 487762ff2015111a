#include "Features/MainUI/Controllers/DevicesViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/TapShieldView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/MainUI/Controllers/MainConnectListener.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Ports/RunLoop.h"
#include "Utils/Uuid.h"

namespace quorvel {

DevicesViewController::DevicesViewController(QWidget* parent)
    : BaseViewController(parent),
      viewModel_(mainUIServices().profiles),
      callbackTag_(makeUuidString()) {
    setObjectName(QStringLiteral("DevicesViewController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 0, 48, 40);
    layout->setSpacing(0);
    layout->addStretch(1);
    stackView_ = new QWidget(this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackLayout_ = new QHBoxLayout(stackView_);
    stackLayout_->setContentsMargins(0, 0, 0, 0);
    stackLayout_->setSpacing(36);
    layout->addWidget(stackView_, 0, Qt::AlignHCenter);
    layout->addSpacing(28);
    tipsLabel_ = new QLabel(L("device_list_tips", "Click a device to open its settings."), this);
    tipsLabel_->setObjectName(QStringLiteral("tipsLabel"));
    tipsLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(tipsLabel_);
    layout->addStretch(1);

    shieldView_ = new TapShieldView(this);
    QPointer<DevicesViewController> guard(this);
    shieldView_->handleShieldedTap = [guard] {
        if (guard != nullptr) {
            guard->handleShieldedTap();
        }
    };

    connectListener_ = std::make_shared<MainConnectListener<DevicesViewController>>(this);
    HeadsetDevices& devices = *mainUIServices().devices;
    for (const HeadsetSubtype line : mainWindowHeadsetLines()) {
        devices.addConnectListener(line, callbackTag_, connectListener_);
    }
    reloadDevices(mainWindowDevices(devices));
}

DevicesViewController::~DevicesViewController() {
    for (const HeadsetSubtype line : mainWindowHeadsetLines()) {
        mainUIServices().devices->removeConnectListener(line, callbackTag_);
    }
}

void DevicesViewController::prepareCardPictures(qreal devicePixelRatio) {
    for (const HeadsetSubtype line : mainWindowHeadsetLines()) {
        DeviceCardView::prepareDeviceImage(
            DeviceCardViewModel::defaultImage(DeviceType::headset(line)), devicePixelRatio);
    }
}

DeviceCardView* DevicesViewController::makeCard(
    const std::shared_ptr<DeviceCardViewModel>& cardModel) {
    auto* card = new DeviceCardView(stackView_);
    card->setDelegate(this, this);
    card->setModel(cardModel);
    card->setDeviceName(cardModel->deviceName());
    const auto& customImage = cardModel->device()->customImage();
    card->setDeviceImage(customImage ? *customImage
                                     : DeviceCardViewModel::defaultImage(cardModel->deviceType()));
    return card;
}

void DevicesViewController::reloadDevices(const std::vector<DeviceMetadataPtr>& devices,
                                          QWidget* focusWhenNone) {
    viewModel_.reloadDevices(devices);
    const std::vector<DeviceCardView*> oldCards = cardViews();
    std::vector<DeviceCardView*> cards;
    std::vector<DeviceCardView*> made;
    for (const auto& cardModel : viewModel_.cardViewModels()) {
        // The card of a device listed already is left as the user has it: a headset that comes
        // or goes changes nothing on the others.
        const auto kept = std::find_if(
            oldCards.begin(), oldCards.end(),
            [&cardModel](const DeviceCardView* old) { return old->model() == cardModel; });
        if (kept != oldCards.end()) {
            cards.push_back(*kept);
        } else {
            made.push_back(makeCard(cardModel));
            cards.push_back(made.back());
        }
    }
    for (DeviceCardView* old : oldCards) {
        stackLayout_->removeWidget(old);
    }
    for (DeviceCardView* card : cards) {
        stackLayout_->addWidget(card);
        // Shown now rather than on the layout's next turn: a screen that closes on the same
        // change (its device went), and the focus on an old card, find the card made anew.
        card->show();
    }
    for (DeviceCardView* card : made) {
        // Its labels are set once, here (its profile rows wait for its list to open).
        card->refreshUI();
        card->reloadProfiles();
    }
    // A card made after the others is reached by Tab where it shows among them.
    chainTabOrder(std::vector<QWidget*>(cards.begin(), cards.end()));
    // Before the old cards hide: Qt would pass the focus on from a hiding control as Tab does,
    // through the other old cards, round to the menu button.
    keepTheFocus(oldCards, cards, focusWhenNone);
    for (DeviceCardView* old : oldCards) {
        if (std::find(cards.begin(), cards.end(), old) == cards.end()) {
            old->hide();
            old->deleteLater();
        }
    }
    tipsLabel_->hide();
    // A card kept with its list open or a name being typed keeps the shield that ends them.
    const auto inUse = std::find_if(cards.begin(), cards.end(), [](const DeviceCardView* card) {
        return card->model() &&
               (card->model()->showProfiles || card->model()->isCreateNewProfileMode);
    });
    shieldView_->setEnableShield(inUse != cards.end());
    shieldView_->setExcludedView(inUse != cards.end() ? *inUse : nullptr);
    emit devicesReloaded();
}

void DevicesViewController::keepTheFocus(const std::vector<DeviceCardView*>& oldCards,
                                         const std::vector<DeviceCardView*>& cards,
                                         QWidget* focusWhenNone) const {
    QWidget* host = window();
    // The place kept while its card was away comes first: the focus waits elsewhere only because
    // it was away, and the user has not moved on since.
    if (giveKeptFocusBack(host)) {
        return;
    }
    QWidget* focus = host->focusWidget();
    const auto left =
        std::find_if(oldCards.begin(), oldCards.end(), [focus](const DeviceCardView* old) {
            return focus != nullptr && old->isAncestorOf(focus);
        });
    // On a card that stays, the focus stays with it.
    if (left == oldCards.end() || std::find(cards.begin(), cards.end(), *left) != cards.end()) {
        return;
    }
    const QString identity = (*left)->focusPlaceOf(focus);
    if (!identity.isEmpty()) {
        for (DeviceCardView* card : cards) {
            if (QWidget* standIn = controlWithFocusIdentity(card, identity, nullptr)) {
                handFocusOver(*left, standIn);
                return;
            }
        }
        // Its device went: the place is kept until it is back, unless one is kept already, whose
        // focus was put here only while it waits.
        if (keptFocusPlace(host).isEmpty()) {
            keepFocusPlace(host, identity);
        }
    }
    QWidget* next = controlAfter(*left, oldCards, cards);
    handFocusOver(*left, next != nullptr ? next : focusWhenNone);
}

QWidget* DevicesViewController::controlAfter(const DeviceCardView* left,
                                             const std::vector<DeviceCardView*>& oldCards,
                                             const std::vector<DeviceCardView*>& cards) {
    const auto newCardOf = [&cards](const DeviceCardView* old) -> DeviceCardView* {
        const auto found = std::find_if(cards.begin(), cards.end(), [old](const auto* card) {
            return card->model() && old->model() &&
                   card->model()->deviceType() == old->model()->deviceType();
        });
        return found != cards.end() ? *found : nullptr;
    };
    // The card of the same device (the control went with the card's state: its open list), else
    // the next card still listed, as Tab would go on; else round to the list's first.
    auto from = std::find(oldCards.begin(), oldCards.end(), left);
    for (; from != oldCards.end(); ++from) {
        if (DeviceCardView* card = newCardOf(*from)) {
            if (QWidget* first = firstControlWithin(card)) {
                return first;
            }
        }
    }
    for (DeviceCardView* card : cards) {
        if (QWidget* first = firstControlWithin(card)) {
            return first;
        }
    }
    return nullptr;
}

std::vector<DeviceCardView*> DevicesViewController::cardViews() const {
    std::vector<DeviceCardView*> cards;
    for (int index = 0; index < stackLayout_->count(); ++index) {
        if (auto* card = qobject_cast<DeviceCardView*>(stackLayout_->itemAt(index)->widget())) {
            cards.push_back(card);
        }
    }
    return cards;
}

void DevicesViewController::refreshCards() const {
    for (DeviceCardView* card : cardViews()) {
        card->refreshUI();
        card->reloadProfiles();
    }
}

bool DevicesViewController::dismissPresented(HeadsetSubtype line) {
    std::vector<BaseViewController*> chain = presentedChain();
    if (chain.empty()) {
        return false;
    }
    const auto opened = std::find_if(
        cardScreens_.begin(), cardScreens_.end(),
        [first = chain.front()](const CardScreen& made) { return made.screen == first; });
    if (opened != cardScreens_.end() && !(opened->device == DeviceType::headset(line))) {
        return false;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->dismiss(false);
    }
    return true;
}

void DevicesViewController::cardViewShowProfiles(DeviceCardView* card, bool show) {
    shieldView_->setEnableShield(show || (card->model() && card->model()->isCreateNewProfileMode));
    shieldView_->setExcludedView(card);
    tipsLabel_->hide();
}

void DevicesViewController::cardViewIsEditing(DeviceCardView* card, bool editing) {
    shieldView_->setEnableShield(editing || (card->model() && card->model()->showProfiles));
    shieldView_->setExcludedView(card);
}

void DevicesViewController::cardViewDidPresent(DeviceCardView* card, BaseViewController* screen) {
    if (!card->model()) {
        return;
    }
    std::erase_if(cardScreens_, [](const CardScreen& made) { return made.screen == nullptr; });
    cardScreens_.push_back({screen, card->model()->deviceType()});
}

void DevicesViewController::cardViewWillChange(DeviceCardView* card,
                                               const DeviceProfileEntry& entry, bool isCreateNew) {
    if (!card->model()) {
        return;
    }
    viewModel_.profileWillChange(*card->model(), entry, isCreateNew);
    refreshCards();
}

bool DevicesViewController::closeOverlay() {
    for (DeviceCardView* card : cardViews()) {
        const auto& model = card->model();
        if (!model || (!model->showProfiles && !model->isCreateNewProfileMode)) {
            continue;
        }
        if (model->isCreateNewProfileMode) {
            card->leaveNameEntry();
        } else {
            card->setShowProfiles(false);
        }
        card->currentProfileBtn()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return BaseViewController::closeOverlay();
}

bool DevicesViewController::focusNextPrevChild(bool next) {
    if (topPresentedViewController() == this && shieldView_->enableShield() &&
        shieldView_->excludedView() != nullptr) {
        return moveFocusWithin(shieldView_->excludedView(), next);
    }
    return BaseViewController::focusNextPrevChild(next);
}

void DevicesViewController::handleShieldedTap() const {
    for (DeviceCardView* card : cardViews()) {
        if (!card->model() || !card->model()->isCreateNewProfileMode) {
            continue;
        }
        if (!card->createProfileTextField()->text().trimmed().isEmpty()) {
            card->createNewProfile(card->createProfileTextField()->text());
        } else {
            card->leaveNameEntry();
        }
    }
}

void DevicesViewController::deviceConnectStatusChanged(HeadsetSubtype line,
                                                       DeviceConnectStatus status) {
    if (status != DeviceConnectStatus::connected) {
        return;
    }
    // The main window reloads the list on the same change, in a task of its own whose order
    // against this one is not known; one more turn of the loop lets that reload come first, so
    // the card of a headset that just appeared is there to give its profile.
    QPointer<DevicesViewController> guard(this);
    mainRunLoop().post([guard, line] {
        if (guard != nullptr) {
            guard->viewModel_.headsetConnected(line);
        }
    });
}

}  // namespace quorvel
