/*
 * Delivers notifications synchronously to the observers registered for a name and, if they asked
 * for one, an object identity. The centre owns a registry of shared entries, and each token refers
 * to it weakly by id, so a token can remove its observer or find the registry gone. A post copies
 * the matching entries under the lock and calls them without it, which lets callbacks add, remove
 * and post in turn.
 */
#include "Features/Common/Core/NotificationCenter.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvel {

class NotificationRegistry {
  public:
    struct Entry {
        // Spelled out for Clang 14 (the analysis tools), which cannot make an aggregate from
        // make_shared's parenthesised arguments.
        Entry(std::uint64_t entryId, std::string entryName, const void* entryObject,
              NotificationCenter::Callback entryCallback)
            : id(entryId),
              name(std::move(entryName)),
              object(entryObject),
              callback(std::move(entryCallback)) {}

        std::uint64_t id;
        std::string name;
        const void* object;  // nullptr: any object
        NotificationCenter::Callback callback;
        // A post in progress works on its own copy of the list, so erasing an entry is not enough;
        // this flag tells that post to skip it.
        std::atomic<bool> active{true};
    };

    std::uint64_t add(std::string name, const void* object, NotificationCenter::Callback callback) {
        const std::lock_guard lock{mutex_};
        // Ids start at 1 and are not reused, because 0 marks a token that holds no observer.
        const std::uint64_t id = nextId_++;
        entries_.push_back(
            std::make_shared<Entry>(id, std::move(name), object, std::move(callback)));
        return id;
    }

    void remove(std::uint64_t id) {
        // Declared outside the locked block so that it is released after the lock. Destroying a
        // callback may destroy a token it captured, whose reset() comes back into remove() and
        // would lock the same mutex again.
        std::shared_ptr<Entry> removed;
        {
            const std::lock_guard lock{mutex_};
            const auto found = std::find_if(entries_.begin(), entries_.end(),
                                            [id](const auto& entry) { return entry->id == id; });
            if (found == entries_.end()) {
                return;
            }
            removed = std::move(*found);
            entries_.erase(found);
            removed->active = false;
        }
        // The callback (and whatever it captured) is released here, outside the lock, unless a
        // delivery in progress still holds it.
    }

    // The observers a post reaches, copied under the lock so that callbacks run without it.
    std::vector<std::shared_ptr<Entry>> matching(std::string_view name, const void* object) const {
        std::vector<std::shared_ptr<Entry>> found;
        const std::lock_guard lock{mutex_};
        for (const auto& entry : entries_) {
            // An observer without an object gets each post of the name. One with an object gets
            // only posts of that identity, so an object made by value(), whose identity is null,
            // does not reach it.
            if (entry->name == name && (entry->object == nullptr || entry->object == object)) {
                found.push_back(entry);
            }
        }
        return found;
    }

    std::size_t count(std::string_view name) const {
        const std::lock_guard lock{mutex_};
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(),
                          [name](const auto& entry) { return entry->name == name; }));
    }

  private:
    // Guards the list and the next id, and is never held while a callback runs.
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

// The source's id becomes 0, so its destructor does not remove the observer that now belongs to
// this token.
NotificationToken::NotificationToken(NotificationToken&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

NotificationToken& NotificationToken::operator=(NotificationToken&& other) noexcept {
    if (this != &other) {
        // Removes the observer held so far; overwriting its id would leave it registered with no
        // token to remove it.
        reset();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void NotificationToken::reset() {
    if (id_ == 0) {
        return;
    }
    if (const auto registry = registry_.lock()) {
        registry->remove(id_);
    }
    registry_.reset();
    id_ = 0;
}

NotificationCenter::NotificationCenter() : registry_(std::make_shared<NotificationRegistry>()) {}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationToken NotificationCenter::addObserver(std::string name, Callback callback) {
    return addObserverForIdentity(std::move(name), nullptr, std::move(callback));
}

NotificationToken NotificationCenter::addObserverForIdentity(std::string name, const void* object,
                                                             Callback callback) {
    const std::uint64_t id = registry_->add(std::move(name), object, std::move(callback));
    return NotificationToken(registry_, id);
}

void NotificationCenter::post(std::string name, NotificationObject object,
                              NotificationUserInfo userInfo) {
    post(Notification{std::move(name), std::move(object), std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
    // Keeps the registry alive should a callback destroy the centre itself.
    const auto registry = registry_;
    for (const auto& entry :
         registry->matching(notification.name, notification.object.identity())) {
        // Checked just before each call, so a callback that resets a later observer's token stops
        // that delivery. The copied pointer keeps the callback alive even when it removes itself
        // while running.
        if (entry->active.load()) {
            entry->callback(notification);
        }
    }
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    return registry_->count(name);
}

}  // namespace quorvel
