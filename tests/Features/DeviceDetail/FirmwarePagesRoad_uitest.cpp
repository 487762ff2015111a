// The Rondel 3 and Corvane headset firmware pages end to end, as the README's try without hardware
// goes: the update server's record from a real HTTP server on the loopback address, the download
// through the libcurl client, the upgrade through the line's real device manager into a simulated
// bootloader, and the application window with its device list, from which the user opens the
// headset's screen on the keyboard and which locks itself while the upgrade runs.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "Common/UIKit/HUD.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareProgressBar.h"
#include "Features/DeviceDetail/FirmwareRoads.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/Manager/Network/APIManager.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Support/BootloaderOnEntry.h"
#include "Support/LoopbackHttpServer.h"
#include "UiSupport/AppWindowFixture.h"
#include "UiSupport/QuestionKeys.h"
#include "Utils/Md5.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;
using Target = SimulatedUpdateModeDevice::Target;

std::string text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

template <typename Road>
class FirmwarePageRoadTest : public AppWindowFixture {
  protected:
    using CardModel = typename Road::CardModel;
    using Upgrader = typename Road::Upgrader;
    using State = typename CardModel::ContextState;

    void TearDown() override {
        // The window, with the screen and its contexts, goes before the server, the client, the
        // upgrade manager and the device they use.
        delete window.data();
        settle();
        road_.reset();
        ScreenFactory::shared() = screensBefore_;
        AppWindowFixture::TearDown();
    }

    bool windowLocked() const {
        return root()->shieldView() != nullptr && root()->shieldView()->isVisible();
    }
    QString hudText() const {
        for (HUD* hud : window->findChildren<HUD*>()) {
            if (hud->isShown()) {
                return hud->labelText();
            }
        }
        return {};
    }
    static bool shows(QWidget* view) { return view->isVisibleTo(view->window()); }
    DevicesViewController* list() const { return root()->devicesVC(); }
    // The picture on the card of the headset of `line` in the window's list, which opens its detail
    // screen; none while the list shows no such card.
    QWidget* pictureOf(HeadsetSubtype line) const {
        for (DeviceCardView* card : list()->cardViews()) {
            if (card->model() && card->model()->deviceType() == DeviceType::headset(line)) {
                return card->deviceImageView();
            }
        }
        return nullptr;
    }
    QWidget* headsetPicture() const { return pictureOf(Road::line); }
    // The other simulated headset of the README's try.
    static constexpr HeadsetSubtype otherLine =
        Road::line == HeadsetSubtype::rondel3 ? HeadsetSubtype::corvane : HeadsetSubtype::rondel3;
    QWidget* focused() const { return window->focusWidget(); }

    // Has the user open the headset's screen from its card on the keyboard, shows its firmware
    // page with a newer headset image on the server, has the user start the upgrade with the
    // keyboard and waits for its end. The bootloader refuses the image's checksum when
    // `bootloaderFails`. The other simulated headset is plugged in from the start when
    // `bothHeadsets`, as in the README's try, else only the upgraded one is.
    void upgradeThroughThePage(bool bootloaderFails, bool bothHeadsets = true) {
        road_ = std::make_unique<RoadParts>(loop);
        RoadParts& parts = *road_;
        parts.device.headset->modifyState([](SimulatedHeadsetState& state) {
            state.deviceVersion = {1, 0, 0, 3};
            state.dongleVersion = {0, 1, 0, 5};
        });
        parts.device.connect();

        const Bytes image = Road::image();
        LoopbackHttpServer& server = parts.server;
        const auto record = [&server](const std::string& version, const std::string& path,
                                      const std::string& md5, const std::string& tip) {
            const nlohmann::json data{
                {"version", version}, {"name", server.url(path)}, {"md5", md5}, {"tip", tip}};
            return nlohmann::json{{"code", 200}, {"data", data}}.dump();
        };
        const std::string headsetRecord =
            record("1.0.0.4", "/files/headset.bin", Md5::hexOf(text(image)), "Better sound.");
        const std::string dongleRecord =
            record("0.1.0.5", "/files/dongle.bin", Md5::hexOf("dongle"), "");
        server->Post("/zk/Ota/getProOta",
                     [headsetRecord](const httplib::Request&, httplib::Response& reply) {
                         reply.set_content(headsetRecord, "application/json");
                     });
        server->Post("/zk/Ota/getDongleOta",
                     [dongleRecord](const httplib::Request&, httplib::Response& reply) {
                         reply.set_content(dongleRecord, "application/json");
                     });
        server->Get("/files/headset.bin",
                    [image](const httplib::Request&, httplib::Response& reply) {
                        reply.set_content(text(image), "application/octet-stream");
                    });
        if (bootloaderFails) {
            parts.bootloader->refuseItem(HEADSET_CHECKSUM);
        }

        typename CardModel::ContextEnvironment env;
        env.api = &parts.api;
        env.http = &parts.client;
        env.runLoop = &loop;
        env.upgradeManager = &parts.upgrader;
        env.dataModel = [model = parts.device.manager->deviceDataModel()] { return model; };
        registerFirmwareDetailScreen<Road>(env);
        devices.dataModels[Road::line] = parts.device.manager->deviceDataModel();
        devices.online[Road::line] = true;
        if (bothHeadsets) {
            devices.connect(otherLine);
        }
        devices.connect(Road::line);
        settle();
        // The user opens the headset's screen from its card, on the keyboard.
        ASSERT_NO_FATAL_FAILURE(activate(window));
        ASSERT_NE(headsetPicture(), nullptr);
        focusFromKeyboard(headsetPicture());
        typeKey(window, Qt::Key_Space);
        settle();
        detail = qobject_cast<FirmwareDetailViewController*>(list()->presentedViewController());
        ASSERT_NE(detail, nullptr);

        auto* page = qobject_cast<FirmwareViewController*>(detail->featurePageViewControllers()[0]);
        ASSERT_NE(page, nullptr);
        dongleCard = firmwareCard(page, 0);
        headsetCard = firmwareCard(page, 1);
        const auto& headset = firmwareContext<Road>(page->headsetFirmware());
        const auto& dongle = firmwareContext<Road>(page->dongleFirmware());
        ASSERT_TRUE(loop.runUntil([&] {
            return headset->state() != State::checking && dongle->state() != State::checking;
        }));
        ASSERT_EQ(headset->state(), State::checked) << headset->lastError().value_or("");
        EXPECT_EQ(headsetCard->currentVersionLabel()->text(), QStringLiteral("1.0.0.3"));
        EXPECT_TRUE(shows(headsetCard->outdateView()));
        EXPECT_EQ(headsetCard->newVersionLabel()->text(), QStringLiteral("1.0.0.4"));
        EXPECT_EQ(headsetCard->versionInfoTextView()->toPlainText(),
                  QStringLiteral("Better sound."));
        EXPECT_EQ(dongleCard->currentVersionLabel()->text(), QStringLiteral("0.1.0.5"));
        EXPECT_TRUE(shows(dongleCard->upToDateView()));

        ASSERT_NO_FATAL_FAILURE(tabTo(headsetCard->beginUpdateBtn()));
        typeKey(window, Qt::Key_Space);
        EXPECT_TRUE(windowLocked());
        EXPECT_FALSE(headsetCard->takesInput());
        EXPECT_TRUE(shows(headsetCard->progressView()));
        progressShown.insert(headsetCard->progressLabel()->text());
        ASSERT_TRUE(loop.runUntil([&] {
            progressShown.insert(headsetCard->progressLabel()->text());
            return !headset->isUpgrading();
        }));
        settle();
        imageWritten = parts.bootloader->image(Target::headset) == image;
        checksumConfirmed = parts.bootloader->checksumConfirmed(Target::headset);
    }

    // The checksum item of a headset image in the bootloader's dialogue.
    static constexpr std::uint8_t HEADSET_CHECKSUM = 0xCA;

    // The world around the page: the line's device manager with its simulated headset, the
    // update server, the HTTP client and the upgrade manager with its bootloader. The device
    // manager answers on its own threads in real time, so the upgrade waits on the wall clock,
    // with the procedure's waits cut short.
    struct RoadParts {
        explicit RoadParts(ManualRunLoop& loop)
            : device(test::immediatePacing(), nullptr, nullptr, &loop),
              client(loop, clientSettings(folder)),
              api(server.url("/zk/Ota"), &client),
              bootloader(std::make_shared<SimulatedUpdateModeDevice>(clock, Upgrader::VID,
                                                                     Upgrader::PID_DFU)),
              hooks(*device.manager, usb, bootloader),
              upgrader(hooks, usb, clock, withShortWaits(Upgrader::defaultParameters(), 100)) {}

        static CurlHttpClientSettings clientSettings(const FirmwareTestFolder& folder) {
            CurlHttpClientSettings settings;
            settings.downloadDirectory = folder.path() / "downloads";
            return settings;
        }

        test::HeadsetManagerFixture<Road::line> device;
        FirmwareTestFolder folder;
        LoopbackHttpServer server;
        CurlHttpClient client;
        APIManager api;
        SteadyClock clock;
        SimulatedUSBDFUProvider usb;
        std::shared_ptr<SimulatedUpdateModeDevice> bootloader;
        BootloaderOnEntry hooks;
        Upgrader upgrader;
    };
    std::unique_ptr<RoadParts> road_;
    const ScreenFactory screensBefore_ = ScreenFactory::shared();

    QPointer<FirmwareDetailViewController> detail;
    QPointer<FirmwareUpdateView> headsetCard;
    QPointer<FirmwareUpdateView> dongleCard;
    std::set<QString> progressShown;
    bool imageWritten = false;
    bool checksumConfirmed = false;
};

TYPED_TEST_SUITE(FirmwarePageRoadTest, FirmwareRoads);

TYPED_TEST(FirmwarePageRoadTest, AnUpgradeFromTheServerClosesTheScreenThreeSecondsAfterSuccess) {
    // The upgraded headset alone at first.
    this->upgradeThroughThePage(false, false);
    ASSERT_FALSE(this->HasFatalFailure());

    EXPECT_TRUE(this->imageWritten);
    EXPECT_TRUE(this->checksumConfirmed);
    // The card showed the upgrade from its start to its end (how many reports it saw on the way
    // depends on how the manager's thread and the run loop took turns).
    EXPECT_EQ(this->progressShown.count(QStringLiteral("0%")), 1U);
    EXPECT_EQ(this->progressShown.count(QStringLiteral("100%")), 1U);
    ASSERT_NE(this->headsetCard, nullptr);
    EXPECT_EQ(this->headsetCard->progressBar()->progress(), 1.0);
    EXPECT_TRUE(this->headsetCard->takesInput());
    EXPECT_FALSE(this->windowLocked());
    EXPECT_EQ(this->environment.closeButtonStates, (std::vector<bool>{false, true}));
    EXPECT_TRUE(this->hudText().isEmpty());

    // Another headset is plugged in meanwhile: the list gives it a card.
    this->devices.connect(TestFixture::otherLine);
    this->settle();
    this->loop.advance(2900ms);
    this->settle();
    ASSERT_NE(this->detail, nullptr);
    EXPECT_EQ(this->list()->presentedViewController(), this->detail.data());
    this->loop.advance(200ms);
    this->settle();
    EXPECT_EQ(this->list()->presentedViewController(), nullptr);
    EXPECT_EQ(this->detail, nullptr);
    // The focus is back on the headset's card, as Escape would have left it: Tab goes on from
    // there, not from the window's first control.
    QWidget* picture = this->headsetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(this->focused(), picture) << describeControl(this->focused());
    EXPECT_GE(ringContrast(picture), focusRingContrast);
}

// As in the README's try, with both simulated headsets: after its update the headset leaves its
// update mode as after a real one. It goes, which closes its screen at once, while its card is
// gone, and comes back a few seconds later. Meanwhile the focus waits on the first control of the
// list, and goes back to the headset's picture as its card comes back, with its ring each time;
// unless the user has moved it meanwhile, which the second time round they do.
TYPED_TEST(FirmwarePageRoadTest, AfterASuccessTheFocusWaitsInTheListUntilTheHeadsetIsBack) {
    this->upgradeThroughThePage(false);
    ASSERT_FALSE(this->HasFatalFailure());
    ASSERT_TRUE(this->imageWritten);
    const auto headsetGoes = [this] {
        this->devices.disconnect(TypeParam::line);
        this->settle();
        EXPECT_EQ(this->list()->presentedViewController(), nullptr);
        EXPECT_EQ(this->detail, nullptr);
        ASSERT_EQ(this->headsetPicture(), nullptr);
        const std::vector<DeviceCardView*> cards = this->list()->cardViews();
        ASSERT_EQ(cards.size(), 1U);
        // The list's first control: Tab's first stop on the card left, its current profile.
        QWidget* first = cards.front()->currentProfileBtn();
        EXPECT_EQ(this->focused(), first) << describeControl(this->focused());
        EXPECT_GE(ringContrast(first), focusRingContrast);
    };
    const auto headsetComesBack = [this] {
        this->loop.advance(4s);
        this->settle();
        this->devices.connect(TypeParam::line);
        this->settle();
        ASSERT_NE(this->headsetPicture(), nullptr);
    };

    ASSERT_NO_FATAL_FAILURE(headsetGoes());
    ASSERT_NO_FATAL_FAILURE(headsetComesBack());
    QWidget* picture = this->headsetPicture();
    EXPECT_EQ(this->focused(), picture) << describeControl(this->focused());
    EXPECT_GE(ringContrast(picture), focusRingContrast);

    // The user opens the screen again; the headset goes again (unplugged), and this time the
    // user moves the focus before it comes back: it stays where they put it.
    typeKey(this->window, Qt::Key_Space);
    this->settle();
    this->detail =
        qobject_cast<FirmwareDetailViewController*>(this->list()->presentedViewController());
    ASSERT_NE(this->detail, nullptr);
    ASSERT_NO_FATAL_FAILURE(headsetGoes());
    typeKey(this->window, Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* moved = this->focused();
    ASSERT_NE(moved, nullptr);
    ASSERT_NO_FATAL_FAILURE(headsetComesBack());
    EXPECT_EQ(this->focused(), moved) << describeControl(this->focused());
}

// With the upgraded headset the only one, its going leaves the empty page: the focus waits on
// that page's first control, with its ring, and goes back to the headset's picture as it comes
// back.
TYPED_TEST(FirmwarePageRoadTest, AfterASuccessOfTheOnlyHeadsetTheFocusWaitsOnTheEmptyPage) {
    this->upgradeThroughThePage(false, false);
    ASSERT_FALSE(this->HasFatalFailure());
    ASSERT_TRUE(this->imageWritten);
    this->devices.disconnect(TypeParam::line);
    this->settle();
    EXPECT_EQ(this->list()->presentedViewController(), nullptr);
    BlankViewController* empty = this->root()->blankVC();
    ASSERT_TRUE(this->shows(empty));
    QWidget* first = this->focused();
    ASSERT_NE(first, nullptr) << "no control has the focus";
    EXPECT_TRUE(empty->isAncestorOf(first)) << describeControl(first);
    EXPECT_TRUE(this->shows(first));
    EXPECT_GE(ringContrast(first), focusRingContrast);

    this->loop.advance(4s);
    this->settle();
    this->devices.connect(TypeParam::line);
    this->settle();
    QWidget* picture = this->headsetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(this->focused(), picture) << describeControl(this->focused());
    EXPECT_GE(ringContrast(picture), focusRingContrast);
}

TYPED_TEST(FirmwarePageRoadTest,
           AFailedUpgradeSaysSoUnlocksTheWindowAndGivesUpdateNowTheFocusBack) {
    this->upgradeThroughThePage(true);
    ASSERT_FALSE(this->HasFatalFailure());

    EXPECT_FALSE(this->checksumConfirmed);
    EXPECT_EQ(this->hudText(), QStringLiteral("Upgrade Failed"));
    ASSERT_NE(this->headsetCard, nullptr);
    EXPECT_TRUE(this->headsetCard->takesInput());
    EXPECT_FALSE(this->windowLocked());
    EXPECT_EQ(this->environment.closeButtonStates, (std::vector<bool>{false, true}));
    // The user is back on the button they started the upgrade with, and sees it.
    QPushButton* start = this->headsetCard->beginUpdateBtn();
    EXPECT_EQ(this->focused(), start) << describeControl(this->focused());

    this->loop.advance(4s);
    this->settle();
    EXPECT_TRUE(this->hudText().isEmpty());
    ASSERT_NE(this->detail, nullptr);
    EXPECT_EQ(this->list()->presentedViewController(), this->detail.data());
    ASSERT_NE(this->headsetCard, nullptr);
    EXPECT_TRUE(this->shows(start));
    EXPECT_EQ(this->focused(), start) << describeControl(this->focused());
    EXPECT_TRUE(showsWhole(start));
    EXPECT_GE(ringContrast(start), focusRingContrast);
}

}  // namespace
}  // namespace quorvel::testing
