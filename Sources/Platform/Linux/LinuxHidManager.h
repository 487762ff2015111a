#pragma once

#include <memory>
#include <mutex>

#include "Ports/HidManager.h"

namespace quorvel {

// The HID port on Linux: hidapi over hidraw for report I/O, a libudev monitor for arrival and
// removal. Every watch shares the manager's one monitor, which starts with the first watch: the
// hidraw devices present are listed once, by the thread that makes it, then the monitor is followed
// on a thread of its own. A device that some watch matches is opened once, with a reader thread
// for its input reports, and told to each watch that matches it, a watch that starts later
// included, from that one listing. All callbacks are posted to the watch's run loop.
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
    class Devices;

  private:
    std::shared_ptr<Library> library_;
    std::mutex mutex_;
    // Made by the first watch; kept alive by the watches too; none while the monitor could not be
    // opened.
    std::shared_ptr<Devices> devices_;
};

}  // namespace quorvel
