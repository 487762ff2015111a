/*
 * Ties the keyboard's keys to named outlines and tells which keys a rectangle touches or a view
 * should light. Whatever needs the outlines first passes through loadIfNeeded, which reads the
 * set, notes the keys without an outline and builds the lists in reading order; nothing is read at
 * construction. outlineId turns keys into ids for the load, the hit test and the lighting alike,
 * so the three agree on what a key is called.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_KeyDrawer.h"

#include <algorithm>
#include <array>

#include "Common/UIKit/OutlinePaths.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/KPX_KeyHighlightView.h"
#include "Utils/Log.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel {
namespace {

// The keys whose outline goes by the legend printed on this keyboard's key.
constexpr std::array<std::pair<KeyCode, const char*>, 11> kKeyboardLegends{{
    {KeyCode::kVK_ANSI_Slash, "?"},
    {KeyCode::kVK_ANSI_Period, ">"},
    {KeyCode::kVK_Command, "Win"},
    {KeyCode::kVK_Option, "Alt"},
    {KeyCode::kVK_RightShift, "Shift Right"},
    {KeyCode::kVK_RightOption, "Alt Right"},
    {KeyCode::kVK_RightControl, "Ctrl Right"},
    {KeyCode::kVK_F13, "Print Screen"},
    {KeyCode::kVK_F14, "Screen Lock"},
    {KeyCode::kVK_F15, "Pause"},
    {KeyCode::kVK_Help, "Ins"},
}};

}  // namespace

KPX_KeyDrawer::KPX_KeyDrawer(std::vector<KPX_KeyPos> keys, OutlineSource outlines)
    : keys_(std::move(keys)), source_(std::move(outlines)) {
    if (!source_) {
        source_ = [](const std::vector<std::string>& ids) {
            return outlineSetNamed(outlineFileName, ids);
        };
    }
}

KPX_KeyDrawer::~KPX_KeyDrawer() = default;

// The legend table wins over the caption, so kVK_Help gives "Ins". A key without a key code skips
// the table and goes by its caption.
std::string KPX_KeyDrawer::outlineId(const KPX_KeyPos& key) {
    if (const std::optional<KeyCode> code = key.keyCode()) {
        for (const auto& [legendKey, legend] : kKeyboardLegends) {
            if (legendKey == *code) {
                return legend;
            }
        }
    }
    return key.caption();
}

void KPX_KeyDrawer::loadIfNeeded() {
    if (loaded_) {
        return;
    }
    // Set before the work, so the set is asked for once only; an empty result is kept and not
    // tried again.
    loaded_ = true;
    // The keyboard's keys first, so that every one of them is checked, then any other key asked.
    std::vector<KPX_KeyPos> wanted = KPX_KeyPos::allKeys();
    for (const KPX_KeyPos& key : keys_) {
        if (std::find(wanted.begin(), wanted.end(), key) == wanted.end()) {
            wanted.push_back(key);
        }
    }
    std::vector<std::string> ids;
    ids.reserve(wanted.size());
    for (const KPX_KeyPos& key : wanted) {
        ids.push_back(outlineId(key));
    }
    outlines_ = source_(ids);
    if (!outlines_) {
        // An empty set stands in for a null one, so the code after this and in keys() can use
        // outlines_ without a check; every key then counts as missing.
        outlines_ = std::make_shared<const OutlineSet>();
    }

    logMessage("开始测试SVG资源", LogFlag::warning);
    for (const KPX_KeyPos& key : KPX_KeyPos::allKeys()) {
        if (outlines_->outline(outlineId(key)) == nullptr) {
            missingKeys_.push_back(key);
            logMessage("按键: " + key.description() + " svg资源未找到", LogFlag::error);
        }
    }
    logMessage("结束测试SVG资源", LogFlag::warning);

    // Only the drawer's own keys get a path. One without an outline is left out here, and is
    // listed in missingKeys_ only if it is among the keyboard's keys.
    for (const KPX_KeyPos& key : keys_) {
        if (const VectorPath* path = outlines_->outline(outlineId(key))) {
            allPaths_.emplace_back(key, *path);
        }
    }
    // Reading order: row by row from the top, left to right; the sort is stable, so outlines
    // with the same edges keep the order of `keys`.
    std::stable_sort(allPaths_.begin(), allPaths_.end(), [](const auto& a, const auto& b) {
        const Rect ra = a.second.bounds();
        const Rect rb = b.second.bounds();
        // Tops are compared exactly, so the left edge decides only between equal tops: a key at
        // top 10, left 50 comes before one at top 10.5, left 0.
        if (ra.top() != rb.top()) {
            return ra.top() < rb.top();
        }
        return ra.left() < rb.left();
    });
    for (const auto& [key, path] : allPaths_) {
        sortedKeys_.push_back(key);
    }
}

const std::vector<std::pair<KPX_KeyPos, VectorPath>>& KPX_KeyDrawer::allPaths() {
    loadIfNeeded();
    return allPaths_;
}

const std::vector<KPX_KeyPos>& KPX_KeyDrawer::sortedKeys() {
    loadIfNeeded();
    return sortedKeys_;
}

const std::vector<KPX_KeyPos>& KPX_KeyDrawer::missingKeys() {
    loadIfNeeded();
    return missingKeys_;
}

std::shared_ptr<const OutlineSet> KPX_KeyDrawer::outlines() {
    loadIfNeeded();
    return outlines_;
}

std::vector<KPX_KeyPos> KPX_KeyDrawer::keys(const QRectF& rect, const QSizeF& canvasSize) {
    loadIfNeeded();
    // The outline set refuses (with a log line) a view that is empty or not of the 3:2 shape.
    const std::vector<std::string> hit =
        outlines_->outlinesIn({rect.x(), rect.y(), rect.width(), rect.height()},
                              {canvasSize.width(), canvasSize.height()});
    std::vector<KPX_KeyPos> found;
    // Walking sortedKeys_ instead of the hits gives reading order whatever order the hits come in.
    // It also drops keys the drawer was not given, since the set holds outlines for the whole
    // keyboard.
    for (const KPX_KeyPos& key : sortedKeys_) {
        if (std::find(hit.begin(), hit.end(), outlineId(key)) != hit.end()) {
            found.push_back(key);
        }
    }
    return found;
}

void KPX_KeyDrawer::highlight(const std::vector<KPX_KeyPos>& keys, KPX_KeyHighlightView* view) {
    if (view == nullptr) {
        return;
    }
    loadIfNeeded();
    std::vector<std::string> ids;
    // Keys that the drawer does not hold, or that have no outline, are passed over without a log
    // line.
    for (const KPX_KeyPos& key : sortedKeys_) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            ids.push_back(outlineId(key));
        }
    }
    // The view gets the outline set before the ids that refer to it. Comparing addresses avoids
    // handing over the same set at each highlight.
    if (view->outlines() != outlines_.get()) {
        view->setOutlines(outlines_);
    }
    view->setLitOutlines(std::move(ids));
}

void KPX_KeyDrawer::removeHighlight(KPX_KeyHighlightView* view) {
    if (view != nullptr) {
        view->setLitOutlines({});
    }
}

}  // namespace quorvel
