#pragma once

// The application's window as main makes it, on the fakes: the fixture of the shell's screen
// tests.

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "UiSupport/AppWindowFixture.h"

namespace quorvel::testing {

inline constexpr DeviceType kCorvane = DeviceType::headset(HeadsetSubtype::corvane);
inline constexpr DeviceType kRondel = DeviceType::headset(HeadsetSubtype::rondel3);

// The application's window with the helpers of the shell's screen tests.
class MainWindowTest : public AppWindowFixture {
  protected:
    DevicesViewController* list() const { return root()->devicesVC(); }
    DeviceCardView* card(std::size_t index) const {
        const auto cards = list()->cardViews();
        return index < cards.size() ? cards[index] : nullptr;
    }
    DeviceCardProfileCell* row(DeviceCardView* card, const QString& title) const {
        for (DeviceCardProfileCell* cell : card->profileCells()) {
            if (cell->title == title) {
                return cell;
            }
        }
        return nullptr;
    }
    void connectBoth() {
        devices.connect(HeadsetSubtype::corvane);
        settle();
        devices.connect(HeadsetSubtype::rondel3);
        settle();
    }
    // The Corvane card with two custom profiles of its own, its list open and the log cleared.
    DeviceCardView* openCorvaneWithMovieAndMusic() {
        profiles.manager(kCorvane).addCustom("Movie");
        profiles.manager(kCorvane).addCustom("Music");
        connectBoth();
        profiles.log.clear();
        DeviceCardView* corvane = card(0);
        corvane->toggleProfiles();
        return corvane;
    }
    // The row that starts a new profile, whatever the interface language calls it.
    DeviceCardProfileCell* createNewRow(DeviceCardView* card) const {
        for (DeviceCardProfileCell* cell : card->profileCells()) {
            if (cell->isCreateNew) {
                return cell;
            }
        }
        return nullptr;
    }
    void createProfile(DeviceCardView* target, const QString& name) {
        target->toggleProfiles();
        DeviceCardProfileCell* createNew = createNewRow(target);
        ASSERT_NE(createNew, nullptr);
        click(createNew->profileBtn());
        target->createProfileTextField()->setText(name);
        QTest::keyClick(target->createProfileTextField(), Qt::Key_Return);
        settle();
    }
    // Presses a key where the window's focus is, as typing does.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window.data(), key, modifiers);
        settle();
    }
    QWidget* focused() const { return window->focusWidget(); }
    QStringList menuTitles() const {
        QStringList titles;
        for (QAction* action : window->menuBar()->actions()) {
            titles << action->text();
        }
        return titles;
    }
    bool hasQuit() const {
        return window->findChild<QAction*>(QStringLiteral("quitCommand")) != nullptr;
    }
};

}  // namespace quorvel::testing
