#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <ostream>

#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Ports/SettingsStore.h"
#include "Support/ManualRunLoop.h"
#include "UiSupport/UiFakes.h"
#include "Utils/AppLanguage.h"

// Readable Qt values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace quorvel {
class BaseViewController;
class AlertController;
}  // namespace quorvel

namespace quorvel::testing {

// Every screen test runs on a virtual-time main run loop, with settings in memory and the
// shell's services replaced by fakes.
class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs posted tasks and Qt's pending events (deletions included) until both are idle.
    void settle();
    // Clicks a button as the user would.
    static void click(QAbstractButton* button);
    // Stores `language` as the user's and installs its translation, for what is made from now on.
    void useLanguage(AppLanguage language);
    // The topmost alert presented over `screen`; none when no alert shows.
    static AlertController* topAlert(BaseViewController* screen);

    // Saves what `widget` shows as <QUORVEL_SNAPSHOT_DIR>/<name>.png when that variable is set.
    static void snapshot(QWidget* widget, const QString& name);
    // Switches the application between its light and dark appearance.
    static void setDark(bool dark);
    // Saves `widget` as <name>_light and <name>_dark when QUORVEL_SNAPSHOT_DIR is set, and leaves
    // the application light.
    static void snapshotLightAndDark(QWidget* widget, const QString& name);

    ManualRunLoop loop;
    InMemorySettingsStore settings;
    // The screens' shared profile managers, over this test's settings and for this test alone.
    SharedProfileManagers profileManagers{settings, &loop, headsetDeviceManagerSenders()};
    FakeHeadsetDevices devices;
    FakeProfileDirectory profiles;
    FakeAppEnvironment environment;
    // The shared system-volume manager reads and reports this output, as main wires it.
    FakeSystemVolume systemVolume;
};

}  // namespace quorvel::testing
