// The application's style: the menu bar's overflow arrows are made only when drawn, and look as
// the platform style draws them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QToolButton>

#include "Common/UIKit/ApplicationStyle.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

using ApplicationStyleTest = UiFixture;

QIcon countedIcon(int& made) {
    return QIcon(new DeferredIconEngine([&made] {
        ++made;
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    }));
}

TEST_F(ApplicationStyleTest, ADeferredIconIsMadeOnceWhenFirstDrawnAndSharedByItsCopies) {
    int made = 0;
    const QIcon icon = countedIcon(made);
    const QIcon copy = icon;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);

    const QImage drawn = icon.pixmap(QSize(8, 8)).toImage();
    EXPECT_EQ(drawn.pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(copy.actualSize(QSize(16, 16)), QSize(8, 8));
    EXPECT_EQ(made, 1);
}

TEST_F(ApplicationStyleTest, TheMenuBarsOverflowArrowIsThePlatformsOwn) {
    ApplicationStyle style;
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(arrow);
        const QIcon deferred = style.standardIcon(arrow, nullptr, nullptr);
        const QIcon platform = style.baseStyle()->standardIcon(arrow, nullptr, nullptr);
        ASSERT_FALSE(platform.isNull());
        EXPECT_EQ(deferred.pixmap(QSize(16, 16)).toImage(),
                  platform.pixmap(QSize(16, 16)).toImage());
    }
    // Every other icon is the platform style's own.
    const QIcon close = style.standardIcon(QStyle::SP_DialogCloseButton, nullptr, nullptr);
    EXPECT_EQ(close.pixmap(QSize(16, 16)).toImage(),
              style.baseStyle()
                  ->standardIcon(QStyle::SP_DialogCloseButton, nullptr, nullptr)
                  .pixmap(QSize(16, 16))
                  .toImage());

    // A menu bar too narrow for its menus shows the arrow, drawn.
    QMenuBar bar;
    bar.setStyle(&style);
    for (int index = 0; index < 12; ++index) {
        bar.addMenu(QStringLiteral("Menu %1").arg(index));
    }
    bar.resize(120, 30);
    bar.show();
    QApplication::processEvents();
    QToolButton* extension = nullptr;
    for (QToolButton* button : bar.findChildren<QToolButton*>()) {
        extension = button->isVisible() ? button : extension;
    }
    ASSERT_NE(extension, nullptr);
    EXPECT_FALSE(extension->icon().pixmap(QSize(16, 16)).isNull());
}

}  // namespace
}  // namespace quorvel::testing
