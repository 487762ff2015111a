#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Ports/RunLoop.h"
#include "Ports/SystemVolume.h"

namespace quorvel {

// The volume of the default output sink through libpulse, which PipeWire serves as well. The
// connection runs on libpulse's own thread and never starts a sound server; without one the
// volume is unknown, and the connection is tried again after pauses growing from
// `firstRetry` to `longestRetry`, and at once when the server's socket appears, so that a server
// that starts or comes back later is followed without waking the application often meanwhile.
class PulseSystemVolume final : public SystemVolumeControl {
  public:
    static constexpr RunLoop::Duration defaultFirstRetry = std::chrono::seconds(5);
    static constexpr RunLoop::Duration defaultLongestRetry = std::chrono::minutes(1);

    // `server`: the sound server to use, none for the session's default one. Changes are
    // reported on `runLoop`, whose timers pace the retries.
    explicit PulseSystemVolume(RunLoop& runLoop, std::optional<std::string> server = std::nullopt,
                               RunLoop::Duration firstRetry = defaultFirstRetry,
                               RunLoop::Duration longestRetry = defaultLongestRetry);
    ~PulseSystemVolume() override;

    std::optional<double> volume() const override;
    bool setVolume(double fraction) override;
    void setChangeHandler(ChangeHandler handler) override;

    // Waits until the first volume is known or the connection has failed; whether a volume is
    // known.
    bool waitUntilSettled(std::chrono::milliseconds timeout);

  private:
    struct Connection;
    std::shared_ptr<Connection> connection_;
};

}  // namespace quorvel
