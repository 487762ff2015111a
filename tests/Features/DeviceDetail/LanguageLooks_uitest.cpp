// The sizes, widths and colours the screens give a text by interface language (and the few they
// give in every language), read from every line's detail screen as it shows them: on opening a
// page, and again after the appearance has switched to dark and back, which styles every widget
// anew.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/EveryDetailScreen.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_TouchActions.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchActionsView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"

namespace quorvel::testing {
namespace {

// The languages in the order of the tables below.
constexpr const auto& kLanguages = allAppLanguages;
// When the values are read: the second after the appearance has switched to dark and back.
constexpr std::array kMoments{"on opening", "after dark and back"};
using ByLanguage = std::array<int, kLanguages.size()>;

// A value the layout chooses for a language, which the screens give nothing of their own.
constexpr int kLayout = -1;

constexpr ByLanguage everywhere(int value) {
    return {value, value, value, value, value, value};
}

// The widgets of kind T that the screen shows now.
template <typename T>
std::vector<T*> shown(QWidget* screen) {
    std::vector<T*> found;
    for (T* widget : screen->findChildren<T*>()) {
        if (widget->isVisibleTo(screen)) {
            found.push_back(widget);
        }
    }
    return found;
}

template <typename T>
std::vector<T*> shown(QWidget* screen, const char* name) {
    std::vector<T*> found = shown<T>(screen);
    std::erase_if(found, [name](T* widget) { return widget->objectName() != QLatin1String(name); });
    return found;
}

// The pixel size a widget draws its text in.
int pixels(QWidget* widget) {
    widget->ensurePolished();
    return QFontInfo(widget->font()).pixelSize();
}

int weight(QWidget* widget) {
    widget->ensurePolished();
    return static_cast<int>(widget->font().weight());
}

template <typename Body>
std::vector<int> cardWidths(QWidget* screen) {
    std::vector<int> widths;
    for (FeatureCardView* card : shown<FeatureCardView>(screen)) {
        if (qobject_cast<Body*>(card->contentView()) != nullptr) {
            widths.push_back(card->width());
        }
    }
    return widths;
}

template <typename Body>
std::vector<int> each(QWidget* screen, const std::function<int(Body*)>& value) {
    std::vector<int> values;
    for (Body* body : shown<Body>(screen)) {
        values.push_back(value(body));
    }
    return values;
}

std::vector<int> valuesOf(const std::vector<QLabel*>& labels,
                          const std::function<int(QLabel*)>& value) {
    std::vector<int> values;
    for (QLabel* label : labels) {
        values.push_back(value(label));
    }
    return values;
}

int wraps(QLabel* label) {
    return label->wordWrap() ? 1 : 0;
}

// The captions of a button picture's actions.
std::vector<QLabel*> captionsOf(const HCV_TouchActionsViewCorvane* picture) {
    return {picture->tap1x(), picture->tap2x(), picture->tap3x()};
}
std::vector<QLabel*> captionsOf(const TwoButtonActionsView* picture) {
    return picture->actionLabels();
}
std::vector<QLabel*> captionsOf(const HRD_TouchActionsView* picture) {
    return picture->actionLabels();
}

// The shown captions of the shown button pictures of one kind.
template <typename Picture>
std::vector<QLabel*> shownCaptions(QWidget* screen) {
    std::vector<QLabel*> labels;
    for (const Picture* picture : shown<Picture>(screen)) {
        for (QLabel* label : captionsOf(picture)) {
            if (label->isVisibleTo(screen)) {
                labels.push_back(label);
            }
        }
    }
    return labels;
}

// The reset question's buttons of the palettes. The question shows over its palette only when
// asked; its buttons are read where they wait, styled as they will show.
std::vector<QPushButton*> questionButtons(QWidget* screen) {
    std::vector<QPushButton*> buttons;
    for (auto* palette : shown<HeadsetTouchControlsView>(screen)) {
        if (auto* question = palette->resetAlertView()) {
            buttons.insert(buttons.end(), {question->yesBtn(), question->noBtn()});
        }
    }
    for (auto* palette : shown<HRD_TouchControlsView>(screen)) {
        if (auto* question = palette->resetAlertView()) {
            buttons.insert(buttons.end(), {question->yesBtn(), question->noBtn()});
        }
    }
    return buttons;
}

// The keyboard's switch feature titles: of the folded rows, or of the open one.
std::vector<QLabel*> switchTitles(QWidget* screen, bool folded) {
    std::vector<QLabel*> titles;
    for (auto* cell : shown<KPX_SwitchFuncInfoCell>(screen)) {
        if (cell->compressed() == folded) {
            titles.push_back(cell->funcTitleLabel());
        }
    }
    return titles;
}

// One value the screens show: the lines that show it, how to read every instance of it from the
// screen as it stands, and what it is in each language.
struct ShownValue {
    std::string what;
    std::vector<std::string> lines;
    std::function<std::vector<int>(QWidget* screen)> read;
    ByLanguage expected;
};

const std::vector<std::string> kHeadsets{"hcv", "hpx", "htb", "hrd"};

std::vector<ShownValue> shownValues() {
    using Palette = HeadsetTouchControlsView;
    using RondelPalette = HRD_TouchControlsView;
    using MicTest = HeadsetVoiceTestMicView;
    // A value of each shown palette, every line's.
    const auto ofPalettes = [](const auto& value) {
        return [value](QWidget* screen) {
            std::vector<int> values = each<Palette>(screen, value);
            for (int one : each<RondelPalette>(screen, value)) {
                values.push_back(one);
            }
            return values;
        };
    };
    const auto yesWidth = [](auto* palette) {
        return palette->resetAlertView()->yesBtn()->width();
    };
    return {
        {"firmware card width",
         {"hcv", "hpx", "htb", "hrd", "mtb", "mcv"},
         &cardWidths<FirmwareUpdateView>,
         {300, 300, 300, 310, 320, 300}},
        {"touch palette width",
         kHeadsets,
         [](QWidget* screen) {
             std::vector<int> widths = cardWidths<Palette>(screen);
             for (int width : cardWidths<RondelPalette>(screen)) {
                 widths.push_back(width);
             }
             return widths;
         },
         {300, 315, 300, 330, 300, 320}},
        {"EQ reset width",
         kHeadsets,
         [](QWidget* screen) {
             return each<HeadsetSoundEQLevelsView>(screen, [](HeadsetSoundEQLevelsView* levels) {
                 return levels->resetBtn()->width();
             });
         },
         {172, 210, 172, 260, 200, 265}},
        // The play row shows once a recording exists; its label waits styled.
        {"mic test play label size",
         kHeadsets,
         [](QWidget* screen) {
             return each<MicTest>(screen, [](MicTest* test) { return pixels(test->playLabel()); });
         },
         {15, 11, 11, 15, 11, 11}},
        {"mic test record label size",
         kHeadsets,
         [](QWidget* screen) {
             return each<MicTest>(screen,
                                  [](MicTest* test) { return pixels(test->recordLabel()); });
         },
         {15, 11, 11, 15, 10, 9}},
        // Where the language gives no width, the layout's grows to the title.
        {"touch palette reset width",
         kHeadsets,
         ofPalettes([](auto* palette) { return palette->resetBtn()->width(); }),
         {kLayout, 105, kLayout, 90, 85, 90}},
        {"touch palette reset title size",
         kHeadsets,
         ofPalettes([](auto* palette) { return pixels(palette->resetBtn()); }),
         {14, 10, 14, 14, 14, 10}},
        {"touch palette hint size",
         kHeadsets,
         ofPalettes([](auto* palette) { return pixels(palette->labelDragTips()); }),
         {14, 13, 14, 13, 14, 14}},
        {"touch palette question yes width",
         {"hcv", "hpx", "htb"},
         [yesWidth](QWidget* screen) { return each<Palette>(screen, yesWidth); },
         {98, 98, 98, 100, 98, 100}},
        {"Rondel palette question yes width",
         {"hrd"},
         [yesWidth](QWidget* screen) { return each<RondelPalette>(screen, yesWidth); },
         {104, 104, 104, 100, 104, 100}},
        {"touch palette question button size",
         kHeadsets,
         [](QWidget* screen) {
             std::vector<int> values;
             for (QPushButton* button : questionButtons(screen)) {
                 values.push_back(pixels(button));
             }
             return values;
         },
         {13, 10, 13, 10, 12, 12}},
        {"Corvane caption size",
         {"hcv"},
         [](QWidget* screen) {
             return valuesOf(shownCaptions<HCV_TouchActionsViewCorvane>(screen), &pixels);
         },
         {16, 11, 16, 10, 13, 10}},
        {"Pallix and Tamber caption size",
         {"hpx", "htb"},
         [](QWidget* screen) {
             return valuesOf(shownCaptions<TwoButtonActionsView>(screen), &pixels);
         },
         {14, 11, 14, 10, 13, 10}},
        {"Rondel caption size",
         {"hrd"},
         [](QWidget* screen) {
             return valuesOf(shownCaptions<HRD_TouchActionsView>(screen), &pixels);
         },
         {12, 11, 12, 10, 13, 10}},
        // English and Dutch keep one line; the smaller fonts may take two.
        {"captions wrap",
         kHeadsets,
         [](QWidget* screen) {
             std::vector<QLabel*> captions = shownCaptions<HCV_TouchActionsViewCorvane>(screen);
             for (const auto& more : {shownCaptions<TwoButtonActionsView>(screen),
                                      shownCaptions<HRD_TouchActionsView>(screen)}) {
                 captions.insert(captions.end(), more.begin(), more.end());
             }
             return valuesOf(captions, &wraps);
         },
         {0, 1, 0, 1, 1, 1}},
        {"keyboard switch feature title size",
         {"kpx"},
         [](QWidget* screen) { return valuesOf(shown<QLabel>(screen, "funcTitleLabel"), &pixels); },
         everywhere(18)},
        {"keyboard folded switch feature title weight",
         {"kpx"},
         [](QWidget* screen) { return valuesOf(switchTitles(screen, true), &weight); },
         everywhere(QFont::Normal)},
        {"keyboard open switch feature title weight",
         {"kpx"},
         [](QWidget* screen) { return valuesOf(switchTitles(screen, false), &weight); },
         everywhere(QFont::DemiBold)},
    };
}

// A text colour the screens give by name, the same in every language.
struct ShownColor {
    std::string what;
    std::string line;
    std::function<std::vector<QLabel*>(QWidget* screen)> labels;
    std::string_view color;
};

std::vector<ShownColor> shownColors() {
    return {
        {"keyboard folded switch feature title", "kpx",
         [](QWidget* screen) { return switchTitles(screen, true); }, "c_text_gray"},
        {"keyboard open switch feature title", "kpx",
         [](QWidget* screen) { return switchTitles(screen, false); }, "c_text_normal"},
        {"Pallix and Tamber captions", "hpx", &shownCaptions<TwoButtonActionsView>,
         "c_text_secondary"},
        {"Corvane captions", "hcv", &shownCaptions<HCV_TouchActionsViewCorvane>,
         "c_text_secondary"},
    };
}

class LanguageLooksTest : public EveryDetailScreenTest,
                          public ::testing::WithParamInterface<AppLanguage> {
  protected:
    // Opens every line's screen in `language`, shows each page as a user would find it, reads
    // every value there, switches to dark and back and reads them again.
    void expectEveryValueHolds(AppLanguage language) {
        useLanguage(language);
        const std::size_t column = static_cast<std::size_t>(
            std::find(kLanguages.begin(), kLanguages.end(), language) - kLanguages.begin());
        const auto values = shownValues();
        const auto colors = shownColors();
        // what, line, moment → what was read
        std::map<std::array<std::string, 3>, std::vector<int>> read;
        std::map<std::array<std::string, 3>, std::vector<std::string>> wrongColors;
        std::map<std::array<std::string, 3>, int> colorsRead;
        for (const auto& [lineName, screen] : screens()) {
            const std::string line = lineName.toStdString();
            root->present(screen, false);
            settle();
            if (auto* headsetScreen = qobject_cast<HeadsetDetailViewController*>(screen)) {
                headsetScreen->viewModel()->soundEQs()->selectType(2);
            }
            for (QPushButton* button : screen->container()->featureButtons()) {
                if (!button->isVisibleTo(screen)) {
                    continue;
                }
                screen->container()->selectPage(button);
                settle();
                loop.advance(std::chrono::seconds(1));
                settle();
                openWhatShowsOnAsking(screen);
                for (std::size_t pass = 0; pass < kMoments.size(); ++pass) {
                    const char* moment = kMoments.at(pass);
                    if (pass > 0) {
                        setDark(true);
                        setDark(false);
                        settle();
                    }
                    for (const ShownValue& value : values) {
                        auto& into = read[{value.what, line, moment}];
                        const std::vector<int> now = value.read(screen);
                        into.insert(into.end(), now.begin(), now.end());
                    }
                    for (const ShownColor& color : colors) {
                        if (color.line != line) {
                            continue;
                        }
                        for (QLabel* label : color.labels(screen)) {
                            label->ensurePolished();
                            ++colorsRead[{color.what, line, moment}];
                            const QColor shows = label->palette().color(QPalette::WindowText);
                            if (shows != namedColor(color.color)) {
                                wrongColors[{color.what, line, moment}].push_back(
                                    shows.name().toStdString());
                            }
                        }
                    }
                }
            }
            root->dismiss(false);
            settle();
        }
        for (const ShownValue& value : values) {
            const int expected = value.expected.at(column);
            if (expected == kLayout) {
                continue;
            }
            for (const std::string& line : value.lines) {
                for (const char* moment : kMoments) {
                    const std::vector<int>& found = read[{value.what, line, moment}];
                    EXPECT_TRUE(!found.empty() &&
                                std::all_of(found.begin(), found.end(),
                                            [expected](int one) { return one == expected; }))
                        << value.what << " on " << line << ", " << moment << ": " << expected
                        << " expected, shows " << ::testing::PrintToString(found);
                }
            }
        }
        for (const ShownColor& color : colors) {
            for (const char* moment : kMoments) {
                const std::array<std::string, 3> key{color.what, color.line, moment};
                EXPECT_TRUE(colorsRead[key] > 0 && wrongColors[key].empty())
                    << color.what << ", " << moment << ": " << color.color << " expected, "
                    << colorsRead[key]
                    << " read, others: " << ::testing::PrintToString(wrongColors[key]);
            }
        }
    }

    // What a page shows only once the user asks: a Rondel scene's button actions, an open row
    // of the keyboard's switch features.
    void openWhatShowsOnAsking(QWidget* screen) {
        // Both scenes listed: none is open.
        const auto scenes = shown<HRD_TouchControlsSceneCell>(screen);
        if (scenes.size() > 1) {
            QTest::mouseClick(scenes.front(), Qt::LeftButton, {}, scenes.front()->rect().center());
            loop.advance(std::chrono::seconds(1));
            settle();
        }
        const auto rows = shown<KPX_SwitchFuncInfoCell>(screen);
        if (!rows.empty() &&
            std::all_of(rows.begin(), rows.end(), [](auto* row) { return row->compressed(); })) {
            QTest::mouseClick(rows.front(), Qt::LeftButton, {}, rows.front()->rect().center());
            settle();
        }
    }
};

TEST_P(LanguageLooksTest, HoldOnOpeningAndAfterAnAppearanceSwitch) {
    expectEveryValueHolds(GetParam());
}

// One test a language, so that the shards run them side by side.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageLooksTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<AppLanguage>& language) {
                             return std::string(rawValue(language.param));
                         });

}  // namespace
}  // namespace quorvel::testing
