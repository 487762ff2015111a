#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/MouseCardViewModel.h"

namespace quorvel {

struct DPIStagesChange;

// The cursor card: the DPI stages and the polling rates of the profile as two lists, the current
// one of each marked. It is also the one way the DPI editor and the light cards read and write
// the stages and the current DPI. Every pick is stored at once.
class MouseCursorViewModel : public MouseCardViewModel {
  public:
    using MouseCardViewModel::MouseCardViewModel;

    FeatureCardContentViewClass contentViewClass() const override;

    std::vector<std::int64_t> dpis() const;
    std::vector<std::int64_t> rates() const;
    // The stored current DPI, else the first stage. A profile that has neither (the screen
    // repairs such a profile when it opens) reads 0, with a line in the log.
    std::int64_t curDPI() const;
    // Makes a stage the current DPI and stores the profile; a value that is no stage is refused
    // (logged).
    bool setCurDPI(std::int64_t value);
    std::int64_t curRate() const;
    bool setCurRate(std::int64_t value);

    bool isCurrentDPI(std::ptrdiff_t index) const;
    // Makes the stage at `index` current; nothing for a position outside the list.
    void selectDPI(std::ptrdiff_t index);
    bool isCurrentRate(std::ptrdiff_t index) const;
    void selectRate(std::ptrdiff_t index);
    // The position of the current DPI among the stages; none when it is none of them.
    std::optional<std::size_t> curDPIIndex() const;

    // The DPI editor's edit: the stages and the current DPI go into the profile together, what
    // the line keeps per stage moves with them, and the profile is stored once.
    void applyStages(const DPIStagesChange& change);

    // "1600"; "125hz" or "125Hz", as the line writes a rate.
    static QString dpiText(std::int64_t dpi);
    QString rateText(std::int64_t rate) const;
};
using MTB_CursorViewModel = MouseCursorViewModel;
using MCV_CursorViewModel = MouseCursorViewModel;

}  // namespace quorvel
