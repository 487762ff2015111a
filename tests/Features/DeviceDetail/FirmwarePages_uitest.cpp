// The firmware pages and cards on a fake HTTP client and a virtual clock: which cards a page shows,
// when it asks the update server, what a card shows of its context, and how a card starts an
// upgrade and ends it.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <chrono>
#include <nlohmann/json.hpp>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/HUD.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Device/Headset/Common/HeadsetDataRecords.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"
#include "Features/DeviceDetail/Firmware/FirmwareProgressBar.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/DeviceDetail/Mouse/Corvane/Common/MCV_FeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Models/DeviceCardViewModel.h"
#include "Features/Manager/Network/APIManager.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Support/FakeHttpClient.h"
#include "Support/FirmwareTestFolder.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;
using Kind = FirmwareViewModel::Kind;

// Builds the body of a successful server answer: code 200 and a data object with the four fields
// the checks read. The default digest has the right form but does not belong to the bytes the
// tests deliver, so an upgrade started from such a record ends when its download is compared with
// it. A test that needs a matching image must pass its own md5.
std::string recordReply(const std::string& version, const std::string& tip = "Fixes.",
                        const std::string& md5 = "0123456789abcdef0123456789abcdef") {
    const nlohmann::json data{{"version", version},
                              {"name", "https://files.example.com/fw.bin"},
                              {"md5", md5},
                              {"tip", tip}};
    return nlohmann::json{{"code", 200}, {"data", data}}.dump();
}

template <typename Model>
std::shared_ptr<Model> versionsModel(std::optional<Bytes> device, std::optional<Bytes> dongle) {
    auto model = std::make_shared<Model>();
    model->update([&](auto& fields) {
        if (device) {
            fields.deviceVersionData =
                std::make_shared<const HeadsetVersionInfoData>(HeadsetVersionInfoData{device});
        }
        if (dongle) {
            fields.dongleVersionData =
                std::make_shared<const HeadsetVersionInfoData>(HeadsetVersionInfoData{dongle});
        }
    });
    return model;
}

// The length test has to come first. The sizes are unsigned, so for a text of 3 characters and the
// 13 of "/getDongleOta" the difference would wrap to a huge position and compare would throw; with
// the test the answer is simply false.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The firmware card models of each headset line and the data model its device manager holds.
template <typename CardModel, typename DataModelType>
struct HeadsetLine {
    using Card = CardModel;
    using DataModel = DataModelType;
};
using CorvaneLine = HeadsetLine<HCV_FirmwareViewModel, HCV_DataModel>;
using PallixLine = HeadsetLine<HPX_FirmwareViewModel, HPX_DataModel>;
using TamberLine = HeadsetLine<HTB_FirmwareViewModel, HTB_DataModel>;
using Rondel3Line = HeadsetLine<HRD_FirmwareViewModel, HRD_DataModel>;

// Fixture for pages whose server is the fake client and whose time is the run loop's virtual
// clock. Nothing is answered by itself: a test answers a request by its index, and a download
// stays open until the test completes it, so an upgrade can be held halfway for as long as a test
// needs.
class FirmwarePageTest : public RootScreenTest {
  protected:
    // A card model whose context talks to the fake server and reads `deviceData`.
    template <typename CardModel>
    std::shared_ptr<CardModel> card(Kind kind) {
        // No upgrade manager is set here, so the tests in these groups take an upgrade as far as
        // its download and not into a device. Each call makes a new model with its own context,
        // while the server, the client and the device data are shared through the fixture.
        typename CardModel::ContextEnvironment env;
        env.api = &api;
        env.http = &http;
        env.runLoop = &loop;
        env.notifications = &center;
        // What the context prints is dropped, which keeps it out of the test's output.
        env.standardOutput = [](std::string_view) {};
        // The lambda reads deviceData when it is called, not when the card is made, so a test can
        // give a device to a card that already exists. The cast yields null both when no device is
        // set and when the data belongs to another line, so the type set in deviceData has to
        // match CardModel.
        env.dataModel = [this] {
            return std::dynamic_pointer_cast<const typename CardModel::DeviceDataModel>(deviceData);
        };
        return CardModel::make(kind, std::move(env));
    }

    // The detail screen with the firmware page of a line, presented over the root.
    template <typename CardModel>
    FirmwareDetailViewController* presentDetail() {
        // The factory ignores the data model it is handed and makes its card from CardModel, whose
        // context reads deviceData instead. That keeps one source for the versions of both cards.
        auto* detail = new FirmwareDetailViewController(
            [this](Kind kind, const std::shared_ptr<DataModel>&) -> FirmwareViewModelPtr {
                return card<CardModel>(kind);
            });
        // The metadata names the Corvane line whichever CardModel is asked for; the cards come
        // from the factory above, so this does not choose them. It is set before the screen is
        // presented.
        detail->device =
            std::make_shared<DeviceMetadata>(DeviceType::headset(HeadsetSubtype::corvane));
        root->present(detail, false);
        settle();
        return detail;
    }
    // Gives null both for a screen without pages and for a first page of another class, so a test
    // that is not sure of its page asserts on the result before using it.
    static FirmwareViewController* pageOf(FirmwareDetailViewController* detail) {
        const auto pages = detail->featurePageViewControllers();
        return pages.empty() ? nullptr : qobject_cast<FirmwareViewController*>(pages.front());
    }
    static FirmwareUpdateView* body(FeatureCardView* card) {
        return qobject_cast<FirmwareUpdateView*>(card->contentView());
    }
    // On a headset page index 0 is the dongle card and index 1 the headset card. An index past the
    // end gives null, not a read outside the list.
    static FirmwareUpdateView* body(FirmwareViewController* page, std::size_t index) {
        const auto cards = page->cardViews();
        return index < cards.size() ? body(cards[index]) : nullptr;
    }
    // Asks whether the view would be seen if its window were shown, so a hidden parent counts as
    // hidden while the state of the window itself does not matter.
    static bool shows(QWidget* view) { return view->isVisibleTo(view->window()); }
    // The status box's icon as drawn: the tick of an up-to-date device, or the neutral mark.
    enum class StatusIcon { tick, information, warning, other };
    // Recognises the icon by drawing each candidate at the label's size and comparing the pixels.
    // Shape and colour must both match: a tick in the wrong colour comes out as other. The
    // comparison also depends on the card drawing at the same size and the same pixel ratio of
    // 2.0, so a change of either in the view must be followed here.
    static StatusIcon statusIcon(FirmwareUpdateView* card) {
        const QImage shown = card->upToDateIcon()->pixmap().toImage();
        const QSize side = card->upToDateIcon()->size();
        const auto drawn = [&](const char* name, const char* color) {
            return tintedIconNamed(name, namedColor(color), side).pixmap(side, 2.0).toImage();
        };
        if (shown == drawn(FirmwareUpdateView::upToDateIconName, "c_firmware_up_to_date")) {
            return StatusIcon::tick;
        }
        if (shown == drawn(FirmwareUpdateView::informationIconName, "c_text_secondary")) {
            return StatusIcon::information;
        }
        if (shown == drawn(FirmwareUpdateView::warningIconName, "c_firmware_check_failed")) {
            return StatusIcon::warning;
        }
        return StatusIcon::other;
    }
    // Returns the text of the first HUD that is shown, or an empty string when none is. The tests
    // take an empty result to mean that no message is on the screen.
    QString hudText() const {
        for (HUD* hud : root->findChildren<HUD*>()) {
            if (hud->isShown()) {
                return hud->labelText();
            }
        }
        return {};
    }
    // The fake client only queues the answer: running the loop hands it to the waiting check, and
    // settling then lets the widgets take up the result, so the order matters. The index counts
    // requests from the start of the test, cancelled ones included; after a page is shown twice
    // its latest pair is 2 and 3.
    void respond(std::size_t index, const std::string& body, int status = 200) {
        http.respond(index, status, body);
        loop.runPending();
        settle();
    }
    // Returns the whole URL, which is why callers compare only its end. An index without a request
    // throws instead of returning an empty text.
    std::string requestPath(std::size_t index) const {
        return http.requests().at(index).request.url;
    }

    // The declaration order is needed: the client is built from a path in the folder, and the API
    // manager is given the client's address. Destruction runs the other way, so each goes before
    // what it was built on.
    FirmwareTestFolder folder;
    FakeHttpClient http{loop, folder.path() / "downloads"};
    APIManager api{"https://api.example.com/zk/Ota", &http};
    NotificationCenter center;
    std::shared_ptr<DataModel> deviceData;
};

// --- card models ---

TEST_F(FirmwarePageTest, ACardIsWiderInPolishAndCzechAndTitledByItsTarget) {
    // Only Polish and Czech widen the card, by 10 and 20 over the usual 300; the height stays 560
    // throughout. English, German, Dutch and French are listed to show that the other lengths of
    // text do not change it.
    const std::pair<AppLanguage, double> widths[] = {
        {AppLanguage::English, 300}, {AppLanguage::German, 300}, {AppLanguage::Dutch, 300},
        {AppLanguage::Polish, 310},  {AppLanguage::Czech, 320},  {AppLanguage::French, 300}};
    for (const auto& [language, width] : widths) {
        setLanguage(settings, language);
        const auto model = card<HCV_FirmwareViewModel>(Kind::headset);
        EXPECT_EQ(model->size, QSizeF(width, 560)) << rawValue(language);
        EXPECT_EQ(model->contentEdge, QMarginsF(38, 90, 30, 30));
        EXPECT_FALSE(model->showArrow);
    }
    // A card keeps the width of the language it was made in.
    setLanguage(settings, AppLanguage::Czech);
    const auto czech = card<HCV_FirmwareViewModel>(Kind::dongle);
    setLanguage(settings, AppLanguage::English);
    EXPECT_EQ(czech->size.width(), 320);

    EXPECT_EQ(czech->cardTitle(), QStringLiteral("Dongle Firmware"));
    EXPECT_EQ(card<HRD_FirmwareViewModel>(Kind::headset)->cardTitle(),
              QStringLiteral("Headset Firmware"));
    // For a mouse, Kind::headset stands for the device itself as opposed to its dongle, so the
    // same kind is titled "Mouse Firmware" here and "Headset Firmware" on a headset line.
    EXPECT_EQ(MTB_FirmwareViewModel::make(Kind::headset)->cardTitle(),
              QStringLiteral("Mouse Firmware"));
    EXPECT_EQ(MCV_FirmwareViewModel::make(Kind::dongle)->cardTitle(),
              QStringLiteral("Dongle Firmware"));
}

TEST_F(FirmwarePageTest, TheVersionsComeFromTheDeviceAndTheNewVersionFromTheServersRecord) {
    // An absent device means that the version was not reported, though a data model exists. An
    // absent server version means that no check is made at all in that case.
    struct Case {
        const char* name;
        std::optional<Bytes> device;
        std::optional<std::string> server;
        QString current;
        bool newer;
    };
    const Case cases[] = {
        {"older device", Bytes{1, 0, 2, 2}, "1.0.2.3", QStringLiteral("1.0.2.2"), true},
        {"same version", Bytes{1, 0, 2, 2}, "1.0.2.2", QStringLiteral("1.0.2.2"), false},
        {"newer device", Bytes{1, 0, 2, 2}, "1.0.1.9", QStringLiteral("1.0.2.2"), false},
        {"three bytes", Bytes{1, 2, 3}, "1.0.2.3", QStringLiteral("1.2.3"), false},
        {"server version of three parts", Bytes{1, 0, 2, 2}, "1.0.3", QStringLiteral("1.0.2.2"),
         false},
        {"no version reported", std::nullopt, "1.0.2.3", QString(), false},
        {"no record", Bytes{1, 0, 2, 2}, std::nullopt, QStringLiteral("1.0.2.2"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deviceData = versionsModel<HCV_DataModel>(c.device, std::nullopt);
        const auto model = card<HCV_FirmwareViewModel>(Kind::headset);
        if (c.server) {
            // The check must report that it started, since the next line answers the newest
            // request. The index is taken from the count because requests of earlier cases stay in
            // the client's list.
            ASSERT_TRUE(model->checkUpdate({}));
            respond(http.requests().size() - 1, recordReply(*c.server));
            // The server's version is kept as received even when it is older or cannot be
            // compared; whether it is worth offering is a separate answer, given by hasNewVersion.
            EXPECT_EQ(model->newVersion(), QString::fromStdString(*c.server));
        }
        EXPECT_EQ(model->currentVersion(), c.current);
        // The raw bytes are compared as an optional, so the case without a reported version
        // requires an absent value and not an empty list of bytes.
        EXPECT_EQ(model->currentVersionData(), c.device);
        EXPECT_EQ(model->hasNewVersion(), c.newer);
    }
}

// --- pages ---

template <typename Line>
class HeadsetFirmwarePageTest : public FirmwarePageTest {};
using HeadsetLines = ::testing::Types<CorvaneLine, PallixLine, TamberLine, Rondel3Line>;
TYPED_TEST_SUITE(HeadsetFirmwarePageTest, HeadsetLines);

// Runs once for each headset line. Requests come in pairs, dongle first: showing the page makes 0
// and 1, showing it again makes 2 and 3. The later answers are addressed by those numbers, so a
// change in the order of asking breaks more than the checks of the paths.
TYPED_TEST(HeadsetFirmwarePageTest, ShowsDongleThenHeadsetAndAsksForBothEachTimeItShows) {
    this->deviceData =
        versionsModel<typename TypeParam::DataModel>(Bytes{1, 0, 2, 2}, Bytes{0, 1, 0, 5});
    // The base class depends on the type parameter, so its members are reached through this, and
    // the word template is needed for the compiler to read the angle brackets as template
    // arguments.
    FirmwareDetailViewController* detail = this->template presentDetail<typename TypeParam::Card>();
    FirmwareViewController* page = this->pageOf(detail);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(detail->container()->featureButtons().front()->isVisibleTo(detail), true);

    const auto cards = page->cardViews();
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0]->cardViewModel(), page->dongleFirmware());
    EXPECT_EQ(cards[1]->cardViewModel(), page->headsetFirmware());
    EXPECT_EQ(cards[0]->titleBtn()->accessibleName(), QStringLiteral("Dongle Firmware"));
    EXPECT_EQ(cards[1]->titleBtn()->accessibleName(), QStringLiteral("Headset Firmware"));
    EXPECT_EQ(this->body(cards[1])->currentVersionLabel()->text(), QStringLiteral("1.0.2.2"));
    EXPECT_EQ(this->body(cards[0])->currentVersionLabel()->text(), QStringLiteral("0.1.0.5"));

    ASSERT_EQ(this->http.requests().size(), 2U);
    EXPECT_TRUE(endsWith(this->requestPath(0), "/getDongleOta"));
    EXPECT_TRUE(endsWith(this->requestPath(1), "/getProOta"));
    if constexpr (std::is_same_v<TypeParam, Rondel3Line>) {
        // The edition asked for follows each target's own version.
        const auto language = [this](std::size_t index) {
            return nlohmann::json::parse(this->http.requests()[index].request.body)["language"];
        };
        EXPECT_EQ(language(0), std::string(APIManager::euEditionLanguage));
        EXPECT_EQ(language(1), std::string(APIManager::usEditionLanguage));
    }

    // Shown again before an answer: the running checks give way to new ones.
    page->hide();
    // Looked at before the page is shown again, so it is the hiding that cancels the checks and
    // not the start of new ones.
    EXPECT_TRUE(this->http.requests()[0].state->isCancelled());
    EXPECT_TRUE(this->http.requests()[1].state->isCancelled());
    page->show();
    ASSERT_EQ(this->http.requests().size(), 4U);
    EXPECT_TRUE(endsWith(this->requestPath(2), "/getDongleOta"));

    // A headset record refreshes the headset card only; a failed dongle check refreshes nothing.
    this->respond(3, recordReply("1.0.2.3", "Clearer microphone."));
    EXPECT_TRUE(this->shows(this->body(cards[1])->outdateView()));
    EXPECT_EQ(this->body(cards[1])->newVersionLabel()->text(), QStringLiteral("1.0.2.3"));
    // The HTTP status is still 200 here; the failure is the code inside the body. It arrives after
    // the headset's answer, so it also shows that the cards do not depend on the order of the
    // replies.
    this->respond(2, R"({"code": 500, "msg": "busy"})");
    EXPECT_TRUE(this->shows(this->body(cards[0])->upToDateView()));
    EXPECT_TRUE(this->body(cards[0])->newVersionLabel()->text().isEmpty());
}

TEST_F(FirmwarePageTest, LeavingThePageCancelsItsChecksAndNoAnswerReachesAPageThatIsGone) {
    deviceData = versionsModel<HCV_DataModel>(Bytes{1, 0, 2, 2}, Bytes{0, 1, 0, 5});
    // The test makes and holds the card models itself, so they outlive the page and can still be
    // asked afterwards whether a late answer got through.
    const auto dongle = card<HCV_FirmwareViewModel>(Kind::dongle);
    const auto headset = card<HCV_FirmwareViewModel>(Kind::headset);
    QPointer<FirmwareViewController> page(new FirmwareViewController(
        std::make_shared<FirmwareFeaturesViewModel>(nullptr, nullptr, nullptr), dongle, headset,
        root));
    page->setGeometry(0, 0, 1200, 700);
    page->show();
    settle();
    ASSERT_EQ(http.requests().size(), 2U);

    delete page.data();
    settle();
    EXPECT_TRUE(http.requests()[0].state->isCancelled());
    EXPECT_TRUE(http.requests()[1].state->isCancelled());
    // The headset's request was cancelled when the page was deleted, and it is answered all the
    // same. The model must keep no version from it, so cancelling has to cut the answer off as
    // well as mark the request.
    respond(1, recordReply("1.0.2.3"));
    EXPECT_FALSE(headset->newVersion());
    EXPECT_FALSE(headset->hasNewVersion());
}

TEST_F(FirmwarePageTest, NothingIsAskedWithoutADeviceNorForATargetThatIsUpgrading) {
    // deviceData is still empty when the screen is presented, so the contexts find no data model
    // and the page sends nothing, where it would otherwise ask for both targets.
    FirmwareDetailViewController* detail = presentDetail<HCV_FirmwareViewModel>();
    FirmwareViewController* page = pageOf(detail);
    EXPECT_TRUE(http.requests().empty());
    EXPECT_TRUE(shows(body(page, 1)->upToDateView()));
    EXPECT_EQ(body(page, 1)->upToDateLab()->text(),
              QStringLiteral("The device has not reported its firmware version yet."));
    EXPECT_EQ(statusIcon(body(page, 1)), StatusIcon::information) << "nothing known is up to date";
    EXPECT_FALSE(body(page, 1)->confirmsUpToDate());
    EXPECT_FALSE(shows(body(page, 1)->currentVersionLabel()));

    // The existing cards see the new device at their next question. Only the headset is checked,
    // by hand, so its request is number 0 and the dongle has not been asked yet.
    deviceData = versionsModel<HCV_DataModel>(Bytes{1, 0, 2, 2}, Bytes{0, 1, 0, 5});
    page->headsetFirmware()->checkUpdate({});
    respond(0, recordReply("1.0.2.3"));
    page->headsetFirmware()->beginUpgrade({}, {});
    // The fake client holds the download open, so the upgrade is still running while the page is
    // hidden and shown. That adds a single request, number 1, for the dongle; asking for the
    // headset too would make the count 3.
    ASSERT_TRUE(page->headsetFirmware()->isUpgrading());
    page->hide();
    page->show();
    ASSERT_EQ(http.requests().size(), 2U);
    EXPECT_TRUE(endsWith(requestPath(1), "/getDongleOta"));
}

TEST_F(FirmwarePageTest, AMousePageShowsItsOneCardAndAsksNothing) {
    for (const FirmwareViewModelPtr& mouse :
         {FirmwareViewModelPtr(MTB_FirmwareViewModel::make(Kind::headset)),
          FirmwareViewModelPtr(MCV_FirmwareViewModel::make(Kind::headset))}) {
        // The page is handed a dongle model as well, yet must show one card: for a mouse the
        // dongle model is left out. The features model gets null arguments, as this test uses the
        // cards alone.
        auto* page = new FirmwareViewController(
            std::make_shared<FirmwareFeaturesViewModel>(nullptr, nullptr, nullptr),
            MTB_FirmwareViewModel::make(Kind::dongle), mouse, root);
        // Where the detail screen puts its page, below its header.
        page->setGeometry(40, 96, 1200, 700);
        page->show();
        settle();
        const auto cards = page->cardViews();
        ASSERT_EQ(cards.size(), 1U);
        EXPECT_EQ(cards[0]->cardViewModel(), mouse);
        EXPECT_EQ(cards[0]->titleBtn()->accessibleName(), QStringLiteral("Mouse Firmware"));
        FirmwareUpdateView* shown = body(cards[0]);
        EXPECT_TRUE(shows(shown->upToDateView()));
        EXPECT_EQ(shown->upToDateLab()->text(),
                  QStringLiteral("No firmware updates are offered for this mouse."));
        EXPECT_EQ(statusIcon(shown), StatusIcon::information) << "no tick: nothing is checked";
        EXPECT_FALSE(shown->confirmsUpToDate());
        EXPECT_FALSE(shows(shown->currentVersionLabel()));
        EXPECT_FALSE(shows(shown->outdateView()));
        EXPECT_FALSE(shows(shown->updateBtnsView()));
        EXPECT_FALSE(shows(shown->progressView()));
        snapshotLightAndDark(root, QStringLiteral("firmware_page_mouse"));
        // Removed before the next mouse is shown, so that each snapshot of the root holds one
        // page.
        delete page;
    }
    EXPECT_TRUE(http.requests().empty());
}

TEST_F(FirmwarePageTest, ACorvaneOrRondel3CardOpensItsDetailScreenWithTheFirmwarePage) {
    for (const HeadsetSubtype line : {HeadsetSubtype::corvane, HeadsetSubtype::rondel3}) {
        const DeviceType type = DeviceType::headset(line);
        SCOPED_TRACE(type.description());
        // The first branch names the base pointer type outright, because the two branches make
        // pointers to unrelated classes and the conditional needs one type that both convert to.
        devices.dataModels[line] =
            line == HeadsetSubtype::corvane
                ? std::shared_ptr<DataModel>(std::make_shared<HCV_DataModel>())
                : std::make_shared<HRD_DataModel>();
        // The data model and the online state are set before the card is made and refreshed, so
        // the click below meets a device that is there.
        devices.online[line] = true;
        auto* view = new DeviceCardView(root);
        view->setModel(std::make_shared<DeviceCardViewModel>(std::make_shared<DeviceMetadata>(type),
                                                             &profiles));
        view->refreshUI();
        QTest::mouseClick(view->deviceImageView(), Qt::LeftButton);
        settle();

        auto* detail = qobject_cast<FirmwareDetailViewController*>(root->presentedViewController());
        ASSERT_NE(detail, nullptr);
        const auto buttons = detail->container()->featureButtons();
        // Counts the visible buttons instead of looking at the first, so a button for a further
        // feature would fail the test even with the firmware button in place.
        EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                                [&](QPushButton* b) { return b->isVisibleTo(detail); }),
                  1);
        FirmwareViewController* page = pageOf(detail);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->cardViews().size(), 2U);
        // The screen goes before the next line's card is clicked; otherwise the presented screen
        // found in the next pass could be the one left from this pass.
        root->dismiss(false);
        settle();
        delete view;
    }
}

// --- the card ---

TEST_F(FirmwarePageTest, TheCardOffersAnUpdateOnlyForANewerVersionAndShowsItsNotesAsText) {
    deviceData = versionsModel<HCV_DataModel>(Bytes{1, 0, 2, 2}, Bytes{0, 1, 0, 5});
    FirmwareViewController* page = pageOf(presentDetail<HCV_FirmwareViewModel>());
    FirmwareUpdateView* headset = body(page, 1);
    EXPECT_TRUE(headset->newVersionLabel()->text().isEmpty());
    // Only the headset's request is answered; the dongle's stays open, which must not hold back
    // the headset card.
    respond(1, recordReply("1.0.2.2"));
    EXPECT_TRUE(shows(headset->upToDateView()));
    EXPECT_EQ(headset->upToDateLab()->text(), QStringLiteral("Firmware is up to date."));
    EXPECT_EQ(statusIcon(headset), StatusIcon::tick);
    EXPECT_TRUE(headset->confirmsUpToDate());
    // The notes' box, which draws their background, goes with them.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{headset->outdateView(), headset->versionInfoView(),
                                         headset->updateBtnsView(), headset->progressView()}) {
        EXPECT_FALSE(shows(hidden)) << hidden->objectName().toStdString();
    }
    // The status box keeps its own height: the card's room is not spread over it.
    QWidget* status = headset->upToDateView();
    // The height a text needs depends on the width it wraps at, so the expected value is asked for
    // at the box's present width. A layout that stretched the box to fill the card would make it
    // taller than this.
    EXPECT_EQ(status->height(), status->heightForWidth(status->width()));
    snapshotLightAndDark(root, QStringLiteral("firmware_page_up_to_date"));

    const std::string notes = "<b>Clearer</b> microphone & longer battery life.\n- Fewer drops.";
    page->hide();
    page->show();
    respond(3, recordReply("1.0.2.3", notes));
    respond(2, recordReply("0.1.0.5"));
    EXPECT_FALSE(shows(headset->upToDateView()));
    for (QWidget* shown : std::initializer_list<QWidget*>{
             headset->outdateView(), headset->versionInfoView(), headset->versionInfoTextView(),
             headset->updateBtnsView(), headset->beginUpdateBtn()}) {
        EXPECT_TRUE(shows(shown)) << shown->objectName().toStdString();
    }
    EXPECT_FALSE(shows(headset->localUpdateBtn()));
    EXPECT_FALSE(shows(headset->progressView()));
    EXPECT_EQ(headset->newVersionLabel()->text(), QStringLiteral("1.0.2.3"));
    // The plain text must equal the notes as sent, with their tags, ampersand and line break. Were
    // they taken as rich text, the tags around "Clearer" would be read as markup and missing from
    // the result.
    EXPECT_EQ(headset->versionInfoTextView()->toPlainText(), QString::fromStdString(notes));
    EXPECT_TRUE(shows(body(page, 0)->upToDateView()));
    snapshotLightAndDark(root, QStringLiteral("firmware_page_new_version"));

    // The longer texts of other languages, with the notes.
    const QString englishButton = headset->beginUpdateBtn()->text();
    for (const auto& [language, suffix] :
         {std::pair{AppLanguage::German, "_de"}, std::pair{AppLanguage::Polish, "_pl"}}) {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        root->dismiss(false);
        settle();
        // Counted before the screen is presented, so the dongle's request has this index and the
        // headset's the next one, however many requests the earlier passes made.
        const std::size_t asked = http.requests().size();
        FirmwareUpdateView* translated = body(pageOf(presentDetail<HCV_FirmwareViewModel>()), 1);
        respond(asked + 1, recordReply("1.0.2.3", notes));
        respond(asked, recordReply("0.1.0.5"));
        EXPECT_TRUE(shows(translated->versionInfoView()));
        EXPECT_NE(translated->beginUpdateBtn()->text(), englishButton);
        snapshotLightAndDark(root, QStringLiteral("firmware_page_new_version") + suffix);
    }
    // The last pass leaves Polish in place, so the installed texts and the stored setting both go
    // back to English.
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
    setLanguage(settings, AppLanguage::English);
}

TEST_F(FirmwarePageTest, OnlyTheServersAnswerTicksACardAndAFailedCheckSaysWhy) {
    enum class Reply { none, record, error };
    struct Case {
        const char* name;
        std::optional<Bytes> device;
        Reply reply;
        std::string record;     // the server's version, or the failure's body
        HttpErrorKind failure;  // with Reply::error and an empty record
        QString text;
        StatusIcon icon;
    };
    using K = HttpErrorKind;
    const QString unreachable = QStringLiteral(
        "Could not check for updates: the update server cannot be reached. Check the network "
        "connection.");
    const QString serverError =
        QStringLiteral("Could not check for updates: the update server answered with an error.");
    const QString notComparable =
        QStringLiteral("The newest version could not be compared with the installed one.");
    // The rows fall into three outcomes. A comparable answer that is not newer gives the tick; a
    // failed check, or versions that cannot be compared, give the warning; a check still running
    // or a device without a version gives the neutral mark. The failure kind matters only where
    // the reply is an error with an empty record; elsewhere it just fills the field.
    const Case cases[] = {
        {"still checking", Bytes{1, 0, 2, 2}, Reply::none, "", K::cannotConnect,
         QStringLiteral("Checking for updates…"), StatusIcon::information},
        {"same version", Bytes{1, 0, 2, 2}, Reply::record, "1.0.2.2", K::cannotConnect,
         QStringLiteral("Firmware is up to date."), StatusIcon::tick},
        {"device ahead", Bytes{1, 0, 2, 2}, Reply::record, "1.0.1.9", K::cannotConnect,
         QStringLiteral("Firmware is up to date."), StatusIcon::tick},
        {"no network", Bytes{1, 0, 2, 2}, Reply::error, "", K::cannotConnect, unreachable,
         StatusIcon::warning},
        {"no answer in time", Bytes{1, 0, 2, 2}, Reply::error, "", K::timedOut, unreachable,
         StatusIcon::warning},
        {"server status 503", Bytes{1, 0, 2, 2}, Reply::error, "", K::responseValidationFailed,
         serverError, StatusIcon::warning},
        {"server code 500", Bytes{1, 0, 2, 2}, Reply::error, R"({"code": 500, "msg": "busy"})",
         K::cannotConnect, serverError, StatusIcon::warning},
        {"answer without a record", Bytes{1, 0, 2, 2}, Reply::error, R"({"code": 200})",
         K::cannotConnect, serverError, StatusIcon::warning},
        {"server version of three parts", Bytes{1, 0, 2, 2}, Reply::record, "1.0.3",
         K::cannotConnect, notComparable, StatusIcon::warning},
        {"device version of three parts", Bytes{1, 2, 3}, Reply::record, "1.0.2.2",
         K::cannotConnect, notComparable, StatusIcon::warning},
        {"version not reported", std::nullopt, Reply::record, "1.0.2.2", K::cannotConnect,
         QStringLiteral("The device has not reported its firmware version yet."),
         StatusIcon::information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deviceData = versionsModel<HCV_DataModel>(c.device, Bytes{0, 1, 0, 5});
        FirmwareDetailViewController* detail = presentDetail<HCV_FirmwareViewModel>();
        FirmwareUpdateView* headset = body(pageOf(detail), 1);
        // The headset is asked after the dongle, so the newest request is its own. The count keeps
        // growing from case to case, which rules out a fixed index.
        const std::size_t request = http.requests().size() - 1;
        if (c.reply == Reply::record) {
            respond(request, recordReply(c.record));
        } else if (c.reply == Reply::error && !c.record.empty()) {
            // These failures travel as ordinary answers with HTTP status 200 and are recognised
            // from their body: a code other than success, or a success without a data object.
            respond(request, c.record);
        } else if (c.reply == Reply::error) {
            // A failure of the transport has no body and so does not go through respond; the loop
            // and the widgets have to be run by hand afterwards.
            http.fail(request, HttpError{c.failure, "refused", std::nullopt});
            loop.runPending();
            settle();
        }
        EXPECT_TRUE(shows(headset->upToDateView()));
        EXPECT_EQ(headset->upToDateLab()->text(), c.text);
        EXPECT_EQ(statusIcon(headset), c.icon);
        // Tick and warning are tied to one query each, and the neutral mark must answer no to
        // both. A card can therefore never claim to be up to date while it reports a failed check.
        EXPECT_EQ(headset->confirmsUpToDate(), c.icon == StatusIcon::tick);
        EXPECT_EQ(headset->showsCheckFailure(), c.icon == StatusIcon::warning);
        EXPECT_FALSE(shows(headset->updateBtnsView()));
        // All three conditions are needed to pick the one row "no network": many rows carry
        // cannotConnect as a filler, and the row with server code 500 is an error with that kind
        // too, but has a record.
        if (c.reply == Reply::error && c.failure == K::cannotConnect && c.record.empty()) {
            snapshotLightAndDark(root, QStringLiteral("firmware_page_check_failed"));
        }
        root->dismiss(false);
        settle();
    }
}

// Without the HTTP library (or one it needs) no network helps: the card says that this system
// cannot check, and which library it lacks, in the user's language.
TEST_F(FirmwarePageTest, WithoutTheHttpLibraryTheCardSaysThisSystemCannotCheckAndWhy) {
    struct Case {
        AppLanguage language;
        std::optional<std::string> missingLibrary;
        QString text;
    };
    const Case cases[] = {
        {AppLanguage::English, "libcurl.so.4",
         QStringLiteral("Updates cannot be checked on this system: the library libcurl.so.4 is "
                        "missing or cannot be loaded.")},
        {AppLanguage::German, "libcrypto.so.3",
         QStringLiteral("Auf diesem System kann nicht nach Updates gesucht werden: Die Bibliothek "
                        "libcrypto.so.3 fehlt oder kann nicht geladen werden.")},
        // A client that is shutting down lacks nothing on this system.
        {AppLanguage::English, std::nullopt,
         QStringLiteral("Could not check for updates: the update server cannot be reached. "
                        "Check the network connection.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Both are set before the screen is made, the installed texts as well as the stored
        // setting, so that the card is built in the language of the case.
        ASSERT_TRUE(installInterfaceLanguage(c.language));
        setLanguage(settings, c.language);
        deviceData = versionsModel<HCV_DataModel>(Bytes{1, 0, 2, 2}, Bytes{0, 1, 0, 5});
        FirmwareDetailViewController* detail = presentDetail<HCV_FirmwareViewModel>();
        FirmwareViewController* page = pageOf(detail);
        const std::size_t asked = http.requests().size();
        // Counted after the presentation, the last two requests are the dongle's and the
        // headset's. Both are failed alike, as a missing library stops every check and both cards
        // must say so.
        for (const std::size_t request : {asked - 2, asked - 1}) {
            http.fail(request, HttpError{HttpErrorKind::clientUnavailable,
                                         "The HTTP client could not start.", std::nullopt,
                                         c.missingLibrary});
        }
        loop.runPending();
        settle();
        for (const std::size_t card : {0U, 1U}) {
            FirmwareUpdateView* firmware = body(page, card);
            EXPECT_TRUE(shows(firmware->upToDateView()));
            EXPECT_EQ(firmware->upToDateLab()->text(), c.text);
            EXPECT_EQ(statusIcon(firmware), StatusIcon::warning);
            EXPECT_TRUE(firmware->showsCheckFailure());
        }
        root->dismiss(false);
        settle();
    }
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
    setLanguage(settings, AppLanguage::English);
}

TEST_F(FirmwarePageTest, TheProgressBarSlidesToItsValueInVirtualTime) {
    FirmwareProgressBar bar;
    // The value asked for is reported at once by progress, while shownProgress follows with the
    // virtual clock: still 0 now, between 0 and 0.5 after 100 ms, and exactly 0.5 after 400 ms.
    // Code that needs the real state must not read the drawn one.
    bar.setProgress(0.5, true);
    EXPECT_EQ(bar.progress(), 0.5);
    EXPECT_EQ(bar.shownProgress(), 0.0);
    loop.advance(std::chrono::milliseconds(100));
    EXPECT_GT(bar.shownProgress(), 0.0);
    EXPECT_LT(bar.shownProgress(), 0.5);
    loop.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(bar.shownProgress(), 0.5);
    // A value above the range is held at the full bar, so 1.7 shows as 1.0, and without the slide
    // it shows there with no time passing.
    bar.setProgress(1.7, false);
    EXPECT_EQ(bar.shownProgress(), 1.0);
}

TEST_F(FirmwarePageTest, AFailedUpgradeSaysSoGivesInputBackAndKeepsTheScreen) {
    deviceData = versionsModel<HCV_DataModel>(Bytes{1, 0, 2, 2}, Bytes{0, 1, 0, 5});
    std::vector<std::string> announced;
    // Both observers write to one list, so the comparison further down checks their order and that
    // each came once, not merely that both were heard.
    const NotificationToken will =
        center.addObserver(std::string(FirmwareUpgradeNotification::hcvWillBegin),
                           [&](const Notification&) { announced.emplace_back("will"); });
    const NotificationToken did =
        center.addObserver(std::string(FirmwareUpgradeNotification::hcvDidEnd),
                           [&](const Notification&) { announced.emplace_back("did"); });
    FirmwareDetailViewController* detail = presentDetail<HCV_FirmwareViewModel>();
    FirmwareViewController* page = pageOf(detail);
    respond(1, recordReply("1.0.2.3"));
    FirmwareUpdateView* headset = body(page, 1);

    click(headset->beginUpdateBtn());
    settle();
    // The download is still open at this point, so these checks see the card in the middle of an
    // upgrade: input is taken away, the progress starts from 0% and the button is marked as
    // selected.
    EXPECT_FALSE(headset->takesInput());
    EXPECT_TRUE(shows(headset->progressView()));
    EXPECT_EQ(headset->progressLabel()->text(), QStringLiteral("0%"));
    EXPECT_EQ(headset->beginUpdateBtn()->text(), QStringLiteral("Updating…"));
    EXPECT_TRUE(headset->beginUpdateBtn()->property("selected").toBool());
    ASSERT_EQ(http.downloads().size(), 1U);
    snapshotLightAndDark(root, QStringLiteral("firmware_page_upgrading"));

    // The image does not match the record's digest.
    http.completeDownload(0, "not the firmware");
    settle();
    EXPECT_FALSE(page->headsetFirmware()->isUpgrading());
    EXPECT_EQ(hudText(), QStringLiteral("Upgrade Failed"));
    snapshotLightAndDark(root, QStringLiteral("firmware_page_upgrade_failed"));
    // The end is announced after a failure too. Whoever reacts to the beginning can rely on it to
    // undo what they did.
    EXPECT_EQ(announced, (std::vector<std::string>{"will", "did"}));
    EXPECT_TRUE(headset->takesInput());
    EXPECT_FALSE(shows(headset->progressView()));
    EXPECT_FALSE(headset->beginUpdateBtn()->property("selected").toBool());
    EXPECT_TRUE(shows(headset->beginUpdateBtn()));
    // Long enough for the failure message to go and for a screen that closed itself, as it does
    // three seconds after a success, to be gone. After a failure the screen must still be there.
    loop.advance(5s);
    settle();
    EXPECT_EQ(root->presentedViewController(), detail);
    EXPECT_TRUE(hudText().isEmpty());

    // A card made while an upgrade runs shows it, and starts no second one.
    click(headset->beginUpdateBtn());
    settle();
    page->reloadCards();
    settle();
    // The page is asked for its card again because reloading replaces the views while the models,
    // and the upgrade running in one of them, stay. The earlier pointer must not be used from here
    // on.
    FirmwareUpdateView* rebuilt = body(page, 1);
    EXPECT_TRUE(shows(rebuilt->progressView()));
    EXPECT_TRUE(rebuilt->beginUpdateBtn()->property("selected").toBool());
    click(rebuilt->beginUpdateBtn());
    settle();
    EXPECT_TRUE(page->headsetFirmware()->isUpgrading());
    // One download belongs to the upgrade that failed and one to the upgrade now running. A third
    // would mean that the new card's button had started another.
    EXPECT_EQ(http.downloads().size(), 2U);
    EXPECT_TRUE(hudText().isEmpty());
}

TEST_F(FirmwarePageTest, APickedFileIsJudgedByTheLineRulesBeforeItIsUpgraded) {
    deviceData = versionsModel<HRD_DataModel>(Bytes{1, 0, 0, 3}, Bytes{0, 1, 0, 5});
    FirmwareViewController* page = pageOf(presentDetail<HRD_FirmwareViewModel>());
    FirmwareUpdateView* headset = body(page, 1);
    const Bytes image = FirmwareTestFolder::pattern(5000);

    // A well-named dongle image on the headset card: its version shows, then the refusal.
    headset->onBtnLocalUpdate();
    // The button's handler returns with the dialog open instead of waiting for it, so the test can
    // pick a file in it and close it.
    QFileDialog* picker = headset->documentPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->fileMode(), QFileDialog::ExistingFile);
    picker->selectFile(
        QString::fromStdString(folder.write("QW5283_Dongle_V0.1.2.3_A1B2_D7.bin", image)));
    // QFileDialog makes its accept protected, while it is public in QDialog. The call is virtual,
    // so through the base class it still runs the file dialog's own version.
    static_cast<QDialog*>(picker)->accept();  // as the dialog's Open button does
    settle();
    EXPECT_EQ(headset->newVersionLabel()->text(), QStringLiteral("0.1.2.3"));
    // The alert goes over the page, the screen that holds the card.
    AlertController* alert = topAlert(page);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), L("headset_fw_version_invalid", "headset_fw_version_invalid"));
    EXPECT_TRUE(headset->takesInput());
    EXPECT_FALSE(page->headsetFirmware()->isUpgrading());
    // Answering the alert takes it away, so the alert found after the next file is that file's
    // own.
    alert->trigger(0);
    settle();

    // A name that does not parse leaves the label as it is.
    headset->upgradeFromLocalFile(QString::fromStdString(folder.write("notes.bin", image)));
    settle();
    EXPECT_EQ(headset->newVersionLabel()->text(), QStringLiteral("0.1.2.3"));
    ASSERT_NE(topAlert(page), nullptr);
    topAlert(page)->trigger(0);
    settle();

    // A headset image that fits the headset is judged fit; the dongle card takes dongle images.
    const std::string fitting = folder.write("QW5283_Headphone_V1.0.0.5_C3_D8.bin", image);
    EXPECT_TRUE(page->headsetFirmware()->judgeLocalFile(fitting).accepted);
    EXPECT_FALSE(page->dongleFirmware()->judgeLocalFile(fitting).accepted);

    // The Corvane card judges nothing: the image names its kind inside, and any file goes on.
    Bytes corvaneImage = FirmwareTestFolder::pattern(33000);
    corvaneImage[32800] = 1;
    corvaneImage[32801] = 2;
    corvaneImage[32802] = 3;
    corvaneImage[32803] = 4;
    const auto corvane = card<HCV_FirmwareViewModel>(Kind::headset);
    const FirmwareViewModel::LocalFile judged =
        corvane->judgeLocalFile(folder.write("any-name.img", corvaneImage));
    EXPECT_EQ(judged.version, QStringLiteral("1.2.3.4"));
    EXPECT_TRUE(judged.accepted);
    const FirmwareViewModel::LocalFile missing =
        corvane->judgeLocalFile((folder.path() / "gone.img").string());
    // A file that cannot be read gives no version but is still accepted, since this line's
    // judgement only reads the version. Acceptance here therefore does not tell a caller that the
    // file exists.
    EXPECT_FALSE(missing.version);
    EXPECT_TRUE(missing.accepted);
}

}  // namespace
}  // namespace quorvel::testing
