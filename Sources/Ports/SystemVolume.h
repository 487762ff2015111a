#pragma once

#include <functional>
#include <optional>

namespace quorvel {

// The output volume of the computer's default sound output, as a fraction (0.0 is silent, 1.0
// the nominal full volume; a sound server may allow more).
class SystemVolumeControl {
  public:
    using ChangeHandler = std::function<void()>;

    SystemVolumeControl() = default;
    SystemVolumeControl(const SystemVolumeControl&) = delete;
    SystemVolumeControl& operator=(const SystemVolumeControl&) = delete;
    virtual ~SystemVolumeControl() = default;

    // The current volume; none when there is no sound output to ask.
    virtual std::optional<double> volume() const = 0;
    // Sets the volume; false when there is no sound output to set.
    virtual bool setVolume(double fraction) = 0;
    // Called on the main run loop after the volume changed, from anywhere.
    virtual void setChangeHandler(ChangeHandler handler) = 0;
};

}  // namespace quorvel
