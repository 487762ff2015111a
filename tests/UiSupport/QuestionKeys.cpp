/*
 * Plays the keyboard on a window and checks where the focus lands and how its ring shows. Keys go
 * either to the focused widget or through the native window, and pending events are handled before
 * the call returns, so a test can read the new focus at once. The ring functions grab the control
 * twice, with and without its ring, and hand both pictures to the pixel measures. Failed ASSERTs
 * leave only the helper they stand in; the calling test goes on unless it checks for them.
 */
#include "UiSupport/QuestionKeys.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <utility>

#include "Common/UIKit/NamedColors.h"
#include "UiSupport/PixelMeasures.h"

namespace quorvel::testing {

// Takes null as well, so that a failure message can be built when no control has the focus.
std::string describeControl(const QWidget* control) {
    if (control == nullptr) {
        return "nothing";
    }
    std::string name =
        std::string(control->metaObject()->className()) + " " + control->objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QString says = button->text();
        if (const auto* label = button->findChild<const QLabel*>(); says.isEmpty() && label) {
            says = label->text();
        }
        name += " \"" + says.toStdString() + "\"";
    }
    return name;
}

void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key, modifiers);
    QCoreApplication::processEvents();
}

void typeKeyThroughWindow(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The native window exists only once the widget's window has been created, so the window has
    // to be shown first.
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, key, modifiers);
    QCoreApplication::processEvents();
}

void focusFromKeyboard(QWidget* control) {
    // A key that does nothing tells that the user is on the keyboard.
    QTest::keyClick(control->window(), Qt::Key_Shift);
    // The reason matters as much as the focus: it tells the control that the focus came by Tab and
    // not by a click or from code.
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void tabTo(QWidget* control) {
    QWidget* window = control->window();
    // The bound ends the loop when the focus goes round without reaching `control`. No key is sent
    // when `control` has the focus already.
    for (int tab = 0; tab < 30 && window->focusWidget() != control; ++tab) {
        typeKey(window, Qt::Key_Tab);
    }
    ASSERT_EQ(window->focusWidget(), control) << describeControl(window->focusWidget())
                                              << " has the focus, not " << describeControl(control);
}

bool showsWhole(const QWidget* control) {
    for (const QWidget* around = control->parentWidget(); around != nullptr;
         around = around->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(around);
        // Only viewports and windows are judged; a plain container in between is passed over. For
        // a scroll area the viewport counts, since its scroll bars and frame take room from the
        // area itself.
        const QWidget* view = area != nullptr      ? area->viewport()
                              : around->isWindow() ? around
                                                   : nullptr;
        if (view != nullptr &&
            !view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()))) {
            return false;
        }
    }
    return true;
}

void activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());
}

namespace {

// The control's surroundings as the window draws them now and without its ring.
std::pair<QImage, QImage> withAndWithoutRing(QWidget* control) {
    QWidget* window = control->window();
    // Three pixels more on each side: a control of 20x10 gives a picture of 26x16.
    const QRect area(control->mapTo(window, QPoint(-3, -3)), control->size() + QSize(6, 6));
    const QVariant ring = control->property("focusRing");
    QImage with = window->grab(area).toImage();
    setStyleProperty(control, "focusRing", false);
    QImage without = window->grab(area).toImage();
    // The value read before the first grab is put back, so that measuring leaves the control as it
    // was and can be repeated.
    setStyleProperty(control, "focusRing", ring);
    return {std::move(with), std::move(without)};
}

}  // namespace

int ringPixels(QWidget* control) {
    const auto [with, without] = withAndWithoutRing(control);
    return clearlyChangedPixels(with, without);
}

int ringClearance(QWidget* control) {
    const auto [with, without] = withAndWithoutRing(control);
    // The qualified name with two pictures picks the measure on images, not this function again.
    return quorvel::testing::ringClearance(with, without);
}

double ringContrast(QWidget* control) {
    const auto [with, without] = withAndWithoutRing(control);
    return quorvel::testing::ringContrast(with, without, visibleRingPixels);
}

void expectTabWalksTheAnswers(QAbstractButton* safe, QAbstractButton* acting) {
    QWidget* window = safe->window();
    // The walk counts its steps from `safe`; from anywhere else each expectation below would be
    // off.
    ASSERT_EQ(window->focusWidget(), safe);
    struct Step {
        Qt::Key key;
        QAbstractButton* lands;
    };
    int number = 0;
    // Two Tabs go to `acting` and back, then two Backtabs do the same the other way round. A third
    // stop in the window would break the second step, and the last step ends on `safe`.
    for (const Step step : {Step{Qt::Key_Tab, acting}, Step{Qt::Key_Tab, safe},
                            Step{Qt::Key_Backtab, acting}, Step{Qt::Key_Backtab, safe}}) {
        typeKey(window, step.key);
        const std::string name =
            "step " + std::to_string(++number) + " to " + step.lands->text().toStdString();
        QWidget* focused = window->focusWidget();
        // EXPECT and not ASSERT, so that one run reports each step that goes wrong.
        EXPECT_EQ(focused, step.lands)
            << name << ", not " << (focused != nullptr ? focused->metaObject()->className() : "")
            << " " << (focused != nullptr ? focused->objectName().toStdString() : "none");
        EXPECT_TRUE(step.lands->hasFocus()) << name;
        EXPECT_GE(ringContrast(step.lands), focusRingContrast) << name;
    }
}

}  // namespace quorvel::testing
