#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Ports/RunLoop.h"
#include "TransportKit/KVTHIDTypes.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The pending queries, one per key. Each completes exactly once, on the run loop: with the answer
// report, or with an error when a newer query takes its key or when no answer comes in time.
class KVTHIDQueryRegistry {
  public:
    // `report` is set when `error` is not.
    using Completion =
        std::function<void(std::optional<ByteView> report, std::optional<KVTHIDError> error)>;

    KVTHIDQueryRegistry(RunLoop& loop, RunLoop::Duration timeout);
    KVTHIDQueryRegistry(const KVTHIDQueryRegistry&) = delete;
    KVTHIDQueryRegistry& operator=(const KVTHIDQueryRegistry&) = delete;
    // Pending queries are dropped without completing.
    ~KVTHIDQueryRegistry();

    // Any thread.
    void add(const std::string& key, Completion completion);
    // Loop thread: completes the query pending under `key` with `report`; false when none was.
    bool answer(const std::string& key, ByteView report);
    std::size_t pendingCount() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace quorvel
