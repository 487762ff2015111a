/*
 * Surrounds each screen test with a known environment. SetUp points the application's shared
 * settings, services and volume manager at the fixture's members; TearDown finishes outstanding
 * work and then takes those pointers back before the members are destroyed. In between, a test
 * acts through click() and lets the consequences run with settle(), which alternates the run loop
 * with Qt's event queue.
 */
#include "UiSupport/UiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

#include "Common/Base/BaseViewController.h"
#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Common/Core/SystemVolumeManager.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {

void UiFixture::SetUp() {
    loop.makeMain();
    setStandardUserDefaults(&settings);
    MainUIServices services;
    services.devices = &devices;
    services.profiles = &profiles;
    services.environment = &environment;
    installMainUIServices(services);
    Appearance::shared().apply(UIStyle::light);
    // Carries a volume change on to the screens as a notification; the handler is in place before
    // the output is attached.
    SystemVolumeManager::shared().setVolumeDidChange([](int volume) {
        NotificationCenter::defaultCenter().post(std::string(systemVolumeDidChangedNotification),
                                                 NotificationObject::value(volume));
    });
    SystemVolumeManager::shared().attach(&systemVolume);
}

void UiFixture::TearDown() {
    // Comes first because tasks still pending may use the settings and services that the next
    // lines take away.
    settle();
    SystemVolumeManager::shared().attach(nullptr);
    SystemVolumeManager::shared().setVolumeDidChange(nullptr);
    setKeyWindowRootViewController(nullptr);
    installMainUIServices({});
    setStandardUserDefaults(nullptr);
    Appearance::shared().apply(UIStyle::light);
    // A test that switched the interface language and stopped at a failed assertion leaves the
    // next test of its process in English all the same.
    EXPECT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

void UiFixture::settle() {
    // Twenty rounds at most, so tasks that keep posting new ones cannot hang a test. A round that
    // ran no task still handles Qt's events before the loop ends.
    for (int round = 0; round < 20; ++round) {
        const std::size_t ran = loop.runPending();
        // processEvents() does not deliver deleteLater() deletions by itself, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (ran == 0) {
            break;
        }
    }
}

// A failed assertion here leaves only this helper; the calling test goes on unless it checks for
// the failure.
void UiFixture::useLanguage(AppLanguage language) {
    ASSERT_TRUE(setLanguage(settings, language));
    ASSERT_TRUE(installInterfaceLanguage(language));
}

void UiFixture::click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    // Asks about visibility within the window, so a button passes even if the window itself was
    // never shown.
    ASSERT_TRUE(button->isVisibleTo(button->window())) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

AlertController* UiFixture::topAlert(BaseViewController* screen) {
    if (screen == nullptr) {
        return nullptr;
    }
    const auto chain = screen->presentedChain();
    // Searched from the end, so the alert presented last wins; other controllers above it are
    // passed over.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* alert = qobject_cast<AlertController*>(*it)) {
            return alert;
        }
    }
    return nullptr;
}

void UiFixture::snapshot(QWidget* widget, const QString& name) {
    const QByteArray folder = qgetenv("QUORVEL_SNAPSHOT_DIR");
    if (folder.isEmpty() || widget == nullptr) {
        return;
    }
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QCoreApplication::processEvents();
    widget->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/") + name +
                        QStringLiteral(".png"));
}

void UiFixture::snapshotLightAndDark(QWidget* widget, const QString& name) {
    // Returns before any switch of appearance, so runs without snapshots are not restyled.
    if (qEnvironmentVariableIsEmpty("QUORVEL_SNAPSHOT_DIR")) {
        return;
    }
    setDark(false);
    snapshot(widget, name + QStringLiteral("_light"));
    setDark(true);
    snapshot(widget, name + QStringLiteral("_dark"));
    setDark(false);
}

void UiFixture::setDark(bool dark) {
    Appearance::shared().apply(dark ? UIStyle::dark : UIStyle::light);
    QCoreApplication::processEvents();
}

}  // namespace quorvel::testing
