#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Utils/ByteUtils.h"

namespace quorvel::test {

class IoctlHandler;

// A sandbox of emulated kernel devices. The test process runs with umockdev's preload library,
// which points the whole process's view of sysfs, /dev and the udev monitor into the sandbox; so
// the adapters under test use their Linux libraries unchanged. One testbed at a time.
class Testbed {
  public:
    // Throws std::runtime_error when the process does not run with the preload library.
    Testbed();
    ~Testbed();
    Testbed(const Testbed&) = delete;
    Testbed& operator=(const Testbed&) = delete;

    // Whether the preload library is active in this process.
    static bool isEmulating();

    // Adds the devices of a description in umockdev's text form, parents first; each one is
    // announced with an "add" uevent. Throws std::runtime_error on a malformed description.
    void add(const std::string& description);
    // Announces a "remove" uevent for `syspath`, then removes the device and everything below it
    // (of which nothing is announced: callers remove children first where a listener must hear
    // of them, as the kernel announces each device).
    void remove(const std::string& syspath);
    // Routes the ioctls of a device node ("/dev/...") to `handler`, which the testbed keeps until
    // it goes. A node is attached once: a device plugged in again gets a node of a new name, as
    // clients may still hold the old one open.
    void attach(const std::string& devnode, std::shared_ptr<IoctlHandler> handler);
    // The terminal end behind a node that was added without contents: what a test writes there,
    // a reader of the node reads.
    int deviceSideFd(const std::string& devnode);
    // A USB device number never given out before in this process: a node that a client still
    // holds open from an earlier plug is never confused with a new one.
    static int nextDeviceNumber();
    // A folder below the sandbox's root, made on demand ("dev/bus/usb").
    std::filesystem::path makeFolder(const std::string& relative);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Umockdev's text form: hex of bytes, as its binary attributes ("H:") take them.
std::string hexAttribute(ByteView bytes);

}  // namespace quorvel::test
