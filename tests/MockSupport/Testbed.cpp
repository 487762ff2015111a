#include "MockSupport/Testbed.h"

#include <umockdev.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "MockSupport/IoctlHandler.h"

namespace quorvel::test {

struct Testbed::Impl {
    UMockdevTestbed* testbed = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<IoctlHandler>>> attached;
};

namespace {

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

Testbed::Testbed() : impl_(std::make_unique<Impl>()) {
    if (!isEmulating()) {
        throw std::runtime_error(
            "this test must run under umockdev's preload library (umockdev-wrapper)");
    }
    impl_->testbed = umockdev_testbed_new();
}

Testbed::~Testbed() {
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
    impl_->attached.emplace_back(devnode, std::move(handler));
}

int Testbed::deviceSideFd(const std::string& devnode) {
    return umockdev_testbed_get_dev_fd(impl_->testbed, devnode.c_str());
}

std::filesystem::path Testbed::makeFolder(const std::string& relative) {
    const std::filesystem::path folder =
        std::filesystem::path(takeString(umockdev_testbed_get_root_dir(impl_->testbed))) / relative;
    std::filesystem::create_directories(folder);
    return folder;
}

int Testbed::nextDeviceNumber() {
    static std::atomic<int> next{2};
    return next++;
}

std::string hexAttribute(ByteView bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text.push_back(digits[byte >> 4U]);
        text.push_back(digits[byte & 0x0FU]);
    }
    return text;
}

}  // namespace quorvel::test
