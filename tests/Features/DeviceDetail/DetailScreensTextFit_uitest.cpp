// Every page of every line's detail screen, in each of the six interface languages: no text is
// cut, shortened or drawn over another text. Each language builds each screen once and walks its
// pages; each language is a suite of its own, so that ctest runs them side by side.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/UIKit/Localization.h"
#include "Device/Keyboard/KPX_DataModel.h"
#include "Device/Mouse/MouseDataModels.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/DeviceDetail/Mouse/Corvane/Controllers/MCV_ViewController.h"
#include "Features/DeviceDetail/Mouse/Tamber/Controllers/MTB_ViewController.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"
#include "UiSupport/TextFit.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

class TextFitTest : public RootScreenTest {
  protected:
    void SetUp() override {
        RootScreenTest::SetUp();
        macros = std::make_unique<KPX_MacroStore>(settings, center);
    }
    void TearDown() override {
        delete root.data();
        settle();
        ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
        RootScreenTest::TearDown();
    }

    HeadsetDetailViewController* headset(const HeadsetScreenTraits& traits,
                                         HeadsetDetailViewController::PageListBuilder pages) {
        auto* screen = new HeadsetDetailViewController(traits, std::move(pages));
        const DeviceType type = DeviceType::headset(traits.line);
        screen->device = std::make_shared<DeviceMetadata>(type);
        screen->profile = traits.profileFields().profileClass().make(
            type, traits.profileFields().profileClass().makeName("default"));
        screen->services.saveProfile = [](const ProfilePtr&) {};
        return screen;
    }

    template <typename Screen, typename Data, typename LineProfile>
    DeviceDetailViewController* mouse(DeviceType type) {
        auto* screen = new Screen;
        screen->device = std::make_shared<DeviceMetadata>(type);
        screen->data = std::make_shared<Data>();
        screen->profile =
            LineProfile::recordClass().make(type, LineProfile::recordClass().makeName("default"));
        return screen;
    }

    DeviceDetailViewController* keyboard() {
        auto* screen = new KPX_ViewController;
        const DeviceType type = DeviceType::keyboard(KeyboardSubtype::pallix);
        screen->device = std::make_shared<DeviceMetadata>(type);
        screen->data = std::make_shared<KPX_DataModel>();
        screen->profile =
            KPX_Profile::recordClass().make(type, KPX_Profile::recordClass().makeName("Game"));
        KPX_Services services;
        services.saveProfile = [](const std::shared_ptr<KPX_Profile>&) {};
        services.macros = macros.get();
        services.center = &center;
        screen->services = services;
        return screen;
    }

    // Every line's screen, made afresh: sizes and fonts follow the language a card is made in.
    std::vector<std::pair<QString, DeviceDetailViewController*>> screens() {
        return {
            {QStringLiteral("hcv"), headset(corvaneScreenTraits(), &HCV_makePageConfigs)},
            {QStringLiteral("hpx"), headset(pallixScreenTraits(), &HPX_makePageConfigs)},
            {QStringLiteral("htb"), headset(tamberScreenTraits(), &HTB_makePageConfigs)},
            {QStringLiteral("hrd"), headset(rondel3ScreenTraits(), &HRD_makePageConfigs)},
            {QStringLiteral("mtb"), mouse<MTB_ViewController, MTB_DataModel, MTB_Profile>(
                                        DeviceType::mouse(MouseSubtype::tamber))},
            {QStringLiteral("mcv"), mouse<MCV_ViewController, MCV_DataModel, MCV_Profile>(
                                        DeviceType::mouse(MouseSubtype::corvane))},
            {QStringLiteral("kpx"), keyboard()},
        };
    }

    // Opens every screen in `language`, shows each page and collects what does not fit. Saves a
    // picture of each page when snapshots are asked for, in both appearances for English,
    // German and Polish.
    void expectEveryTextFits(AppLanguage language) {
        setLanguage(settings, language);
        ASSERT_TRUE(installInterfaceLanguage(language));
        const QString code = QString::fromUtf8(rawValue(language).data());
        const bool bothLooks = language == AppLanguage::English ||
                               language == AppLanguage::German || language == AppLanguage::Polish;
        for (const auto& [line, screen] : screens()) {
            root->present(screen, false);
            settle();
            // The EQ page in its custom mode, where the most is shown: the bands and the reset.
            if (auto* headsetScreen = qobject_cast<HeadsetDetailViewController*>(screen)) {
                headsetScreen->viewModel()->soundEQs()->selectType(2);
            }
            const auto buttons = screen->container()->featureButtons();
            for (std::size_t index = 0; index < buttons.size(); ++index) {
                if (!buttons[index]->isVisibleTo(screen)) {
                    continue;
                }
                screen->container()->selectPage(buttons[index]);
                settle();
                // Cards that fade in on showing are checked and pictured as they end up.
                loop.advance(std::chrono::seconds(1));
                settle();
                QString name = QStringLiteral("fit_%1_page%2_%3").arg(line).arg(index).arg(code);
                expectPageFits(screen, name, bothLooks);
                // A scene's button editor shows only once a scene is open.
                const auto scenes = screen->findChildren<HRD_TouchControlsSceneCell*>();
                if (!scenes.empty() && scenes.front()->isVisibleTo(screen)) {
                    QTest::mouseClick(scenes.front(), Qt::LeftButton, {},
                                      scenes.front()->rect().center());
                    loop.advance(std::chrono::seconds(1));
                    settle();
                    expectPageFits(screen, name + QStringLiteral("_scene"), bothLooks);
                }
            }
            root->dismiss(false);
            settle();
        }
    }

    void expectPageFits(QWidget* screen, const QString& name, bool bothLooks) {
        const auto problems = textFitProblems(screen);
        EXPECT_TRUE(problems.empty())
            << name.toStdString() << ":" << describe(problems).toStdString();
        if (bothLooks) {
            snapshotLightAndDark(screen, name);
        } else {
            snapshot(screen, name + QStringLiteral("_light"));
        }
    }

    // Each shown page of every line's screen, once, in the language set now.
    void forEveryPage(const std::function<void(const QString& line, QWidget* page)>& look) {
        for (const auto& [line, screen] : screens()) {
            root->present(screen, false);
            settle();
            for (QPushButton* button : screen->container()->featureButtons()) {
                if (button->isVisibleTo(screen)) {
                    screen->container()->selectPage(button);
                    settle();
                    look(line, screen);
                }
            }
            root->dismiss(false);
            settle();
        }
    }

    NotificationCenter center;
    std::unique_ptr<KPX_MacroStore> macros;
};

class DetailScreensLook : public TextFitTest {};
class TextFitEnglish : public TextFitTest {};
class TextFitGerman : public TextFitTest {};
class TextFitDutch : public TextFitTest {};
class TextFitPolish : public TextFitTest {};
class TextFitCzech : public TextFitTest {};
class TextFitFrench : public TextFitTest {};

// A button's drop box shows its function alike on the headsets and the mice.
TEST_F(DetailScreensLook, ButtonFunctionBoxesCentreTheirTitleInOneSizeOnEveryLine) {
    std::map<QString, int> boxesOfLine;
    std::set<std::string> unlike;
    forEveryPage([&](const QString& line, QWidget* page) {
        std::vector<QLabel*> titles;
        for (const auto* box : page->findChildren<ButtonActionTargetView*>()) {
            titles.push_back(box->titleLabel());
        }
        for (const auto* box : page->findChildren<MouseBtnSettingsDropTargetView*>()) {
            titles.push_back(box->titleLabel());
        }
        for (QLabel* title : titles) {
            title->ensurePolished();
            const bool centred =
                (title->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter;
            if (!centred || title->font().pixelSize() != buttonFunctionTitlePixels) {
                unlike.insert(line.toStdString() + (centred ? " centred " : " not centred ") +
                              std::to_string(title->font().pixelSize()) + " px");
            }
        }
        boxesOfLine[line] += static_cast<int>(titles.size());
    });
    EXPECT_TRUE(unlike.empty()) << ::testing::PrintToString(unlike);
    for (const char* line : {"hpx", "htb", "hrd", "mtb", "mcv"}) {
        EXPECT_GT(boxesOfLine[QString::fromLatin1(line)], 0) << line;
    }
}

TEST_F(TextFitEnglish, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::English);
}
TEST_F(TextFitGerman, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::German);
}
TEST_F(TextFitDutch, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::Dutch);
}
TEST_F(TextFitPolish, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::Polish);
}
TEST_F(TextFitCzech, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::Czech);
}
TEST_F(TextFitFrench, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::French);
}

}  // namespace
}  // namespace quorvel::testing
