#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Device/Common/WeakDelegateRef.h"

namespace quorvel {

// A device manager's listeners, each under its own UUID tag and held weakly. Fan-out copies the
// live listeners under the lock and calls them after releasing it, so a listener may register or
// unregister (itself or others) from inside a call.
class ListenerRegistry {
  public:
    // Stores `listener` under `tag`, replacing an earlier entry of that tag.
    void add(const std::string& tag, const std::shared_ptr<AnyDelegate>& listener) {
        const std::lock_guard lock{mutex_};
        // Entries of listeners that are gone are dropped here, so screens that come and go
        // without unregistering leave nothing behind.
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.delegate(); });
        entries_[tag] = WeakDelegateRef(listener);
    }

    void remove(const std::string& tag) {
        const std::lock_guard lock{mutex_};
        entries_.erase(tag);
    }

    // The listeners still alive that adopt `Protocol`, in tag order.
    template <typename Protocol>
    std::vector<std::shared_ptr<Protocol>> live() const {
        std::vector<std::shared_ptr<Protocol>> result;
        const std::lock_guard lock{mutex_};
        result.reserve(entries_.size());
        for (const auto& [tag, ref] : entries_) {
            if (auto listener = ref.template delegateAs<Protocol>()) {
                result.push_back(std::move(listener));
            }
        }
        return result;
    }

    std::size_t size() const {
        const std::lock_guard lock{mutex_};
        return entries_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, WeakDelegateRef> entries_;
};

}  // namespace quorvel
