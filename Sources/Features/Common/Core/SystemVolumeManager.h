#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace quorvel {

class NotificationCenter;
class SystemVolumeControl;

// Posted on the application's notification centre with the new volume (0 to 100) as object.
inline constexpr std::string_view systemVolumeDidChangedNotification = "systemVolumeDidChanged";

// The computer's output volume as the headset pages show it, 0 to 100. Main thread only.
class SystemVolumeManager {
  public:
    using VolumeDidChange = std::function<void(int volume)>;

    SystemVolumeManager() = default;
    SystemVolumeManager(const SystemVolumeManager&) = delete;
    SystemVolumeManager& operator=(const SystemVolumeManager&) = delete;
    ~SystemVolumeManager();

    // The one manager of the application, created on first use, without a control until main
    // attaches one.
    static SystemVolumeManager& shared();

    // A volume fraction as a whole percentage, truncated (0.505 gives 50) and kept within 0
    // to 100.
    static int volumePercent(double fraction);

    // Reads and sets through `control` and reports its changes; none detaches. The volume known
    // of the control attached before is forgotten.
    void attach(SystemVolumeControl* control);

    // Whether there is a sound output to read and set: a control is attached and knows the
    // volume. Its changes are reported as volume changes.
    bool isAvailable() const;
    // The output volume, 0 to 100; 0 without a sound output.
    int systemVolume() const;
    // The output volume, or without a sound output the last one read or set; none when there
    // was never one. What a screen shows rather than a volume of 0 it does not know.
    std::optional<int> knownVolume() const;
    // Sets the output volume (kept within 0 to 100); nothing without a sound output.
    void setSystemVolume(int volume);

    // Called with the volume read after every change of the output volume.
    void setVolumeDidChange(VolumeDidChange handler);

    // Attaches `control` and posts every change of the output volume on `center` as
    // systemVolumeDidChangedNotification, with the volume (an int) as object: the launch step that
    // lets the headset pages follow the computer's volume. `center` must outlive the attachment.
    void attachPostingChanges(SystemVolumeControl* control, NotificationCenter& center);

  private:
    void onSystemVolumeChanged();

    SystemVolumeControl* control_ = nullptr;
    VolumeDidChange volumeDidChange_;
    mutable std::optional<int> lastKnownVolume_;
};

}  // namespace quorvel
