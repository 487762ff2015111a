#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

class QLabel;
class QPushButton;

namespace quorvel {

class StackView;

// The spatial-audio modes, in the order of the card's rows.
enum class HeadsetSpatialAudio : std::uint8_t { static_ = 0, dynamic = 1, off = 2 };
inline constexpr std::array allSpatialAudioModes{
    HeadsetSpatialAudio::static_, HeadsetSpatialAudio::dynamic, HeadsetSpatialAudio::off};

// The spatial-audio card: one mode of three, chosen from option rows. The choice lives in the
// card alone; nothing is stored or sent, and no line places the card on a page yet.
class HeadsetSpatialAudioViewModel final : public FeatureCardViewModel {
  public:
    HeadsetSpatialAudioViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                 std::optional<QString> cardTitleText,
                                 const HeadsetScreenTraits& traits);

    const HeadsetScreenTraits& traits() const { return traits_; }
    HeadsetSpatialAudio value = HeadsetSpatialAudio::static_;

    FeatureCardContentViewClass contentViewClass() const override;
    // "<title> Off", dimmed, while the mode is off.
    std::optional<QString> cardTitle() const override;
    bool isTitleDimmed() const override;

  private:
    const HeadsetScreenTraits& traits_;
};

// One option row: the mode's name, a line about it, and a button over the whole row.
class HeadsetSpatialAudioOptionsView final : public QWidget {
    Q_OBJECT
  public:
    HeadsetSpatialAudioOptionsView(const HeadsetScreenTraits& traits, HeadsetSpatialAudio mode,
                                   QWidget* parent = nullptr);

    void setOptionSelected(bool selected);
    bool isOptionSelected() const { return selected_; }

    // Outlets.
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* subtitleLabel() const { return subtitleLabel_; }
    QPushButton* btn() const { return btn_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyStyle();

    const HeadsetScreenTraits& traits_;
    bool selected_ = false;
    QLabel* titleLabel_ = nullptr;
    QLabel* subtitleLabel_ = nullptr;
    QPushButton* btn_ = nullptr;
};

// The body of the spatial-audio card: a column of the three option rows.
class HeadsetSpatialAudioView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    void setupUI() override;
    void refreshUI() override;

    // The option rows of the column, in order.
    std::vector<HeadsetSpatialAudioOptionsView*> optionViews() const;
    // A row's button was tapped: its mode is chosen. Any other sender changes nothing.
    void onTapOptionView(const QObject* sender);
    void select(HeadsetSpatialAudio mode);

    // Outlet.
    StackView* stackView() const { return stackView_; }

  private:
    std::shared_ptr<HeadsetSpatialAudioViewModel> model() const;
    void markRows(HeadsetSpatialAudio mode) const;

    StackView* stackView_ = nullptr;
};

}  // namespace quorvel
