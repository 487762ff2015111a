// Every page of every line's detail screen, with every scene and group of a page open and every
// keyboard switch feature shown with every key chosen, in each of the six interface languages and
// in both appearances: no text is cut, shortened or drawn over another text. Each language builds
// each screen once and walks its pages; each language is a suite of its own, so that ctest runs
// them side by side.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/EveryDetailScreen.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "UiSupport/TextFit.h"

namespace quorvel::testing {
namespace {

class TextFitTest : public EveryDetailScreenTest {
  protected:
    // Opens every screen in `language`, shows each page and collects what does not fit, in
    // both appearances and again after switching back. Saves a picture of each page in both
    // appearances when snapshots are asked for.
    void expectEveryTextFits(AppLanguage language) {
        useLanguage(language);
        const QString code = QString::fromUtf8(rawValue(language).data());
        for (const auto& [line, screen] : screens()) {
            root->present(screen, false);
            settle();
            // The EQ page in its custom mode, where the most is shown: the bands and the reset.
            if (auto* headsetScreen = qobject_cast<HeadsetDetailViewController*>(screen)) {
                headsetScreen->viewModel()->soundEQs()->selectType(2);
            }
            // Cards that fade in on showing are checked and pictured as they end up.
            forEachPage(screen, [&](std::size_t index, QPushButton* /*pageButton*/) {
                QString name = QStringLiteral("fit_%1_page%2_%3").arg(line).arg(index).arg(code);
                expectPageFits(screen, name);
                expectEverySceneFits(screen, name);
                expectEveryGroupFits(screen, name);
                expectEverySwitchFeatureFits(screen, name);
                return true;
            });
            root->dismiss(false);
            settle();
        }
    }

    // A scene's button editor shows only once its scene is open; every scene has texts of its
    // own.
    void expectEverySceneFits(QWidget* screen, const QString& name) {
        const auto scenes = screen->findChildren<HRD_TouchControlsSceneCell*>();
        for (qsizetype index = 0; index < scenes.size(); ++index) {
            std::vector<HRD_TouchControlsSceneCell*> listed;
            std::copy_if(scenes.begin(), scenes.end(), std::back_inserter(listed),
                         [screen](QWidget* cell) { return cell->isVisibleTo(screen); });
            if (listed.empty()) {
                return;
            }
            // An open scene is the only one listed: tapping it lists them all again.
            if (listed.size() == 1 && scenes.size() > 1) {
                tapAndSettle(listed.front());
            }
            tapAndSettle(scenes[index]);
            expectPageFits(screen, name + QStringLiteral("_scene%1").arg(index));
        }
    }

    // A keyboard function group lists its functions only once it is open; each group has texts
    // of its own.
    void expectEveryGroupFits(QWidget* screen, const QString& name) {
        for (KPX_KeyFuncsView* funcs : screen->findChildren<KPX_KeyFuncsView*>()) {
            if (!funcs->isVisibleTo(screen)) {
                continue;
            }
            const auto groups = funcs->groupButtons();
            for (std::size_t index = 0; index < groups.size(); ++index) {
                // An open list's header brings the groups back.
                if (funcs->isShowingList()) {
                    tapAndSettle(funcs->funcsView()->listTitleView());
                }
                tapAndSettle(groups[index]);
                expectPageFits(screen, name + QStringLiteral("_group%1").arg(index));
            }
            if (funcs->isShowingList()) {
                tapAndSettle(funcs->funcsView()->listTitleView());
            }
        }
        for (MouseFuncsView* funcs : screen->findChildren<MouseFuncsView*>()) {
            if (!funcs->isVisibleTo(screen)) {
                continue;
            }
            const auto groups = funcs->groupButtons();
            for (std::size_t index = 0; index < groups.size(); ++index) {
                tapAndSettle(groups[index]);
                expectPageFits(screen, name + QStringLiteral("_group%1").arg(index));
                // The list's title brings the groups back.
                tapAndSettle(funcs->funcsView()->listTitleView());
            }
        }
    }

    // A keyboard switch feature shows its editor under the picture once it is chosen: dimmed
    // with no key chosen, and with every key chosen, where keys that disagree show its Mixed
    // states.
    void expectEverySwitchFeatureFits(QWidget* screen, const QString& name) {
        for (KPX_SwitchFeaturesView* features : screen->findChildren<KPX_SwitchFeaturesView*>()) {
            auto* preview = screen->findChild<KPX_SwitchPreviewView*>();
            if (!features->isVisibleTo(screen) || preview == nullptr) {
                continue;
            }
            for (std::size_t row = 0; row < features->cells().size(); ++row) {
                tapAndSettle(preview->clearSelectBtn());
                if (features->cells()[row]->compressed()) {
                    tapAndSettle(features->cells()[row]);
                }
                const QString feature = name + QStringLiteral("_feature%1").arg(row);
                expectPageFits(screen, feature + QStringLiteral("_noKey"));
                chooseKeys(preview);
                expectPageFits(screen, feature + QStringLiteral("_keys"));
            }
            // Back as the page opened: no key chosen, no feature open.
            tapAndSettle(preview->clearSelectBtn());
            for (KPX_SwitchFuncInfoCell* cell : features->cells()) {
                if (!cell->compressed()) {
                    tapAndSettle(cell);
                }
            }
        }
    }

    // Every key where the feature takes them all; else A and S, tapped on the picture, as many
    // of them as the feature takes.
    void chooseKeys(KPX_SwitchPreviewView* preview) {
        if (preview->selectAllBtn()->isVisibleTo(preview)) {
            tapAndSettle(preview->selectAllBtn());
            return;
        }
        KPX_SwitchKeyHighlightView* layer = preview->highlightedView();
        for (const KeyCode code : {KeyCode::kVK_ANSI_A, KeyCode::kVK_ANSI_S}) {
            const QPointF point =
                keyCentre(preview->viewModel()->drawer(), key(code), layer->size());
            QTest::mouseClick(layer, Qt::LeftButton, {}, point.toPoint());
            loop.advance(std::chrono::seconds(1));
            settle();
        }
    }

    void tapAndSettle(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        loop.advance(std::chrono::seconds(1));
        settle();
    }

    // Every widget is styled anew when the appearance switches, and fonts and widths that follow
    // the language must come out the same: the page is checked as it opened, in dark and again
    // in light.
    void expectPageFits(QWidget* screen, const QString& name) {
        const char* const looks[] = {"_light", "_dark", "_light_again"};
        for (std::size_t pass = 0; pass < std::size(looks); ++pass) {
            if (pass > 0) {
                setDark(pass == 1);
                settle();
            }
            const auto problems = textFitProblems(screen);
            EXPECT_TRUE(problems.empty())
                << name.toStdString() << looks[pass] << ":" << describe(problems).toStdString();
            if (pass < 2) {
                snapshot(screen, name + QString::fromLatin1(looks[pass]));
            }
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
