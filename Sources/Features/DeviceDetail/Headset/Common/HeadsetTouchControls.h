#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIKit/FunctionDrag.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/DeviceDetail/Headset/Common/TouchControlsResetAlertView.h"
#include "Utils/AppLanguage.h"

class QPushButton;

namespace quorvel {

class StackView;

// The localized title of a touch-control function (raw value of the line's touch-control key);
// empty for a value that names no function.
QString touchControlTitle(std::uint8_t code);
// Whether `code` names a touch-control function (0...10).
bool isTouchControlCode(std::int64_t code);
// The drag channel of a line's touch editors ("hcv_touchControlsDragWillBegin" ...).
FunctionDragChannel touchControlsChannel(const HeadsetScreenTraits& traits);
// "hcv_touchControlsShowResetDialog" and the like.
std::string touchControlsShowResetDialogName(const HeadsetScreenTraits& traits);
// The reset question of a line whose palette is this one.
TouchResetQuestion touchControlsResetQuestion(const HeadsetScreenTraits& traits);

// What the touch-control palettes of every line give the longer translations: the reset
// button's width (a floor: the button grows to its title) and title font, the hint's font, and
// in the reset question the yes button's width (none: the dialog's own) and both buttons' font.
// The defaults are English's.
struct TouchPaletteLanguageLook {
    int resetWidth = 80;
    int resetFontPixels = 14;
    int hintFontPixels = 14;
    std::optional<int> yesWidth;
    int dialogButtonFontPixels = 13;
};
TouchPaletteLanguageLook touchPaletteLanguageLook(AppLanguage language);

// The palette of touch-control functions: one tile per function to drag onto a gesture, and a
// reset button that asks first and then restores the line's default assignment (`performReset`,
// given by the line).
class HeadsetTouchControlsViewModel final : public FeatureCardViewModel {
  public:
    HeadsetTouchControlsViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                  const HeadsetScreenTraits& traits);

    const HeadsetScreenTraits& traits() const { return traits_; }
    std::vector<std::uint8_t> availableControls;
    std::function<void()> performReset;
    // Run when the reset question is answered No, for a line whose button-action card hid its
    // assignment while asked.
    std::function<void()> resetDeclined;
    // The title of a function's tile and drag; the touch-control titles when the line gives none.
    std::function<QString(std::uint8_t control)> controlTitle;
    QString titleOf(std::uint8_t control) const;

    // A line whose button editor keeps a usage scene has a scene row above the tiles: every
    // refresh of the palette chooses the scene, and a tap on the card's title clears it and hides
    // the tiles. `sceneChanged` tells the line's editor either way.
    bool hasSceneRow = false;
    std::function<void(bool chosen)> sceneChanged;
    // The height of a function's tile.
    int tileHeight = 45;
    bool isSceneChosen() const { return sceneChosen_; }
    void setSceneChosen(bool chosen);

    FeatureCardContentViewClass contentViewClass() const override;

  private:
    const HeadsetScreenTraits& traits_;
    bool sceneChosen_ = false;
};

// One tile of the palette; a drag source of its function.
class HeadsetTouchControlsCell final : public QWidget {
    Q_OBJECT
  public:
    // The title stands this far from the tile's left edge.
    static constexpr int titleLeft = 31;
    // A preview tile has this width; the palette's tiles are at least as wide.
    static constexpr int previewWidth = 162;

    HeadsetTouchControlsCell(const HeadsetScreenTraits& traits, std::uint8_t control,
                             const QString& title, bool isPreview = false, int height = 45,
                             QWidget* parent = nullptr);
    // The width the tile needs to show its whole title.
    int neededWidth() const;
    std::uint8_t control() const { return control_; }
    QLabel* titleLabel() const { return titleLabel_; }
    // Grey while the tile is dragged.
    void setDragging(bool dragging);
    void setTileHeight(int height);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void applyStyle();
    void colorShadow();

    std::uint8_t control_;
    std::string prefix_;
    bool dragging_ = false;
    QLabel* titleLabel_ = nullptr;
};

// The scene row above the tiles of a line whose buttons keep a usage scene: it holds the line's
// one scene, shows nothing and does nothing when tapped, but keeps the tiles where a line with
// several scenes lists them.
class HeadsetTouchControlsSceneCell final : public QLabel {
    Q_OBJECT
  public:
    explicit HeadsetTouchControlsSceneCell(QWidget* parent = nullptr);
};

class HeadsetTouchControlsView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    // How long the dialog takes to fade in or out.
    static constexpr double resetAlertFadeSeconds = 0.25;

    void setupUI() override;
    void refreshUI() override;

    std::vector<HeadsetTouchControlsCell*> cells() const;
    // The scene row above the tiles; none on a line without scenes.
    QWidget* sceneCell() const { return sceneCell_; }
    QPushButton* resetBtn() const { return resetBtn_; }
    HeadsetTouchControlsResetAlertView* resetAlertView() const { return resetAlertView_; }
    QLabel* labelDragTips() const { return labelDragTips_; }

    void onTapResetBtn();
    void showResetAlert();
    void hideResetAlert();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layoutViews();
    void fitTileHeights(int tilesHeight);
    void applyLanguageLook();
    void addSceneRow();
    void setSceneChosen(bool chosen);
    void updateCellsVisibility();

    StackView* stackView_ = nullptr;
    QWidget* sceneCell_ = nullptr;
    QPushButton* resetBtn_ = nullptr;
    QLabel* labelDragTips_ = nullptr;
    HeadsetTouchControlsResetAlertView* resetAlertView_ = nullptr;
};

}  // namespace quorvel
