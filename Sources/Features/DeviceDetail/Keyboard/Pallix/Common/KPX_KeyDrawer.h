#pragma once

#include <QRectF>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"
#include "Utils/Outlines/VectorPath.h"

namespace quorvel {

class KPX_KeyHighlightView;
class OutlineSet;

// The outlines of the keyboard's keys on the picture "img_kpx" (one path per key in the outline
// file "keyboard_pallix", its id the key's caption), the keys a rectangle on the picture touches,
// and the lighting of keys on a highlight view. The outlines are read once, on first use, and kept
// for the drawer's life. Main thread only.
class KPX_KeyDrawer {
  public:
    static constexpr const char* outlineFileName = "keyboard_pallix";

    // `outlines` gives the outline file's paths for the ids asked; the default reads the file
    // compiled into the application.
    using OutlineSource =
        std::function<std::shared_ptr<const OutlineSet>(const std::vector<std::string>& ids)>;

    explicit KPX_KeyDrawer(std::vector<KPX_KeyPos> keys, OutlineSource outlines = {});
    ~KPX_KeyDrawer();
    KPX_KeyDrawer(const KPX_KeyDrawer&) = delete;
    KPX_KeyDrawer& operator=(const KPX_KeyDrawer&) = delete;

    // The caption a key's outline goes by: "M0" to "M5" for the extra keys, the display name for
    // most standard keys, and the keyboard's own legend for eleven of them ("Win", "Alt",
    // "Shift Right", "Print Screen", "Ins", "?", ">" ...).
    static std::string outlineId(const KPX_KeyPos& key);

    const std::vector<KPX_KeyPos>& keys() const { return keys_; }
    // The keys that have an outline, each with it, in reading order: by the outline's top edge,
    // then its left edge, keys of equal edges in the order of `keys`.
    const std::vector<std::pair<KPX_KeyPos, VectorPath>>& allPaths();
    const std::vector<KPX_KeyPos>& sortedKeys();
    // The keyboard's keys (all 93, whatever `keys` holds) that have no outline; checked on first
    // use, with a log line for each.
    const std::vector<KPX_KeyPos>& missingKeys();
    std::shared_ptr<const OutlineSet> outlines();

    // The keys whose outline a rectangle of a view of `canvasSize` touches, in reading order. The
    // view must have the picture's 3:2 shape; any other (or an empty) view finds no key.
    std::vector<KPX_KeyPos> keys(const QRectF& rect, const QSizeF& canvasSize);
    // Lights exactly `keys` on the view (none lights nothing), replacing what it lit before.
    void highlight(const std::vector<KPX_KeyPos>& keys, KPX_KeyHighlightView* view);
    // Puts the view's highlight out.
    void removeHighlight(KPX_KeyHighlightView* view);

  private:
    void loadIfNeeded();

    std::vector<KPX_KeyPos> keys_;
    OutlineSource source_;
    bool loaded_ = false;
    std::shared_ptr<const OutlineSet> outlines_;
    std::vector<std::pair<KPX_KeyPos, VectorPath>> allPaths_;
    std::vector<KPX_KeyPos> sortedKeys_;
    std::vector<KPX_KeyPos> missingKeys_;
};

}  // namespace quorvel
