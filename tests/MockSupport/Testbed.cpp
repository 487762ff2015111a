/*
 * Wraps a umockdev testbed and builds the text descriptions it is fed. A DeviceDescription
 * collects tagged lines, describe joins several of them into one text, and Testbed::add hands that
 * text to umockdev. Ioctl handlers are attached to nodes afterwards and stay alive in the testbed
 * until it is destroyed. GLib errors and strings are copied into C++ objects and freed at the
 * point where they are received.
 */
#include "MockSupport/Testbed.h"

#include <fcntl.h>
#include <umockdev.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "MockSupport/IoctlHandler.h"
#include "Utils/SystemError.h"

namespace quorvel::test {

struct Testbed::Impl {
    UMockdevTestbed* testbed = nullptr;
    // Node name and handler: the name is needed again for detaching, and the shared pointer keeps
    // the handler alive, since umockdev knows only its base object.
    std::vector<std::pair<std::string, std::shared_ptr<IoctlHandler>>> attached;
};

namespace {

// Takes ownership of the error and frees it, so the caller must not use it afterwards. Null is
// accepted.
std::string takeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

std::string takeString(gchar* value) {
    std::string text = value != nullptr ? value : "";
    g_free(value);
    return text;
}

}  // namespace

bool Testbed::isEmulating() {
    // The preload library answers to its own name; nothing else in the process defines it.
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr &&
           std::string(preload).find("libumockdev-preload") != std::string::npos;
}

std::optional<std::string> Testbed::missingKernelFacility() {
    // Opening a terminal is itself the probe. O_NOCTTY keeps it from becoming the controlling
    // terminal of the test process.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0) {
        return "no pseudo-terminals (" + systemErrorText(errno) +
               "): umockdev cannot emulate device nodes on this machine";
    }
    ::close(terminal);
    return std::nullopt;
}

Testbed::Testbed() : impl_(std::make_unique<Impl>()) {
    if (!isEmulating()) {
        throw std::runtime_error(
            "this test must run under umockdev's preload library (umockdev-wrapper)");
    }
    impl_->testbed = umockdev_testbed_new();
}

Testbed::~Testbed() {
    // Nodes are detached while the testbed object still exists. The handlers are released later,
    // when impl_ is destroyed.
    for (const auto& [devnode, handler] : impl_->attached) {
        umockdev_testbed_detach_ioctl(impl_->testbed, devnode.c_str(), nullptr);
    }
    g_object_unref(impl_->testbed);
}

void Testbed::add(const std::string& description) {
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(impl_->testbed, description.c_str(), &error)) {
        throw std::runtime_error("cannot add emulated devices: " + takeMessage(error));
    }
}

void Testbed::remove(const std::string& syspath) {
    // umockdev takes the device away without telling the udev monitors.
    umockdev_testbed_uevent(impl_->testbed, syspath.c_str(), "remove");
    umockdev_testbed_remove_device(impl_->testbed, syspath.c_str());
}

void Testbed::attach(const std::string& devnode, std::shared_ptr<IoctlHandler> handler) {
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(impl_->testbed, devnode.c_str(), handler->base(), &error)) {
        throw std::runtime_error("cannot attach to " + devnode + ": " + takeMessage(error));
    }
    // Recorded only after attaching has succeeded, so the destructor detaches just the nodes that
    // were really attached.
    impl_->attached.emplace_back(devnode, std::move(handler));
}

int Testbed::deviceSideFd(const std::string& devnode) {
    return umockdev_testbed_get_dev_fd(impl_->testbed, devnode.c_str());
}

std::filesystem::path Testbed::makeFolder(const std::string& relative) {
    // The argument must not start with a slash: operator/ would then drop the sandbox's root and
    // yield the absolute path itself.
    std::filesystem::path folder =
        std::filesystem::path(takeString(umockdev_testbed_get_root_dir(impl_->testbed))) / relative;
    std::filesystem::create_directories(folder);
    return folder;
}

int Testbed::nextDeviceNumber() {
    // Shared by every testbed of the process. The first call returns 2, the next 3.
    static std::atomic<int> next{2};
    return next++;
}

// "/sys/devices/x" becomes the line "P: /devices/x"; a path without the prefix is kept as it is.
DeviceDescription::DeviceDescription(const std::string& syspath) {
    // umockdev names devices by their path below /sys.
    line("P", syspath.substr(syspath.rfind("/sys", 0) == 0 ? 4 : 0));
}

DeviceDescription& DeviceDescription::line(const char* tag, const std::string& content) {
    text_.append(tag).append(": ").append(content).push_back('\n');
    return *this;
}

DeviceDescription& DeviceDescription::property(const std::string& name, const std::string& value) {
    return line("E", name + "=" + value);
}

DeviceDescription& DeviceDescription::attribute(const std::string& name, const std::string& value) {
    return line("A", name + "=" + value);
}

DeviceDescription& DeviceDescription::binaryAttribute(const std::string& name, ByteView value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(value.size() * 2);
    for (const std::uint8_t byte : value) {
        // High half first: the byte 0x2F is written as "2F".
        hex.push_back(digits[byte >> 4U]);
        hex.push_back(digits[byte & 0x0FU]);
    }
    return line("H", name + "=" + hex);
}

DeviceDescription& DeviceDescription::link(const std::string& name, const std::string& target) {
    return line("L", name + "=" + target);
}

DeviceDescription& DeviceDescription::node(const std::string& name) {
    return line("N", name);
}

std::string hexId(std::uint16_t id, bool upperCase) {
    // Four digits and the terminator need five characters; 0x3F gives "003f".
    char text[8];
    std::snprintf(text, sizeof text, upperCase ? "%04X" : "%04x", static_cast<unsigned>(id));
    return text;
}

std::string describe(const std::vector<DeviceDescription>& devices) {
    std::string text;
    for (const auto& device : devices) {
        // The added newline leaves an empty line after each device, which is what separates
        // devices in umockdev's format.
        text.append(device.text()).push_back('\n');
    }
    return text;
}

}  // namespace quorvel::test
