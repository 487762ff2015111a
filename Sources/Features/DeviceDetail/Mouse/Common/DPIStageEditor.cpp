/*
 * Turns clicks and thumb drags into edits of a list of DPI stages and reports the result through
 * callbacks. load fills the list and records it as the last known state; later edits change
 * stages_ and go through handBack, which calls onChange only if the values or the current DPI
 * differ from that state. Thumb indexes stay valid during a drag because sorting waits until it
 * ends. The current stage is tracked by id, so it survives both sorting and a change of value.
 */
#include "Features/DeviceDetail/Mouse/Common/DPIStageEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Utils/Log.h"

namespace quorvel {

// Only a reference to the track is kept, so the track must outlive the editor.
DPIStageEditor::DPIStageEditor(const DPISliderViewModel& track) : track_(track) {}

// nextId_ is not reset by load, so an id from an earlier list cannot match a new stage.
DPIStageEditor::Stage DPIStageEditor::makeStage(MouseDPISliderPoint point,
                                                std::optional<std::size_t> origin) {
    return {nextId_++, point, origin};
}

void DPIStageEditor::load(const std::vector<std::int64_t>& values, std::int64_t current) {
    // Must come before the clear, since the drag's index refers to the old list.
    finishDrag();
    stages_.clear();
    for (std::size_t i = 0; i < values.size(); ++i) {
        stages_.push_back(makeStage(track_.pointForValue(values[i]), i));
    }
    sortStages();
    // The stored current DPI, else the stage nearest to it (the lower one of two as near).
    currentId_.reset();
    const Stage* nearest = nullptr;
    // The strict comparison keeps the earlier stage on a tie: with stages 800 and 1600 and a
    // current DPI of 1200, both are 400 away and 800 wins.
    for (const Stage& stage : stages_) {
        if (nearest == nullptr ||
            std::llabs(stage.point.value - current) < std::llabs(nearest->point.value - current)) {
            nearest = &stage;
        }
    }
    if (nearest != nullptr) {
        currentId_ = nearest->id;
    }
    // What the profile holds now, as far as an edit can tell: nothing to hand back until an
    // edit changes it.
    lastHandedBack_.reset();
    if (nearest != nullptr) {
        // origins stays empty here because handBack compares only values and current.
        DPIStagesChange loaded;
        loaded.current = nearest->point.value;
        for (const Stage& stage : stages_) {
            loaded.values.push_back(stage.point.value);
        }
        lastHandedBack_ = loaded;
    }
}

// The pointer is good only until stages_ changes. With no current id, nothing matches and the
// result is null.
const DPIStageEditor::Stage* DPIStageEditor::currentStage() const {
    const auto found = std::find_if(stages_.begin(), stages_.end(),
                                    [this](const Stage& stage) { return stage.id == currentId_; });
    return found != stages_.end() ? &*found : nullptr;
}

std::optional<MouseDPISliderPoint> DPIStageEditor::highlight() const {
    const Stage* current = currentStage();
    if (current == nullptr) {
        return std::nullopt;
    }
    return current->point;
}

std::vector<MouseDPISliderPoint> DPIStageEditor::stages() const {
    std::vector<MouseDPISliderPoint> points;
    points.reserve(stages_.size());
    for (const Stage& stage : stages_) {
        points.push_back(stage.point);
    }
    return points;
}

bool DPIStageEditor::isCurrent(std::size_t index) const {
    const Stage* current = currentStage();
    return current != nullptr && index < stages_.size() &&
           stages_[index].point.value == current->point.value;
}

std::optional<float> DPIStageEditor::clickPercent(double x, double width) {
    // Written as a negated test so that a NaN width is refused too.
    if (!(width > 0) || !std::isfinite(width) || !std::isfinite(x)) {
        return std::nullopt;
    }
    // A click at 50 in a track 400 wide gives 12.5, which rounds to 13; a click left of the track
    // is clamped to 0.
    const double percent = std::round(x * 100 / width);
    return static_cast<float>(std::clamp(percent, 0.0, 100.0));
}

bool DPIStageEditor::canAdd(float percent) const {
    if (stages_.size() >= track_.maximumNumberOfDPIs()) {
        return false;
    }
    const std::int64_t value = track_.point(percent).value;
    return std::none_of(stages_.begin(), stages_.end(),
                        [value](const Stage& stage) { return stage.point.value == value; });
}

// Refused during a drag, because sorting in a new stage could shift the index the drag holds.
bool DPIStageEditor::add(float percent) {
    if (drag_ || !canAdd(percent)) {
        return false;
    }
    stages_.push_back(makeStage(track_.point(percent), std::nullopt));
    sortStages();
    handBack();
    return true;
}

void DPIStageEditor::touchDown(std::size_t index) {
    if (index >= stages_.size()) {
        return;
    }
    // Read before drag_ is overwritten, so a press that replaces a drag under way is not told as a
    // second beginning.
    const bool began = !drag_;
    drag_ = Drag{index, stages_[index].point.value};
    if (began) {
        tellDragging(true);
    }
}

float DPIStageEditor::move(std::size_t index, float percent) {
    if (index >= stages_.size()) {
        return percent;
    }
    Stage& stage = stages_[index];
    if (!drag_ || drag_->index != index) {
        // A move without a press (the keyboard): it starts a drag of its own.
        drag_ = Drag{index, stage.point.value};
    }
    if (!drag_->firstMoveSeen) {
        drag_->firstMoveSeen = true;
        return stage.point.percent;
    }
    // The stage changes in place without sorting: 800 dragged past 1600 stays at its index, under
    // the same thumb.
    stage.point = track_.point(percent);
    if (!collides(index)) {
        handBack();
    }
    return stage.point.percent;
}

// Ignores a release for a drag that dragOut has already ended.
void DPIStageEditor::touchUp(std::size_t index) {
    if (!drag_ || drag_->index != index) {
        return;
    }
    endDrag();
}

DPIStageEditor::DragOutcome DPIStageEditor::dragOut(std::size_t index, double y) {
    if (y >= dragBandTop && y <= dragBandBottom) {
        return DragOutcome::continues;
    }
    if (index >= stages_.size()) {
        finishDrag();
        return DragOutcome::ended;
    }
    // Compares ids, not values, so a stage merely sharing the current DPI can still be deleted.
    // The current stage falls through to endDrag and settles instead.
    if (y > dragBandBottom && stages_[index].id != currentId_) {
        logInfo("鼠标滑出下界，即将删除此DPI", logTag);
        // The other stages keep their origins: deleting the middle one of three freshly loaded,
        // ascending stages hands back origins 0 and 2.
        stages_.erase(stages_.begin() + static_cast<std::ptrdiff_t>(index));
        drag_.reset();
        sortStages();
        handBack();
        // Told after the deletion was handed back, so the owner stores the list without it.
        tellDragging(false);
        return DragOutcome::deleted;
    }
    if (y < dragBandTop) {
        logInfo("鼠标滑出上界，终止滑竿的拖拽操作", logTag);
    }
    if (drag_ && drag_->index == index) {
        endDrag();
    }
    return DragOutcome::ended;
}

bool DPIStageEditor::collides(std::size_t index) const {
    const std::int64_t value = stages_[index].point.value;
    for (std::size_t other = 0; other < stages_.size(); ++other) {
        if (other != index && stages_[other].point.value == value) {
            return true;
        }
    }
    return false;
}

void DPIStageEditor::sortStages() {
    std::stable_sort(stages_.begin(), stages_.end(),
                     [](const Stage& a, const Stage& b) { return a.point < b.point; });
}

void DPIStageEditor::endDrag() {
    // Copied because the reset destroys the original. Callers make sure a drag exists.
    const Drag drag = *drag_;
    drag_.reset();
    if (drag.index < stages_.size() && collides(drag.index)) {
        // Landed on another stage's DPI: back to where the drag began.
        stages_[drag.index].point = track_.pointForValue(drag.startValue);
    }
    // Sort and hand back before telling the end, so the owner already has the settled list when it
    // hears false. This also takes back steps handed out earlier in the drag if the stage returned
    // to its start.
    sortStages();
    handBack();
    tellDragging(false);
}

void DPIStageEditor::finishDrag() {
    if (drag_) {
        drag_.reset();
        tellDragging(false);
    }
}

void DPIStageEditor::tellDragging(bool dragging) const {
    if (onDragging) {
        onDragging(dragging);
    }
}

void DPIStageEditor::handBack() {
    const Stage* current = currentStage();
    if (current == nullptr) {
        return;
    }
    // The handed-back order: ascending values; the stages keep their own order during a drag.
    std::vector<std::size_t> order(stages_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return stages_[a].point.value < stages_[b].point.value;
    });
    DPIStagesChange change;
    change.current = current->point.value;
    for (const std::size_t index : order) {
        change.values.push_back(stages_[index].point.value);
        change.origins.push_back(stages_[index].origin);
    }
    // Returning here leaves the origins alone, so they still refer to the list handed back last.
    if (lastHandedBack_ && lastHandedBack_->values == change.values &&
        lastHandedBack_->current == change.current) {
        return;
    }
    // Done after change has copied the old origins. Adding 600 between 400 and 800 reports origins
    // 0, none, 1, and the stages then hold 0, 1, 2 for the next edit.
    for (std::size_t position = 0; position < order.size(); ++position) {
        stages_[order[position]].origin = position;
    }
    // Recorded before the callback runs, so an onChange that calls back into the editor finds its
    // state up to date.
    lastHandedBack_ = change;
    if (onChange) {
        onChange(change);
    }
}

}  // namespace quorvel
