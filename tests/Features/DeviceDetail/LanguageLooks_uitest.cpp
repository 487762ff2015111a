// The sizes, widths and colours the screens give a text by interface language (and the few they
// give in every language), read from every line's detail screen as it shows them: on opening a
// page, while dark, and again after the appearance has switched back, which styles every widget
// anew. The contrast a text is drawn with, and where a widget's own style sheet takes its colours
// from, are read at the same moments.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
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
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncCell.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"
#include "UiSupport/PixelMeasures.h"

namespace quorvel::testing {
namespace {

// The languages in the order of the tables below.
constexpr const auto& kLanguages = allAppLanguages;
// When the values are read: as the page opens, while dark (a colour that stopped following the
// appearance is right again once it is back), and after the switch back, which styles every
// widget anew.
constexpr std::array kMoments{"on opening", "while dark", "after dark and back"};
// Whether the appearance is dark at each moment.
constexpr std::array kDarkAt{false, true, false};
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

// The keyboard's distance fields and their units.
std::vector<KPX_DistanceTextField*> distanceFields(QWidget* screen) {
    return shown<KPX_DistanceTextField>(screen);
}

// Whether a distance field's unit is drawn in the colour of what the field shows: its number, or
// its placeholder.
int unitMatchesValue(KPX_DistanceTextField* field) {
    field->ensurePolished();
    field->label()->ensurePolished();
    const QPalette::ColorRole shows =
        field->text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text;
    return field->label()->palette().color(QPalette::WindowText) ==
                   field->palette().color(QPalette::Active, shows)
               ? 1
               : 0;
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
        // As near the switch's 14 as the language's word fits on the 51-point switch; the label
        // waits styled while the keys agree.
        {"keyboard Mixed switch label size",
         {"kpx"},
         [](QWidget* screen) {
             return each<KPX_CheckBox>(screen,
                                       [](KPX_CheckBox* box) { return pixels(box->mixedLabel()); });
         },
         {14, 10, 10, 10, 11, 14}},
        // The system font in its regular weight: bold would set the word a size smaller.
        {"keyboard Mixed switch label weight",
         {"kpx"},
         [](QWidget* screen) {
             return each<KPX_CheckBox>(screen,
                                       [](KPX_CheckBox* box) { return weight(box->mixedLabel()); });
         },
         everywhere(QFont::Normal)},
        {"keyboard distance unit size",
         {"kpx"},
         [](QWidget* screen) {
             return each<KPX_DistanceTextField>(
                 screen, [](KPX_DistanceTextField* field) { return pixels(field->label()); });
         },
         everywhere(15)},
        {"keyboard distance unit in the colour of its value",
         {"kpx"},
         [](QWidget* screen) { return each<KPX_DistanceTextField>(screen, &unitMatchesValue); },
         everywhere(1)},
        // A title longer than its row takes two lines rather than a smaller size.
        {"keyboard function title size",
         {"kpx"},
         [](QWidget* screen) {
             std::vector<int> sizes;
             for (KPX_KeyFuncCell* cell : shown<KPX_KeyFuncCell>(screen)) {
                 sizes.push_back(pixels(cell->titleLabel()));
             }
             return sizes;
         },
         everywhere(18)},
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

// The opacity a widget is drawn with: that of the opacity effects on it and around it.
double drawnOpacity(QWidget* widget) {
    double opacity = 1;
    for (QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(up->graphicsEffect())) {
            opacity *= effect->opacity();
        }
    }
    return opacity;
}

// A text as it is drawn: its colour, the view's opacity and the named colour under it.
struct DrawnText {
    QColor color;
    double opacity;
    std::string_view background;
};

double contrastOf(const DrawnText& text) {
    const QColor background =
        laidOver(namedColor(text.background), namedColor("c_window_background"));
    QColor drawn = text.color;
    drawn.setAlphaF(static_cast<float>(drawn.alphaF() * text.opacity));
    return contrastRatio(laidOver(drawn, background), background);
}

// A text the screens draw, with the contrast it must reach on its background in every language
// and appearance: 4.5:1 for text, 3:1 for text that is dimmed.
struct ShownContrast {
    std::string what;
    std::vector<std::string> lines;
    std::function<std::vector<DrawnText>(QWidget* screen)> read;
    double minimum;
};

std::vector<ShownContrast> shownContrasts() {
    return {
        // With no key chosen the editor is dimmed and the field shows the default as its
        // placeholder, the unit beside it.
        {"keyboard distance placeholder and unit",
         {"kpx"},
         [](QWidget* screen) {
             std::vector<DrawnText> texts;
             for (KPX_DistanceTextField* field : distanceFields(screen)) {
                 if (!field->text().isEmpty()) {
                     continue;
                 }
                 field->ensurePolished();
                 field->label()->ensurePolished();
                 const double opacity = drawnOpacity(field);
                 texts.push_back(
                     {field->palette().color(QPalette::Active, QPalette::PlaceholderText), opacity,
                      "c_card_background"});
                 texts.push_back({field->label()->palette().color(QPalette::WindowText), opacity,
                                  "c_card_background"});
             }
             return texts;
         },
         dimmedContrast},
        {"touch palette hint", kHeadsets,
         [](QWidget* screen) {
             std::vector<QLabel*> hints;
             for (auto* palette : shown<HeadsetTouchControlsView>(screen)) {
                 hints.push_back(palette->labelDragTips());
             }
             for (auto* palette : shown<HRD_TouchControlsView>(screen)) {
                 hints.push_back(palette->labelDragTips());
             }
             std::vector<DrawnText> texts;
             for (QLabel* hint : hints) {
                 hint->ensurePolished();
                 texts.push_back({hint->palette().color(QPalette::WindowText), drawnOpacity(hint),
                                  "c_card_background"});
             }
             return texts;
         },
         textContrast},
    };
}

// The template `widget`'s own style sheet is filled from; none when it was not set by name.
std::optional<QString> namedColorStyleSheetTemplate(const QWidget* widget) {
    const QVariant sheetTemplate = widget->property(namedColorStyleSheetProperty);
    if (!sheetTemplate.isValid()) {
        return std::nullopt;
    }
    return sheetTemplate.toString();
}

// A colour written out in a style sheet: a hex value, an rgb() or rgba(), or a colour's name.
const QRegularExpression& colorInSheet() {
    static const QRegularExpression color(QStringLiteral(
        R"(#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?\b|rgba?\(|:\s*(black|white|red|gray|grey)\s*[;}])"));
    return color;
}

// The widgets whose own style sheet gives a colour other than by name: one set without a
// template, a template that writes a colour out, or a sheet that no longer holds what its
// template gives in the appearance in force.
std::vector<std::string> sheetsWithOwnColors(QWidget* screen) {
    std::vector<std::string> found;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        const QString sheet = widget->styleSheet();
        const std::optional<QString> sheetTemplate = namedColorStyleSheetTemplate(widget);
        const bool byName = sheetTemplate ? !sheetTemplate->contains(colorInSheet()) &&
                                                fillNamedColors(*sheetTemplate) == sheet
                                          : !sheet.contains(colorInSheet());
        if (!byName) {
            found.push_back(std::string(widget->metaObject()->className()) + "#" +
                            widget->objectName().toStdString() + ": " + sheet.toStdString());
        }
    }
    return found;
}

class LanguageLooksTest
    : public EveryDetailScreenTest,
      public ::testing::WithParamInterface<std::tuple<AppLanguage, std::string>> {
  protected:
    // What was read, and on which line at which moment.
    using Key = std::array<std::string, 3>;

    // Opens the screen of `line` in `language`, shows each page as a user would find it (and
    // what it shows on asking, in turn), reads every value there, switches to dark, reads them
    // again, switches back and reads them once more. What a line shows is checked in its own
    // test: the values, colours and contrasts of other lines are not read here.
    void expectEveryValueHolds(AppLanguage language, const std::string& line) {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const std::size_t column = static_cast<std::size_t>(
            std::find(kLanguages.begin(), kLanguages.end(), language) - kLanguages.begin());
        DeviceDetailViewController* screen = makeScreen(line);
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
            for (const auto& arrange : arrangementsOf(screen)) {
                arrange();
                for (std::size_t pass = 0; pass < kMoments.size(); ++pass) {
                    if (pass > 0) {
                        setDark(kDarkAt.at(pass));
                        settle();
                    }
                    readEverything(screen, line, kMoments.at(pass));
                }
            }
        }
        root->dismiss(false);
        settle();
        for (const ShownValue& value : values_) {
            const int expected = value.expected.at(column);
            if (expected == kLayout ||
                std::find(value.lines.begin(), value.lines.end(), line) == value.lines.end()) {
                continue;
            }
            for (const char* moment : kMoments) {
                // Each value shown, and how often.
                std::map<int, int> found;
                for (const int one : read_[{value.what, line, moment}]) {
                    ++found[one];
                }
                EXPECT_TRUE(found.size() == 1 && found.begin()->first == expected)
                    << value.what << " on " << line << ", " << moment << ": " << expected
                    << " expected, shows (value, times) " << ::testing::PrintToString(found);
            }
        }
        for (const ShownColor& color : colors_) {
            if (color.line != line) {
                continue;
            }
            for (const char* moment : kMoments) {
                const Key key{color.what, color.line, moment};
                EXPECT_TRUE(colorsRead_[key] > 0 && wrongColors_[key].empty())
                    << color.what << ", " << moment << ": " << color.color << " expected, "
                    << colorsRead_[key]
                    << " read, others: " << ::testing::PrintToString(wrongColors_[key]);
            }
        }
        for (const ShownContrast& contrast : contrasts_) {
            if (std::find(contrast.lines.begin(), contrast.lines.end(), line) ==
                contrast.lines.end()) {
                continue;
            }
            for (const char* moment : kMoments) {
                const Key key{contrast.what, line, moment};
                EXPECT_TRUE(contrastsRead_[key] > 0 && lowContrasts_[key].empty())
                    << contrast.what << " on " << line << ", " << moment << ": " << contrast.minimum
                    << ":1 expected, " << contrastsRead_[key]
                    << " read, lower: " << ::testing::PrintToString(lowContrasts_[key]);
            }
        }
        EXPECT_TRUE(ownColoredSheets_.empty())
            << "own style sheets whose colours are not filled from their named colours: "
            << ::testing::PrintToString(ownColoredSheets_);
    }

    void readEverything(QWidget* screen, const std::string& line, const char* moment) {
        for (const ShownValue& value : values_) {
            auto& into = read_[{value.what, line, moment}];
            const std::vector<int> now = value.read(screen);
            into.insert(into.end(), now.begin(), now.end());
        }
        for (const ShownColor& color : colors_) {
            if (color.line != line) {
                continue;
            }
            for (QLabel* label : color.labels(screen)) {
                label->ensurePolished();
                ++colorsRead_[{color.what, line, moment}];
                const QColor shows = label->palette().color(QPalette::WindowText);
                if (shows != namedColor(color.color)) {
                    wrongColors_[{color.what, line, moment}].push_back(shows.name().toStdString());
                }
            }
        }
        for (const ShownContrast& contrast : contrasts_) {
            for (const DrawnText& text : contrast.read(screen)) {
                ++contrastsRead_[{contrast.what, line, moment}];
                const double ratio = contrastOf(text);
                if (ratio < contrast.minimum) {
                    lowContrasts_[{contrast.what, line, moment}].push_back(
                        text.color.name(QColor::HexArgb).toStdString() + " at " +
                        std::to_string(ratio));
                }
            }
        }
        for (const std::string& sheet : sheetsWithOwnColors(screen)) {
            ownColoredSheets_.insert(line + ", " + moment + ": " + sheet);
        }
    }

    // The ways a page is looked at: as it opens, with a Rondel scene open; and where a page
    // shows more once the user asks, each in turn: every row of the keyboard's switch features,
    // every group of its functions.
    std::vector<std::function<void()>> arrangementsOf(QWidget* screen) {
        std::vector<std::function<void()>> arrangements;
        const std::size_t rows = shown<KPX_SwitchFuncInfoCell>(screen).size();
        for (std::size_t index = 0; index < rows; ++index) {
            arrangements.emplace_back([this, screen, index] {
                const auto cells = shown<KPX_SwitchFuncInfoCell>(screen);
                if (index < cells.size() && cells[index]->compressed()) {
                    tapAndSettle(cells[index]);
                }
            });
        }
        for (KPX_KeyFuncsView* funcs : shown<KPX_KeyFuncsView>(screen)) {
            for (QPushButton* group : funcs->groupButtons()) {
                arrangements.emplace_back([this, funcs, group] {
                    // An open list's header brings the groups back.
                    if (funcs->isShowingList()) {
                        tapAndSettle(funcs->funcsView()->listTitleView());
                    }
                    tapAndSettle(group);
                });
            }
        }
        if (arrangements.empty()) {
            arrangements.emplace_back([this, screen] {
                // Both scenes listed: none is open.
                const auto scenes = shown<HRD_TouchControlsSceneCell>(screen);
                if (scenes.size() > 1) {
                    tapAndSettle(scenes.front());
                }
            });
        }
        return arrangements;
    }

    void tapAndSettle(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        loop.advance(std::chrono::seconds(1));
        settle();
    }

    const std::vector<ShownValue> values_ = shownValues();
    const std::vector<ShownColor> colors_ = shownColors();
    const std::vector<ShownContrast> contrasts_ = shownContrasts();
    std::map<Key, std::vector<int>> read_;
    std::map<Key, std::vector<std::string>> wrongColors_;
    std::map<Key, int> colorsRead_;
    std::map<Key, std::vector<std::string>> lowContrasts_;
    std::map<Key, int> contrastsRead_;
    std::set<std::string> ownColoredSheets_;
};

// Each line that a value, a colour or a contrast is read on has a walk of its own above.
TEST(LanguageLooks, NameOnlyLinesThatAreWalked) {
    const auto lines = detailScreenLines();
    const auto walked = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const ShownValue& value : shownValues()) {
        for (const std::string& line : value.lines) {
            EXPECT_TRUE(walked(line)) << value.what << " on " << line;
        }
    }
    for (const ShownColor& color : shownColors()) {
        EXPECT_TRUE(walked(color.line)) << color.what << " on " << color.line;
    }
    for (const ShownContrast& contrast : shownContrasts()) {
        for (const std::string& line : contrast.lines) {
            EXPECT_TRUE(walked(line)) << contrast.what << " on " << line;
        }
    }
}

TEST_P(LanguageLooksTest, HoldOnOpeningAndAfterAnAppearanceSwitch) {
    const auto& [language, line] = GetParam();
    expectEveryValueHolds(language, line);
}

// One test a language and line, so that each is short and ctest runs them side by side.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguageAndLine, LanguageLooksTest,
    ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::ValuesIn(detailScreenLines())),
    [](const ::testing::TestParamInfo<std::tuple<AppLanguage, std::string>>& walk) {
        return std::string(rawValue(std::get<0>(walk.param))) + "_" + std::get<1>(walk.param);
    });

}  // namespace
}  // namespace quorvel::testing
