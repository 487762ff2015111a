#pragma once

#include <QObject>
#include <QPointer>

namespace quorvel {

// A view's delegate, held weakly: a delegate that is a QObject is forgotten once it is gone;
// any other delegate must outlive the view.
template <typename Delegate>
class WeakDelegate {
  public:
    Delegate* get() const {
        if (isObject_ && lifetime_ == nullptr) {
            return nullptr;
        }
        return delegate_;
    }

    void set(Delegate* delegate) {
        delegate_ = delegate;
        auto* object = dynamic_cast<QObject*>(delegate);
        isObject_ = object != nullptr;
        lifetime_ = object;
    }

  private:
    Delegate* delegate_ = nullptr;
    QPointer<QObject> lifetime_;
    bool isObject_ = false;
};

}  // namespace quorvel
