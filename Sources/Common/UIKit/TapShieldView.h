#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace quorvel {

// A transparent shield over its parent view. While enabled, a press whose position lies inside
// `excludedView` goes to the views beneath as usual (wherever Qt hands it on from there), and any
// other press on the parent's area is taken by the shield (swallowed, with its release) and runs
// `handleShieldedTap`. Disabled, it takes nothing. Screens presented over the window lie outside
// the parent and are never shielded.
class TapShieldView final : public QWidget {
    Q_OBJECT
  public:
    explicit TapShieldView(QWidget* parent);
    ~TapShieldView() override;

    bool enableShield() const { return enabled_; }
    void setEnableShield(bool enabled);
    QWidget* excludedView() const { return excluded_.data(); }
    void setExcludedView(QWidget* view) { excluded_ = view; }
    std::function<void()> handleShieldedTap;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One press, as each step of its way through the parents carries it.
    struct PressMark {
        quint64 timestamp = 0;
        QPointF globalPosition;
        friend bool operator==(const PressMark&, const PressMark&) = default;
    };

    bool covers(const QWidget* widget) const;
    bool isInsideExcludedView(const QPointF& globalPosition) const;

    bool enabled_ = false;
    bool swallowingRelease_ = false;
    std::optional<PressMark> lastLetThrough_;
    QPointer<QWidget> excluded_;
};

// Calls `handler` with true when the pointer moves onto `view` and false when it leaves; moves
// inside report nothing. The handler lives as long as the view.
void addMouseoverHandler(QWidget* view, std::function<void(bool)> handler);

}  // namespace quorvel
