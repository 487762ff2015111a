#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // What the kernel lacks for emulated device nodes (pseudo-terminals back them), if anything:
    // tests skip with this message.
    static std::optional<std::string> missingKernelFacility();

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

// One device in umockdev's text form, line by line: its path below /sys, then its udev
// properties, sysfs attributes, links and device node.
class DeviceDescription {
  public:
    explicit DeviceDescription(const std::string& syspath);  // "/sys/devices/..."

    DeviceDescription& property(const std::string& name, const std::string& value);
    DeviceDescription& attribute(const std::string& name, const std::string& value);
    DeviceDescription& binaryAttribute(const std::string& name, ByteView value);
    DeviceDescription& link(const std::string& name, const std::string& target);
    // A node below /dev, backed by a terminal whose other end the testbed keeps.
    DeviceDescription& node(const std::string& name);

    const std::string& text() const { return text_; }

  private:
    DeviceDescription& line(const char* tag, const std::string& content);

    std::string text_;
};

// A USB identifier as sysfs writes it: four hex digits, lower case ("248a"); upper case as in the
// names of HID devices ("0003:248A:9268.0001").
std::string hexId(std::uint16_t id, bool upperCase = false);

// Several devices, parents first.
std::string describe(const std::vector<DeviceDescription>& devices);

}  // namespace quorvel::test
