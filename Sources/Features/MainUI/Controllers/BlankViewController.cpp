/*
 * Builds the page once in the constructor and afterwards changes just two things: whether the tip
 * panel shows, and the pictures that depend on the theme. The tip button opens the panel; its
 * close button and closeOverlay both close it through onTapTipCloseBtn. applyTheme loads the
 * pictures and measures the tip text, first at the end of construction and again whenever the
 * palette changes. The texts are looked up in the constructor alone, so an existing page keeps the
 * language it was made with.
 */
#include "Features/MainUI/Controllers/BlankViewController.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Features/MainUI/Controllers/AppLinks.h"

namespace quorvel {
namespace {

// These three also give the width the tip text wraps at: 560 - 24 - 16 = 520 pixels. applyTheme
// measures the text with that result, so a margin changed in the layout must be changed here.
constexpr int tipWidth = 560;
constexpr int tipLeftMargin = 24;
constexpr int tipRightMargin = 16;

}  // namespace

BlankViewController::BlankViewController(QWidget* parent) : BaseViewController(parent) {
    setObjectName(QStringLiteral("BlankViewController"));
    auto* layout = new QVBoxLayout(this);
    // The free height is shared by the stretch at the top and the one at the end, and the 120
    // pixels kept at the bottom lift the content above the middle of the page.
    layout->setContentsMargins(0, 0, 0, 120);
    layout->setSpacing(0);
    layout->addStretch(1);

    illustration_ = new QLabel(this);
    illustration_->setObjectName(QStringLiteral("blankIllustration"));
    illustration_->setAlignment(Qt::AlignCenter);
    illustration_->setFixedSize(320, 220);
    layout->addWidget(illustration_, 0, Qt::AlignHCenter);
    layout->addSpacing(28);

    auto* title = new QLabel(L("blank_page_title", "No device connected"), this);
    title->setObjectName(QStringLiteral("blankTitleLabel"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(10);
    auto* body = new QLabel(L("blank_page_message",
                              "Plug your headset's USB dongle into this computer and turn the "
                              "headset on. It appears here as soon as it is found."),
                            this);
    body->setObjectName(QStringLiteral("blankMessageLabel"));
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    body->setFixedWidth(540);
    // Room for three lines: some languages need them.
    body->setMinimumHeight(70);
    // Top alignment keeps a short message right under the title; what it leaves of the 70 pixels
    // stays below it.
    body->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(body, 0, Qt::AlignHCenter);
    layout->addSpacing(28);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    tipBtn_ = new QPushButton(L("blank_page_tip_button", "Can't find your device?"), this);
    tipBtn_->setObjectName(QStringLiteral("tipBtn"));
    tipBtn_->setProperty("role", QStringLiteral("secondary"));
    moreHelpBtn_ = new QPushButton(L("blank_page_more_help_button", "More help"), this);
    moreHelpBtn_->setObjectName(QStringLiteral("moreHelpBtn"));
    moreHelpBtn_->setProperty("role", QStringLiteral("primary"));
    for (QPushButton* button : {tipBtn_, moreHelpBtn_}) {
        // Rounded corners of radius 6 come from the style sheet, clipped to the button.
        button->setMinimumHeight(40);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addSpacing(20);

    tipView_ = new QWidget(this);
    tipView_->setObjectName(QStringLiteral("tipView"));
    tipView_->setAttribute(Qt::WA_StyledBackground, true);
    tipView_->setFixedWidth(tipWidth);
    auto* tipShadow = new QGraphicsDropShadowEffect(tipView_);
    tipShadow->setBlurRadius(24);
    tipShadow->setOffset(0, 6);
    tipShadow->setColor(QColor(0, 0, 0, 28));
    tipView_->setGraphicsEffect(tipShadow);
    auto* tipLayout = new QVBoxLayout(tipView_);
    tipLayout->setContentsMargins(tipLeftMargin, 18, tipRightMargin, 20);
    tipLayout->setSpacing(8);
    auto* tipHeader = new QHBoxLayout;
    auto* tipTitle =
        new QLabel(L("blank_page_tip_title", "If your device does not appear"), tipView_);
    tipTitle->setObjectName(QStringLiteral("tipTitleLabel"));
    tipHeader->addWidget(tipTitle, 1);
    tipCloseBtn_ = new QPushButton(tipView_);
    tipCloseBtn_->setObjectName(QStringLiteral("tipCloseBtn"));
    tipCloseBtn_->setProperty("role", QStringLiteral("icon"));
    tipCloseBtn_->setFixedSize(28, 28);
    tipCloseBtn_->setCursor(Qt::PointingHandCursor);
    tipHeader->addWidget(tipCloseBtn_, 0, Qt::AlignTop);
    tipLayout->addLayout(tipHeader);
    tipText_ = new QLabel(L("blank_page_tip_text",
                            "• Use a USB port on the computer itself rather than a hub.\n"
                            "• Make sure the headset is charged and switched on.\n"
                            "• Unplug the dongle, wait a few seconds and plug it in again."),
                          tipView_);
    tipText_->setObjectName(QStringLiteral("tipTextLabel"));
    tipText_->setWordWrap(true);
    tipLayout->addWidget(tipText_);
    layout->addWidget(tipView_, 0, Qt::AlignHCenter);
    // Its place is kept while it is closed: opening it moves nothing under the pointer.
    QSizePolicy tipPolicy = tipView_->sizePolicy();
    tipPolicy.setRetainSizeWhenHidden(true);
    tipView_->setSizePolicy(tipPolicy);
    tipView_->hide();
    layout->addStretch(1);

    connect(tipBtn_, &QPushButton::clicked, this, [this] { onTapTipBtn(); });
    connect(tipCloseBtn_, &QPushButton::clicked, this, [this] { onTapTipCloseBtn(); });
    connect(moreHelpBtn_, &QPushButton::clicked, this, [this] { onTapMoreHelpBtn(); });
    // Comes last because it uses the illustration, the close button and the tip text, which must
    // all exist by now.
    applyTheme();
}

void BlankViewController::onTapTipBtn() {
    tipView_->show();
}

void BlankViewController::onTapTipCloseBtn() {
    tipView_->hide();
}

// Tells the caller whether there was an open tip to close. isHidden reports the panel's own hidden
// flag, so the answer does not depend on whether the page itself is on screen, as isVisible would.
bool BlankViewController::closeOverlay() {
    if (tipView_->isHidden()) {
        return false;
    }
    onTapTipCloseBtn();
    return true;
}

void BlankViewController::onTapMoreHelpBtn() {
    openAppLinkOrSayWhy(AppLinkKind::helpSite, this);
}

void BlankViewController::changeEvent(QEvent* event) {
    BaseViewController::changeEvent(event);
    // The icon's colour and the choice of illustration are fixed in finished pixmaps, so a palette
    // change does not reach them unless they are made again.
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

void BlankViewController::applyTheme() {
    const bool dark = Appearance::shared().isDark();
    // The dark and light illustrations are separate images, fetched for the label's fixed 320 by
    // 220 size and the screen's pixel ratio.
    illustration_->setPixmap(pixmapNamed(dark ? "img_blank_devices_dark" : "img_blank_devices",
                                         illustration_->size(), devicePixelRatioF()));
    tipCloseBtn_->setIcon(
        tintedIconNamed("icon_close", namedColor("c_text_secondary"), QSize(14, 14)));
    // The page's layout sizes the closed tip once, by the text's unwrapped lines, and keeps that
    // height when the tip opens; the height of the text wrapped at its one width keeps every
    // line of a language whose lines wrap in view.
    tipText_->ensurePolished();
    // ensurePolished comes first because the style sheet may change the font, and heightForWidth
    // measures with the font the label has at that moment.
    tipText_->setMinimumHeight(tipText_->heightForWidth(tipWidth - tipLeftMargin - tipRightMargin));
}

}  // namespace quorvel
