// The application's style: the menu bar's overflow arrows are made only when drawn, and look as
// the platform style draws them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <set>

#include "Common/UIKit/ApplicationStyle.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

using ApplicationStyleTest = UiFixture;

// The maker runs later, when the icon is first needed, and counts through the reference, so `made`
// must outlive the icon and its copies.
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
    // Copied before anything is drawn: a copy of an already made icon would not show that both
    // share one making.
    const QIcon copy = icon;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);

    const QImage drawn = icon.pixmap(QSize(8, 8)).toImage();
    EXPECT_EQ(drawn.pixelColor(4, 4), QColor(Qt::red));
    // The size can be told only from the made icon: its 8 x 8 pixmap is not enlarged to the 16 x
    // 16 asked for. The count stays at 1 although both icons have been used by now.
    EXPECT_EQ(copy.actualSize(QSize(16, 16)), QSize(8, 8));
    EXPECT_EQ(made, 1);
}

TEST_F(ApplicationStyleTest, TheMenuBarsOverflowArrowIsThePlatformsOwn) {
    ApplicationStyle style;
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(arrow);
        // The two icons are different objects with different engines, so they are compared by the
        // pixels they draw.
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
    // A widget does not own the style set on it. The style is declared before the bar and so
    // outlives it.
    bar.setStyle(&style);
    // Twelve menus in 120 pixels leave 10 for each, too few for their titles, so the bar has to
    // show its extension button.
    for (int index = 0; index < 12; ++index) {
        bar.addMenu(QStringLiteral("Menu %1").arg(index));
    }
    bar.resize(120, 30);
    bar.show();
    QApplication::processEvents();
    QToolButton* extension = nullptr;
    // The button is a child the menu bar makes for itself, so it is found by its type, and a
    // hidden one is passed over.
    for (QToolButton* button : bar.findChildren<QToolButton*>()) {
        extension = button->isVisible() ? button : extension;
    }
    ASSERT_NE(extension, nullptr);
    EXPECT_FALSE(extension->icon().pixmap(QSize(16, 16)).isNull());
}

// The same controls drawn in `style`.
QImage controlsDrawnIn(QStyle* style) {
    // The layout gives the controls to the panel as children, so they are deleted with it when the
    // function returns.
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("File"));
    bar->addMenu(QStringLiteral("Help"));
    layout->setMenuBar(bar);
    layout->addWidget(new QPushButton(QStringLiteral("Reset")));
    auto* check = new QCheckBox(QStringLiteral("Hear yourself"));
    check->setChecked(true);
    layout->addWidget(check);
    auto* combo = new QComboBox;
    combo->addItem(QStringLiteral("Default"));
    layout->addWidget(combo);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    layout->addWidget(slider);
    panel.setStyle(style);
    // A style set on a widget does not reach its children, so each gets it by itself. Without this
    // the controls would be drawn in the application's style in both images, and the comparison
    // would prove nothing.
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        child->setStyle(style);
    }
    panel.resize(240, 200);
    return panel.grab().toImage();
}

TEST_F(ApplicationStyleTest, DrawsEveryControlAsThePlatformStyleDoes) {
    ApplicationStyle style;
    // A fresh style of the same name, so that the second image is drawn without ApplicationStyle
    // taking part.
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(style.baseStyle()->name()));
    ASSERT_NE(platform, nullptr);
    const QImage drawn = controlsDrawnIn(&style);
    // Something was drawn: more than the background.
    std::set<QRgb> colours;
    for (int y = 0; y < drawn.height(); y += 2) {
        for (int x = 0; x < drawn.width(); x += 2) {
            colours.insert(drawn.pixel(x, y));
        }
    }
    // Two blank images would be equal too, so the comparison below has meaning only if this holds.
    EXPECT_GT(colours.size(), 8U);
    EXPECT_EQ(drawn, controlsDrawnIn(platform.get()));
}

}  // namespace
}  // namespace quorvel::testing
