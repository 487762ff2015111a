// The README's try of a firmware update, end to end on the simulated devices as main wires them:
// the real device managers with the simulated headsets behind their dongles, the update server the
// README starts, the download through the libcurl client, and the upgrade through the line's
// device manager into the dongle's simulated update mode, after which the headset restarts. The
// user goes by keyboard only, as the README's flow does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/FirmwareRoads.h"
#include "Features/MainUI/ManagedDevicesFixture.h"
#include "Features/Manager/Network/APIManager.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Ports/Clock.h"
#include "Support/BootloaderOnEntry.h"
#include "Support/FirmwareTestFolder.h"
#include "Support/SimulatedUpdateServer.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

template <typename Road>
class FirmwarePageRestartTest : public ManagedDevicesTest {
  protected:
    using Upgrader = typename Road::Upgrader;
    using State = typename Road::CardModel::ContextState;

    void TearDown() override {
        // The window, with the screen and its contexts, goes before the upgrade manager and the
        // device managers it uses.
        delete window.data();
        settle();
        upgrader_.reset();
        ScreenFactory::shared() = screensBefore_;
        ManagedDevicesTest::TearDown();
    }

    HeadsetDeviceManager<Road::line>& manager() const {
        if constexpr (Road::line == HeadsetSubtype::corvane) {
            return *corvane;
        } else {
            return *rondel3;
        }
    }

    // Starts the application with the updated headset plugged in, and the other one too when
    // `bothHeadsets`; the user opens the headset's screen from its card and starts the update of
    // the headset, with the keyboard. Returns once the update has ended.
    void updateWithTheKeyboard(bool bothHeadsets) {
        ASSERT_FALSE(server_.address().empty()) << server_.said();
        // The upgrade manager uses the device manager that the application made anew.
        upgrader_.reset();
        for (const SimulatedHeadsetLine& line : simulated->headsets) {
            if (hid.isPlugged(line.dongle)) {
                hid.unplug(line.dongle);
            }
        }
        hid.plug(simulated->headsetLine(Road::line)->dongle);
        if (bothHeadsets) {
            hid.plug(simulated->headsetLine(other(Road::line))->dongle);
        }
        startAnew();
        upgrader_ = std::make_unique<Upgrader>(manager(), *simulated->updateModeUsb, clock_,
                                               withShortWaits(Upgrader::defaultParameters(), 100));
        typename Road::CardModel::ContextEnvironment env;
        env.api = &api_;
        env.http = &client_;
        env.runLoop = &loop;
        env.upgradeManager = upgrader_.get();
        env.dataModel = [this] { return manager().deviceDataModel(); };
        registerFirmwareDetailScreen<Road>(env);
        settle();
        const std::size_t cards = bothHeadsets ? 2 : 1;
        ASSERT_TRUE(tickUntil([&] {
            const auto model = manager().deviceDataModel();
            return list()->cardViews().size() == cards && model->isOnline() &&
                   model->deviceVersionData() && model->dongleVersionData();
        }));
        ASSERT_NO_FATAL_FAILURE(activate(window));

        ASSERT_NO_FATAL_FAILURE(tabTo(control(Road::line, CardControl::picture)));
        typeKey(window, Qt::Key_Space);
        settle();
        auto* detail =
            qobject_cast<FirmwareDetailViewController*>(list()->presentedViewController());
        ASSERT_NE(detail, nullptr);
        auto* page = qobject_cast<FirmwareViewController*>(detail->featurePageViewControllers()[0]);
        ASSERT_NE(page, nullptr);
        const auto& headset = firmwareContext<Road>(page->headsetFirmware());
        ASSERT_TRUE(loop.runUntil([&] { return headset->state() != State::checking; }));
        ASSERT_EQ(headset->state(), State::checked) << headset->lastError().value_or("");
        ASSERT_NO_FATAL_FAILURE(tabTo(firmwareCard(page, 1)->beginUpdateBtn()));
        typeKey(window, Qt::Key_Space);
        ASSERT_TRUE(loop.runUntil([&] { return !headset->isUpgrading(); }));
        settle();
    }

  private:
    static CurlHttpClientSettings downloadsIn(const FirmwareTestFolder& folder) {
        CurlHttpClientSettings settings;
        settings.downloadDirectory = folder.path() / "downloads";
        return settings;
    }

    SimulatedUpdateServer server_;
    FirmwareTestFolder folder_;
    CurlHttpClient client_{loop, downloadsIn(folder_)};
    APIManager api_{server_.address() + std::string(APIManager::apiPath), &client_};
    SteadyClock clock_;
    std::unique_ptr<Upgrader> upgrader_;
    const ScreenFactory screensBefore_ = ScreenFactory::shared();
};

TYPED_TEST_SUITE(FirmwarePageRestartTest, FirmwareRoads);

// At the success the screen closes, as the headset restarts, and its picture has the focus with
// its ring. The headset is back a few check ticks later, and the list is shown anew: the focus
// stays where it was, never passing on to another control on the way, and the next Space opens
// the headset's screen again. A Tab the user pressed meanwhile is never undone.
TYPED_TEST(FirmwarePageRestartTest, TheFocusStaysWhereItIsAsTheUpdatedHeadsetComesBack) {
    struct Case {
        const char* what;
        bool bothHeadsets;
        bool tabWhileAway;
    };
    for (const Case& example :
         {Case{"both headsets", true, false}, Case{"one headset", false, false},
          Case{"both headsets and a Tab", true, true},
          Case{"one headset and a Tab", false, true}}) {
        SCOPED_TRACE(example.what);
        ASSERT_NO_FATAL_FAILURE(this->updateWithTheKeyboard(example.bothHeadsets));
        EXPECT_EQ(this->list()->presentedViewController(), nullptr);
        this->expectFocusOn(this->control(TypeParam::line, CardControl::picture));
        if (example.tabWhileAway) {
            typeKey(this->window, Qt::Key_Tab);
        }
        ASSERT_NE(this->focused(), nullptr);
        const std::string place = this->placeOf(this->focused());

        std::vector<std::string> focusWent;
        QObject watch;
        QObject::connect(qApp, &QApplication::focusChanged, &watch,
                         [&focusWent](QWidget* /*old*/, QWidget* now) {
                             focusWent.push_back(ManagedDevicesTest::placeOf(now));
                         });
        const QSignalSpy rebuilt(this->list(), &DevicesViewController::devicesReloaded);
        ASSERT_TRUE(this->tickUntil([&] {
            return rebuilt.count() > 0 &&
                   this->manager().deviceConnectStatus() == DeviceConnectStatusEnum::connected;
        }));
        EXPECT_EQ(this->placeOf(this->focused()), place);
        EXPECT_GE(ringContrast(this->focused()), focusRingContrast);
        for (const std::string& went : focusWent) {
            EXPECT_EQ(went, place) << "on the way";
        }
        if (!example.tabWhileAway) {
            typeKey(this->window, Qt::Key_Space);
            this->settle();
            EXPECT_NE(qobject_cast<FirmwareDetailViewController*>(
                          this->list()->presentedViewController()),
                      nullptr);
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
