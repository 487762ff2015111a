#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A notification that one process posts and others of the same user session receive.
struct DistributedNotification {
    std::string name;
    std::string object;
    // The poster's session identity (its unique bus name); empty when the platform has none.
    std::string sender;
};

// Ends its observation when destroyed.
class DistributedObservation {
  public:
    DistributedObservation() = default;
    DistributedObservation(const DistributedObservation&) = delete;
    DistributedObservation& operator=(const DistributedObservation&) = delete;
    virtual ~DistributedObservation() = default;
};

// The session's distributed notification centre: posting a name with an object, observing a
// name. Handlers run on the main run loop.
class DistributedNotificationCenter {
  public:
    using Handler = std::function<void(const DistributedNotification&)>;

    DistributedNotificationCenter() = default;
    DistributedNotificationCenter(const DistributedNotificationCenter&) = delete;
    DistributedNotificationCenter& operator=(const DistributedNotificationCenter&) = delete;
    virtual ~DistributedNotificationCenter() = default;

    // False when the notification could not be sent.
    virtual bool post(std::string_view name, std::string_view object) = 0;

    // Observes `name`; with `object`, only notifications posted with that object; with
    // `postedByOwnerOf`, only notifications from the process that owns that application
    // identity when it posts (others cannot pose as it). None when observing is not possible.
    [[nodiscard]] virtual std::unique_ptr<DistributedObservation> observe(
        std::string_view name, std::optional<std::string> object,
        std::optional<std::string> postedByOwnerOf, Handler handler) = 0;
};

}  // namespace quorvel
