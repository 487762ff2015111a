#include "UiSupport/QuestionKeys.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "Common/UIKit/NamedColors.h"
#include "UiSupport/PixelMeasures.h"

namespace quorvel::testing {

void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key, modifiers);
    QCoreApplication::processEvents();
}

void activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());
}

int ringPixels(QWidget* control) {
    QWidget* window = control->window();
    const QRect area(control->mapTo(window, QPoint(-3, -3)), control->size() + QSize(6, 6));
    const QVariant ring = control->property("focusRing");
    const QImage with = window->grab(area).toImage();
    setStyleProperty(control, "focusRing", false);
    const QImage without = window->grab(area).toImage();
    setStyleProperty(control, "focusRing", ring);
    return clearlyChangedPixels(with, without);
}

void expectTabWalksTheAnswers(QAbstractButton* safe, QAbstractButton* acting) {
    QWidget* window = safe->window();
    ASSERT_EQ(window->focusWidget(), safe);
    struct Step {
        Qt::Key key;
        QAbstractButton* lands;
    };
    int number = 0;
    for (const Step step : {Step{Qt::Key_Tab, acting}, Step{Qt::Key_Tab, safe},
                            Step{Qt::Key_Backtab, acting}, Step{Qt::Key_Backtab, safe}}) {
        typeKey(window, step.key);
        const std::string name =
            "step " + std::to_string(++number) + " to " + step.lands->text().toStdString();
        QWidget* focused = window->focusWidget();
        EXPECT_EQ(focused, step.lands)
            << name << ", not " << (focused != nullptr ? focused->metaObject()->className() : "")
            << " " << (focused != nullptr ? focused->objectName().toStdString() : "none");
        EXPECT_TRUE(step.lands->hasFocus()) << name;
        EXPECT_GE(ringPixels(step.lands), visibleRingPixels) << name;
    }
}

}  // namespace quorvel::testing
