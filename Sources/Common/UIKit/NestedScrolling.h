#pragma once

#include <QListView>
#include <QPointF>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QWheelEvent>
#include <memory>
#include <optional>

#include "Common/UIKit/WeakDelegate.h"

namespace quorvel {

// What an outer vertical scroll view and the lists inside it share: the outer view scrolls until
// `maxOffsetY`, then the inner list takes over; the inner list gives the scroll back only from
// its top.
class NestedScrollContext {
  public:
    explicit NestedScrollContext(double handOverOffsetY) : maxOffsetY(handOverOffsetY) {}

    double maxOffsetY;
    QPointF outerOffset;
    QPointF innerOffset;
};

// The screen that owns a nested set hands out its context.
class NestedScrollContextProvider {
  public:
    virtual ~NestedScrollContextProvider() = default;
    virtual std::shared_ptr<NestedScrollContext> scrollingCtx() const = 0;
};

// The rules for one change of a view's content offset, in points. Each answers the offset the
// view is to keep (pinned, or as set) and stores it in the context.
struct NestedScrollRules {
    struct Outcome {
        QPointF offset;
        // Whether the view shows its scroll indicator (and scrolls to top) now; none: unchanged.
        std::optional<bool> indicatorShown;
    };
    // The outer view moved from `old` to `now`: pinned at the hand-over point once it reaches it,
    // or while the inner list is away from its top.
    static std::optional<Outcome> outerOffsetChanged(NestedScrollContext& context, QPointF old,
                                                     QPointF now);
    // An inner list moved from `old` to `now`: held at its top until the outer view has reached
    // the hand-over point (compared in tenths of a point); free while the outer view is at 0.
    static std::optional<Outcome> innerOffsetChanged(NestedScrollContext& context, QPointF old,
                                                     QPointF now);
};

// Applies the rules to one scroll area: follows its scroll bars and pins them as the rules say.
class NestedScrollBinding final : public QObject {
    Q_OBJECT
  public:
    enum class Role { outer, inner };

    NestedScrollBinding(QAbstractScrollArea* view, Role role);

    NestedScrollContextProvider* provider() const { return provider_.get(); }
    void setProvider(NestedScrollContextProvider* provider) { provider_.set(provider); }

  private:
    QPointF offset() const;
    void offsetChanged();

    QAbstractScrollArea* view_;
    Role role_;
    WeakDelegate<NestedScrollContextProvider> provider_;
    QPointF last_;
    bool pinning_ = false;
};

// The outer view of a nested set. Its scrolling runs together with the inner list's: a wheel turn
// over an inner list reaches both.
class NestedOutterScrollView : public QScrollArea {
    Q_OBJECT
  public:
    explicit NestedOutterScrollView(QWidget* parent = nullptr);
    NestedScrollContextProvider* scrollingCtxProvider() const { return binding_->provider(); }
    void setScrollingCtxProvider(NestedScrollContextProvider* provider) {
        binding_->setProvider(provider);
    }

  private:
    NestedScrollBinding* binding_;
};

// Hands a wheel turn over an inner list on to the outer view around it as well.
void shareWheelWithOuterView(QAbstractScrollArea* inner, QWheelEvent* event);

template <typename Base>
class NestedInnerView : public Base {
  public:
    explicit NestedInnerView(QWidget* parent = nullptr)
        : Base(parent), binding_(new NestedScrollBinding(this, NestedScrollBinding::Role::inner)) {}
    NestedScrollContextProvider* scrollingCtxProvider() const { return binding_->provider(); }
    void setScrollingCtxProvider(NestedScrollContextProvider* provider) {
        binding_->setProvider(provider);
    }

  protected:
    void wheelEvent(QWheelEvent* event) override {
        // The outer view moves first, so that the list learns where it stands.
        shareWheelWithOuterView(this, event);
        Base::wheelEvent(event);
        // Told to the outer view already: it must not reach it a second time as a leftover.
        event->accept();
    }

  private:
    NestedScrollBinding* binding_;
};

// The inner views of a nested set: a scroll view, a table and a collection (a grid of items).
using NestedInnerScrollView = NestedInnerView<QScrollArea>;
using NestedInnerTableView = NestedInnerView<QTableView>;
using NestedInnerCollectionView = NestedInnerView<QListView>;

}  // namespace quorvel
