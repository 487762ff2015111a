#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/MouseDPISliderModel.h"

namespace quorvel {

// What the stage editor hands back after an edit: the stage values in ascending order, the
// current DPI (always one of them), and for each value the position its stage had in the list
// handed back before (the loaded list at first); none for a stage added now. Whatever keeps
// something per stage (the Tamber mouse's stage colours) moves it along with the stage.
struct DPIStagesChange {
    std::vector<std::int64_t> values;
    std::int64_t current = 0;
    std::vector<std::optional<std::size_t>> origins;

    friend bool operator==(const DPIStagesChange&, const DPIStagesChange&) = default;
};

// The DPI stages of a mouse as the track edits them, without drawing: a click adds a stage, a
// drag moves one, a drag far below the track deletes one that is not the current one. Stage i is
// drawn by thumb i; the stages are kept sorted except while a thumb is dragged. Every edit keeps
// the rules: at most the track's maximum of stages, every value within the track's range, no two
// stages of one value, the current DPI one of the stages. After each edit that changes what is
// stored, `onChange` gets the stages.
class DPIStageEditor {
  public:
    // The vertical band, in points from the top of the thumb row, inside which a drag goes on
    // (both ends inside).
    static constexpr double dragBandTop = -30;
    static constexpr double dragBandBottom = 50;

    enum class DragOutcome {
        // The pointer is inside the band: the drag goes on.
        continues,
        // The drag ends here; the stages stay as they are.
        ended,
        // The drag ends and its stage is gone.
        deleted,
    };

    explicit DPIStageEditor(const DPISliderViewModel& track = DPISliderViewModel::mouseTrack());

    const DPISliderViewModel& track() const { return track_; }

    // Shows stored stages: each value at its own position, sorted. A current DPI that is no stage
    // makes the nearest stage current. Ends a drag under way; hands nothing back.
    void load(const std::vector<std::int64_t>& values, std::int64_t current);

    std::vector<MouseDPISliderPoint> stages() const;
    std::size_t count() const { return stages_.size(); }
    // The current stage; none before stages are loaded.
    std::optional<MouseDPISliderPoint> highlight() const;
    // Whether thumb `index` shows the current DPI (also a stage that a drag put on it for now).
    bool isCurrent(std::size_t index) const;

    // The position of a click `x` points into a track `width` points wide: whole percents,
    // halves away from zero, within 0 to 100; none for a track without width.
    static std::optional<float> clickPercent(double x, double width);
    // Whether a click at `percent` may add a stage: fewer stages than the maximum, and none of the
    // DPI there.
    bool canAdd(float percent) const;
    // Adds the stage of the track at `percent` when canAdd; the current DPI stays.
    bool add(float percent);

    // A press on thumb `index` starts a drag of its stage.
    void touchDown(std::size_t index);
    // The thumb of `index` was moved to `percent`; returns where the thumb stands now. The first
    // move of a drag only puts the thumb back on its stage (a click on a thumb moves nothing).
    // A move onto the DPI of another stage is shown but not handed back.
    float move(std::size_t index, float percent);
    // The pointer let go: the stages are sorted again; a stage that landed on the DPI of another
    // returns to where it was when the drag began.
    void touchUp(std::size_t index);
    // The pointer of the drag of `index` is at `y` points from the top of the thumb row. Outside
    // the band the drag ends; below it, a stage that is not the current one is deleted.
    DragOutcome dragOut(std::size_t index, double y);
    bool isDragging() const { return drag_.has_value(); }

    std::function<void(const DPIStagesChange&)> onChange;
    // A drag began (true) or ended (false), however it ended: what is handed back during a drag
    // is only a step on the way, so the owner may keep it in memory until the drag ends.
    std::function<void(bool)> onDragging;
    // The tag of the editor's log lines: the mouse line's.
    std::string logTag = "Default";

  private:
    struct Stage {
        std::uint64_t id;
        MouseDPISliderPoint point;
        // Its position in the list handed back last; none for a stage not yet handed back.
        std::optional<std::size_t> origin;
    };
    struct Drag {
        std::size_t index;
        std::int64_t startValue;
        bool firstMoveSeen = false;
    };

    const Stage* currentStage() const;
    Stage makeStage(MouseDPISliderPoint point, std::optional<std::size_t> origin);
    bool collides(std::size_t index) const;
    void sortStages();
    // Ends the drag under way: the stages settle and are handed back, then the end is told.
    void endDrag();
    // Ends the drag under way without touching the stages. Every drag ends through endDrag, this
    // or the deletion, each of which tells the end: an owner that holds its saves for a drag
    // must hear it.
    void finishDrag();
    void tellDragging(bool dragging) const;
    // Hands the stages back when they differ from what was handed back last.
    void handBack();

    const DPISliderViewModel& track_;
    std::vector<Stage> stages_;
    std::uint64_t nextId_ = 1;
    // The current stage, by identity: the current DPI follows its stage when it is dragged.
    std::optional<std::uint64_t> currentId_;
    std::optional<Drag> drag_;
    std::optional<DPIStagesChange> lastHandedBack_;
};
using MTB_DPIStageEditor = DPIStageEditor;
using MCV_DPIStageEditor = DPIStageEditor;

}  // namespace quorvel
