#pragma once

#include <memory>

namespace quorvel {

// The common root of every listener interface. Listener interfaces derive from it virtually, so
// that one object adopting several of them is still one listener in a registry.
class AnyDelegate {
  public:
    virtual ~AnyDelegate() = default;

  protected:
    AnyDelegate() = default;
    AnyDelegate(const AnyDelegate&) = default;
    AnyDelegate& operator=(const AnyDelegate&) = default;
};

// One listener held weakly in a manager's registry. A registration never keeps its listener alive;
// once the listener is gone the entry reads as empty, never as a dangling reference.
class WeakDelegateRef {
  public:
    WeakDelegateRef() = default;
    explicit WeakDelegateRef(const std::shared_ptr<AnyDelegate>& delegate) : delegate_(delegate) {}

    std::shared_ptr<AnyDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<AnyDelegate>& delegate) { delegate_ = delegate; }

    // The listener when it is alive and adopts `Protocol`, else nothing.
    template <typename Protocol>
    std::shared_ptr<Protocol> delegateAs() const {
        return std::dynamic_pointer_cast<Protocol>(delegate_.lock());
    }

  private:
    std::weak_ptr<AnyDelegate> delegate_;
};

}  // namespace quorvel
