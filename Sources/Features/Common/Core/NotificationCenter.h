#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorvel {

// The object of a notification: any value, plus the identity an observer can filter on.
// A pointer or a shared_ptr has the pointee's address as identity; another value has none.
class NotificationObject {
  public:
    NotificationObject() = default;
    template <typename T>
    NotificationObject(T* pointer)  // NOLINT(google-explicit-constructor): posts read naturally
        : value_(pointer), identity_(static_cast<const void*>(pointer)) {}
    template <typename T>
    NotificationObject(std::shared_ptr<T> pointer)  // NOLINT(google-explicit-constructor)
        : identity_(static_cast<const void*>(pointer.get())) {
        value_ = std::move(pointer);
    }
    // Any other value (a number, a text, a record); it cannot be filtered on.
    template <typename T>
    static NotificationObject value(T value) {
        NotificationObject object;
        object.value_ = std::move(value);
        return object;
    }

    bool hasValue() const { return value_.has_value(); }
    const void* identity() const { return identity_; }
    const std::any& any() const { return value_; }

    // The object as a T* when it was posted as a T* or a shared_ptr<T> (exact type T; posters
    // of a class family pass a pointer to the family's base), else nullptr.
    template <typename T>
    T* pointer() const {
        if (const auto* raw = std::any_cast<T*>(&value_)) {
            return *raw;
        }
        if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&value_)) {
            return shared->get();
        }
        if constexpr (std::is_const_v<T>) {
            return pointer<std::remove_const_t<T>>();
        } else {
            return nullptr;
        }
    }
    // The object as a T value when it was posted as one, else nullptr.
    template <typename T>
    const T* valueAs() const {
        return std::any_cast<T>(&value_);
    }

  private:
    std::any value_;
    const void* identity_ = nullptr;
};

using NotificationUserInfo = std::map<std::string, std::any, std::less<>>;

struct Notification {
    std::string name;
    NotificationObject object;
    NotificationUserInfo userInfo;
};

class NotificationRegistry;

// Keeps one observer registered; destroying or resetting it removes the observer. It may
// outlive its centre.
class NotificationToken {
  public:
    NotificationToken() = default;
    NotificationToken(std::weak_ptr<NotificationRegistry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id) {}
    NotificationToken(const NotificationToken&) = delete;
    NotificationToken& operator=(const NotificationToken&) = delete;
    NotificationToken(NotificationToken&& other) noexcept;
    NotificationToken& operator=(NotificationToken&& other) noexcept;
    ~NotificationToken() { reset(); }

    void reset();
    bool isActive() const { return id_ != 0 && !registry_.expired(); }

  private:
    std::weak_ptr<NotificationRegistry> registry_;
    std::uint64_t id_ = 0;
};

// The application-wide notification centre: posts a name with an object to the observers of
// that name. Delivery is synchronous on the posting thread, in the order observers were added;
// observers that touch the user interface move to the main run loop themselves. Any thread may
// post, add and remove observers, also from inside a callback. An observer removed during a
// delivery on the same thread is not called for the rest of it; one added during a delivery
// gets the next post.
class NotificationCenter {
  public:
    using Callback = std::function<void(const Notification&)>;

    NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;
    ~NotificationCenter();

    static NotificationCenter& defaultCenter();

    // Observes every post of `name`.
    [[nodiscard]] NotificationToken addObserver(std::string name, Callback callback);
    // Observes posts of `name` whose object has the identity of `object` (the same pointer the
    // poster passes).
    template <typename T>
    [[nodiscard]] NotificationToken addObserver(std::string name, const T* object,
                                                Callback callback) {
        return addObserverForIdentity(std::move(name), static_cast<const void*>(object),
                                      std::move(callback));
    }

    void post(std::string name, NotificationObject object = {}, NotificationUserInfo userInfo = {});
    void post(const Notification& notification);

    std::size_t observerCount(std::string_view name) const;

  private:
    NotificationToken addObserverForIdentity(std::string name, const void* object,
                                             Callback callback);

    std::shared_ptr<NotificationRegistry> registry_;
};

}  // namespace quorvel
