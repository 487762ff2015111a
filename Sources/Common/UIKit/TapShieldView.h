#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace quorvel {

// A transparent shield over its parent view. While enabled, a press inside `excludedView` goes
// to the views beneath as usual, and any other press on the parent's area is taken by the shield
// (swallowed, with its release) and runs `handleShieldedTap`. Disabled, it takes nothing.
// Screens presented over the window lie outside the parent and are never shielded.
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
    bool covers(const QWidget* widget) const;

    bool enabled_ = false;
    bool swallowingRelease_ = false;
    QPointer<QWidget> excluded_;
};

// Calls `handler` with true when the pointer moves onto `view` and false when it leaves; moves
// inside report nothing. The handler lives as long as the view.
void addMouseoverHandler(QWidget* view, std::function<void(bool)> handler);

}  // namespace quorvel
