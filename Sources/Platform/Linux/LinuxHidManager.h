#pragma once

#include <memory>

#include "Ports/HidManager.h"

namespace quorvel {

// The HID port on Linux: hidapi over hidraw for report I/O, a libudev monitor for arrival and
// removal. Each watch enumerates the hidraw devices already present, then follows the monitor on a
// thread of its own; every opened device has a reader thread for its input reports. All callbacks
// are posted to the watch's run loop.
//
// A physical device that shows several HID interfaces (a dongle) is matched once, by the interface
// that carries feature reports (the lowest-numbered such one, else the lowest-numbered interface),
// and removed once. Interfaces of a device plugged in while watching are given a short moment to
// appear together before the choice is made.
class LinuxHidManager final : public HidManager {
  public:
    // Throws HidError when hidapi cannot be started.
    LinuxHidManager();
    ~LinuxHidManager() override;

    // Throws HidError when the udev monitor cannot be opened. The watch may outlive the manager.
    [[nodiscard]] std::unique_ptr<HidWatch> watch(const HidMatch& match,
                                                  HidWatchCallbacks callbacks,
                                                  RunLoop& loop) override;

    struct Library;

  private:
    std::shared_ptr<Library> library_;
};

}  // namespace quorvel
