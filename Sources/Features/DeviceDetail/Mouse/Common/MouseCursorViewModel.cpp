/*
 * Reads and changes the DPI stages, the polling rates and the current entry of each, working
 * directly on the profile's fields. DPI and rate share the same helpers, and a small chooser
 * function tells them which list and which current value to use. A change is checked against its
 * list, written into the fields and then saved; a DPI change is announced only after that. Without
 * the features view model, reads give 0 or an empty list and writes do nothing.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseCursorViewModel.h"

#include <algorithm>

#include "Features/DeviceDetail/Mouse/Common/DPIStageEditor.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCursorView.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// The current entry of a list: the stored one, else the first.
std::int64_t currentOf(const std::optional<std::int64_t>& stored,
                       const std::vector<std::int64_t>& list, const MouseLineTraits& line) {
    // A stored value is returned without checking that it is in the list, so the current DPI can
    // match no stage.
    if (stored) {
        return *stored;
    }
    if (list.empty()) {
        logError("当前DPI的数据不正常", line.logTag());
        return 0;
    }
    return list.front();
}

bool contains(const std::vector<std::int64_t>& list, std::int64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isIndexOf(std::ptrdiff_t index, const std::vector<std::int64_t>& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// One of the card's two lists with its current entry.
struct Choice {
    // References into the profile's fields, not copies: assigning to `current` changes the profile
    // even through a const Choice. They must not outlive the fields they refer to.
    std::vector<std::int64_t>& list;
    std::optional<std::int64_t>& current;
    const char* refusal;
};
using ChoiceOf = Choice (*)(const MouseDPIFields&);

Choice dpiChoice(const MouseDPIFields& fields) {
    return {fields.dpis, fields.curDPI, "不能设置一个不在当前DPI列表里的值为当前DPI"};
}

Choice rateChoice(const MouseDPIFields& fields) {
    return {fields.rates, fields.curRate, "不能设置一个不在当前Rate列表里的值为当前Rate"};
}

// Gives 0 when the screen is gone, and also when nothing is stored and the list is empty; only the
// second case is logged.
std::int64_t currentValue(const std::shared_ptr<MouseFeaturesViewModel>& features,
                          ChoiceOf choiceOf, const MouseLineTraits& line) {
    if (!features) {
        return 0;
    }
    const Choice choice = choiceOf(features->dpiFields());
    return currentOf(choice.current, choice.list, line);
}

// Makes `value` the current entry and stores the profile; a value not in the list is refused.
bool storeCurrent(const std::shared_ptr<MouseFeaturesViewModel>& features, ChoiceOf choiceOf,
                  std::int64_t value, const MouseLineTraits& line) {
    if (!features) {
        return false;
    }
    const Choice choice = choiceOf(features->dpiFields());
    // Checked before anything is written, so a refused value leaves the profile as it was and
    // triggers no save.
    if (!contains(choice.list, value)) {
        logError(choice.refusal, line.logTag());
        return false;
    }
    choice.current = value;
    features->saveProfile();
    return true;
}

// Compares values, not positions, so equal entries are all current: with 800, 1600, 1600 and a
// current value of 1600, indexes 1 and 2 both give true.
bool isCurrentAt(std::ptrdiff_t index, const std::vector<std::int64_t>& list,
                 std::int64_t current) {
    return isIndexOf(index, list) && list[static_cast<std::size_t>(index)] == current;
}

}  // namespace

FeatureCardContentViewClass MouseCursorViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MouseCursorView>();
}

std::vector<std::int64_t> MouseCursorViewModel::dpis() const {
    const auto features = mouseFeatures();
    return features ? features->dpiFields().dpis : std::vector<std::int64_t>{};
}

std::vector<std::int64_t> MouseCursorViewModel::rates() const {
    const auto features = mouseFeatures();
    return features ? features->dpiFields().rates : std::vector<std::int64_t>{};
}

std::int64_t MouseCursorViewModel::curDPI() const {
    return currentValue(mouseFeatures(), dpiChoice, line());
}

bool MouseCursorViewModel::setCurDPI(std::int64_t value) {
    const auto features = mouseFeatures();
    // A missing features view model also gives false here, so the call below never goes through a
    // null pointer. Announcing after the store lets listeners read the new DPI.
    if (!storeCurrent(features, dpiChoice, value, line())) {
        return false;
    }
    features->dpiDidChange();
    return true;
}

std::int64_t MouseCursorViewModel::curRate() const {
    return currentValue(mouseFeatures(), rateChoice, line());
}

// Unlike setCurDPI, this announces nothing after the save.
bool MouseCursorViewModel::setCurRate(std::int64_t value) {
    return storeCurrent(mouseFeatures(), rateChoice, value, line());
}

bool MouseCursorViewModel::isCurrentDPI(std::ptrdiff_t index) const {
    return isCurrentAt(index, dpis(), curDPI());
}

void MouseCursorViewModel::selectDPI(std::ptrdiff_t index) {
    // The list is a copy, so the index is checked and used on the same entries. A negative or too
    // large index is ignored without a log line.
    const std::vector<std::int64_t> list = dpis();
    if (isIndexOf(index, list)) {
        setCurDPI(list[static_cast<std::size_t>(index)]);
    }
}

bool MouseCursorViewModel::isCurrentRate(std::ptrdiff_t index) const {
    return isCurrentAt(index, rates(), curRate());
}

void MouseCursorViewModel::selectRate(std::ptrdiff_t index) {
    const std::vector<std::int64_t> list = rates();
    if (isIndexOf(index, list)) {
        setCurRate(list[static_cast<std::size_t>(index)]);
    }
}

std::optional<std::size_t> MouseCursorViewModel::curDPIIndex() const {
    const std::vector<std::int64_t> list = dpis();
    // With equal stages the first one's position is returned. An empty list gives none, whatever
    // curDPI returns.
    const auto found = std::find(list.begin(), list.end(), curDPI());
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - list.begin());
}

void MouseCursorViewModel::applyStages(const DPIStagesChange& change) {
    const auto features = mouseFeatures();
    if (!features) {
        return;
    }
    // Tested against the new stages, not the stored ones, since the edit may add or move the
    // current stage. A refusal comes before any write, so the old stages stay whole.
    if (!contains(change.values, change.current)) {
        logError("不能设置一个不在当前DPI列表里的值为当前DPI", line().logTag());
        return;
    }
    // The members refer to the profile's own data, so the assignments below reach it although
    // `fields` is const.
    const MouseDPIFields fields = features->dpiFields();
    fields.dpis = change.values;
    fields.curDPI = change.current;
    // Runs before the save so that what the line keeps per stage is stored together with the new
    // stages.
    features->stagesDidChange(change);
    features->saveProfile();
    std::string text;
    for (const std::int64_t value : change.values) {
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    }
    logDebug("DPIs: [" + text + "], cur: " + std::to_string(change.current));
    // Comes last, when stages, current DPI and per-stage data already agree.
    features->dpiDidChange();
}

QString MouseCursorViewModel::dpiText(std::int64_t dpi) {
    return QString::number(dpi);
}

QString MouseCursorViewModel::rateText(std::int64_t rate) const {
    return QString::number(rate) + latin1Text(line().rateUnit);
}

}  // namespace quorvel
