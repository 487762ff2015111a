#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Ports/SystemVolume.h"

namespace quorvel {

// The system volume made once the application has started (start()), so that opening libpulse
// and reaching the sound server wait until the window has shown. Until then the volume is unknown,
// as without a sound server; a change handler set meanwhile goes to the volume when it is made.
// Main thread only.
class DeferredSystemVolume final : public SystemVolumeControl {
  public:
    using Factory = std::function<std::unique_ptr<SystemVolumeControl>()>;

    explicit DeferredSystemVolume(Factory factory);
    ~DeferredSystemVolume() override;

    // Makes the volume; later calls do nothing.
    void start();

    std::optional<double> volume() const override;
    bool setVolume(double fraction) override;
    void setChangeHandler(ChangeHandler handler) override;

  private:
    Factory factory_;
    bool started_ = false;
    ChangeHandler handler_;
    std::unique_ptr<SystemVolumeControl> volume_;
};

}  // namespace quorvel
