#include "Platform/Linux/LinuxHidManager.h"

#include <hidapi.h>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Linux/HidrawSupport.h"
#include "Ports/RunLoop.h"
#include "Utils/Log.h"
#include "Utils/SystemError.h"

namespace quorvel {

// hidapi's global state: started once for as long as any manager, watch or device needs it.
struct LinuxHidManager::Library {
    Library() {
        if (hid_init() != 0) {
            throw HidError(HidResult::ioError, "hidapi could not be started");
        }
    }
    ~Library() { hid_exit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    static std::shared_ptr<Library> acquire() {
        static std::mutex mutex;
        static std::weak_ptr<Library> current;
        const std::lock_guard lock{mutex};
        auto library = current.lock();
        if (!library) {
            library = std::make_shared<Library>();
            current = library;
        }
        return library;
    }
};

namespace {

constexpr std::string_view kTag = "HID";
constexpr int kReadTimeoutMs = 100;
constexpr std::size_t kReadBufferSize = 16384;  // the kernel's largest HID report
constexpr auto kSettleTime = std::chrono::milliseconds(300);

int resultForFailure() {
    return errno == ENODEV ? HidResult::noDevice : HidResult::ioError;
}

// The handle clients hold. Report I/O is serialised on one hidapi handle; once the device is gone
// the handle is closed and every call fails with noDevice.
class LinuxHidDevice final : public HidDevice {
  public:
    LinuxHidDevice(HidDeviceInfo info, bool numberedReports, hid_device* io)
        : info_(std::move(info)), numberedReports_(numberedReports), io_(io) {}
    ~LinuxHidDevice() override { close(); }

    const HidDeviceInfo& info() const override { return info_; }

    int setReport(HidReportType type, std::uint8_t reportId, ByteView data) override {
        if (type == HidReportType::input) {
            return HidResult::badArgument;
        }
        const auto bytes = hidraw::outgoingReport(reportId, data, numberedReports_);
        const std::lock_guard lock{mutex_};
        if (io_ == nullptr) {
            return HidResult::noDevice;
        }
        const int written = type == HidReportType::feature
                                ? hid_send_feature_report(io_, bytes.data(), bytes.size())
                                : hid_write(io_, bytes.data(), bytes.size());
        return written < 0 ? resultForFailure() : HidResult::success;
    }

    int getFeatureReport(std::uint8_t reportId, std::span<std::uint8_t> buffer) override {
        auto raw = hidraw::featureReadBuffer(reportId, buffer.size(), numberedReports_);
        const std::lock_guard lock{mutex_};
        if (io_ == nullptr) {
            return HidResult::noDevice;
        }
        const int transferred = hid_get_feature_report(io_, raw.data(), raw.size());
        if (transferred < 0) {
            return resultForFailure();
        }
        return static_cast<int>(
            hidraw::copyFeatureData(raw, static_cast<std::size_t>(transferred), buffer));
    }

    void close() {
        const std::lock_guard lock{mutex_};
        if (io_ != nullptr) {
            hid_close(io_);
            io_ = nullptr;
        }
    }

  private:
    const HidDeviceInfo info_;
    const bool numberedReports_;
    std::mutex mutex_;
    hid_device* io_;
};

struct Delivery {
    std::shared_ptr<HidWatchCallbacks> callbacks;
    std::shared_ptr<std::atomic<bool>> alive;
    RunLoop* loop;

    void post(std::function<void(HidWatchCallbacks&)> call) const {
        loop->post([callbacks = callbacks, alive = alive, call = std::move(call)] {
            if (*alive) {
                call(*callbacks);
            }
        });
    }
};

// Reads input reports on a thread of its own, through a hidapi handle of its own (hidapi's
// per-handle state is not safe to share between threads).
class InputReader {
  public:
    InputReader(hid_device* handle, HidDevicePtr device, Delivery delivery)
        : handle_(handle),
          thread_([this, device = std::move(device), delivery = std::move(delivery)] {
              run(device, delivery);
          }) {}
    ~InputReader() {
        stop_ = true;
        thread_.join();
        hid_close(handle_);  // only once the thread is done with it
    }
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

  private:
    void run(const HidDevicePtr& device, const Delivery& delivery) {
        std::vector<std::uint8_t> buffer(kReadBufferSize);
        while (!stop_) {
            const int count =
                hid_read_timeout(handle_, buffer.data(), buffer.size(), kReadTimeoutMs);
            if (count < 0) {
                // The device is going away; its removal comes from the monitor.
                logWarning("Reading input reports of " + device->info().path + " failed", kTag);
                return;
            }
            if (count > 0) {
                delivery.post([device, bytes = Bytes(buffer.begin(), buffer.begin() + count)](
                                  HidWatchCallbacks& cb) {
                    if (cb.inputReport) {
                        cb.inputReport(device, bytes);
                    }
                });
            }
        }
    }

    hid_device* handle_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct OpenedDevice {
    std::string syspath;
    std::shared_ptr<LinuxHidDevice> device;
    std::unique_ptr<InputReader> reader;

    ~OpenedDevice() {
        reader.reset();  // joined and closed before the I/O handle goes
        if (device) {
            device->close();
        }
    }
};

struct Candidate {
    hidraw::InterfaceCandidate choice;
    HidDeviceInfo info;
    // Without a readable descriptor the device is taken to number its reports.
    bool numberedReports = true;
};

// The hidraw nodes of one physical device and the one that was opened for it.
struct Group {
    std::map<std::string, Candidate> interfaces;  // by syspath
    std::unique_ptr<OpenedDevice> opened;
    std::optional<std::chrono::steady_clock::time_point> decideAt;
    bool failed = false;  // could not be opened; not retried until it is plugged in again
};

std::string property(udev_device* device, const char* name) {
    const char* value = udev_device_get_property_value(device, name);
    return value == nullptr ? std::string{} : std::string(value);
}

Bytes readFile(const std::string& path, std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    Bytes bytes;
    if (!file) {
        return bytes;
    }
    bytes.resize(limit);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool matches(const HidMatch& match, std::uint16_t vendorId, std::uint16_t productId) {
    return (!match.vendorId || *match.vendorId == vendorId) &&
           (!match.productId || *match.productId == productId);
}

class LinuxHidWatch final : public HidWatch {
  public:
    LinuxHidWatch(std::shared_ptr<LinuxHidManager::Library> library, HidMatch match,
                  HidWatchCallbacks callbacks, RunLoop& loop)
        : library_(std::move(library)),
          match_(match),
          delivery_{std::make_shared<HidWatchCallbacks>(std::move(callbacks)),
                    std::make_shared<std::atomic<bool>>(true), &loop} {
        udev_ = udev_new();
        if (udev_ != nullptr) {
            monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
        }
        if (monitor_ == nullptr ||
            udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
            udev_monitor_enable_receiving(monitor_) < 0) {
            release();
            throw HidError(HidResult::ioError, "the udev monitor could not be opened");
        }
        stopFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (stopFd_ < 0) {
            release();
            throw HidError(HidResult::ioError, "no event descriptor for the udev monitor");
        }
        // The monitor is listening already, so nothing plugged in from now on is missed.
        enumeratePresent();
        thread_ = std::thread([this] { run(); });
    }

    ~LinuxHidWatch() override {
        *delivery_.alive = false;
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stopFd_, &one, sizeof one);
        thread_.join();
        groups_.clear();  // readers joined, handles closed, no callbacks
        release();
    }

  private:
    void release() {
        if (stopFd_ >= 0) {
            ::close(stopFd_);
            stopFd_ = -1;
        }
        if (monitor_ != nullptr) {
            udev_monitor_unref(monitor_);
            monitor_ = nullptr;
        }
        if (udev_ != nullptr) {
            udev_unref(udev_);
            udev_ = nullptr;
        }
    }

    void enumeratePresent() {
        udev_enumerate* enumerate = udev_enumerate_new(udev_);
        if (enumerate == nullptr) {
            return;
        }
        udev_enumerate_add_match_subsystem(enumerate, "hidraw");
        udev_enumerate_scan_devices(enumerate);
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
            udev_device* device =
                udev_device_new_from_syspath(udev_, udev_list_entry_get_name(entry));
            if (device != nullptr) {
                addInterface(device, false);
                udev_device_unref(device);
            }
        }
        udev_enumerate_unref(enumerate);
        for (auto& [key, group] : groups_) {
            decide(group);
        }
    }

    void run() {
        while (true) {
            int timeout = -1;
            const auto now = std::chrono::steady_clock::now();
            for (const auto& [key, group] : groups_) {
                if (group.decideAt) {
                    const auto wait =
                        std::chrono::duration_cast<std::chrono::milliseconds>(*group.decideAt - now)
                            .count();
                    const int ms = static_cast<int>(std::max<long long>(0, wait));
                    timeout = timeout < 0 ? ms : std::min(timeout, ms);
                }
            }
            pollfd fds[2] = {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {stopFd_, POLLIN, 0}};
            const int ready = ::poll(fds, 2, timeout);
            if (ready < 0 && errno != EINTR) {
                logError(std::string("Polling the udev monitor failed: ") + systemErrorText(errno),
                         kTag);
                return;
            }
            if ((fds[1].revents & POLLIN) != 0) {
                return;
            }
            if ((fds[0].revents & POLLIN) != 0) {
                handleEvent();
            }
            const auto later = std::chrono::steady_clock::now();
            for (auto& [key, group] : groups_) {
                if (group.decideAt && *group.decideAt <= later) {
                    decide(group);
                }
            }
        }
    }

    void handleEvent() {
        udev_device* device = udev_monitor_receive_device(monitor_);
        if (device == nullptr) {
            return;
        }
        const char* action = udev_device_get_action(device);
        const std::string name = action == nullptr ? "" : action;
        if (name == "add") {
            addInterface(device, true);
        } else if (name == "remove") {
            removeInterface(udev_device_get_syspath(device));
        }
        udev_device_unref(device);
    }

    void addInterface(udev_device* hidraw, bool settle) {
        const char* devnode = udev_device_get_devnode(hidraw);
        const char* syspath = udev_device_get_syspath(hidraw);
        udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
        if (devnode == nullptr || syspath == nullptr || hid == nullptr) {
            return;
        }
        const auto id = hidraw::parseHidId(property(hid, "HID_ID"));
        if (!id || !matches(match_, id->vendorId, id->productId)) {
            return;
        }
        Candidate candidate;
        candidate.choice.syspath = syspath;
        candidate.info = HidDeviceInfo{devnode,
                                       id->vendorId,
                                       id->productId,
                                       -1,
                                       property(hid, "HID_NAME"),
                                       property(hid, "HID_UNIQ")};
        std::string groupKey = udev_device_get_syspath(hid);
        if (udev_device* usbInterface =
                udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_interface")) {
            if (const char* number =
                    udev_device_get_sysattr_value(usbInterface, "bInterfaceNumber")) {
                candidate.choice.interfaceNumber =
                    static_cast<int>(std::strtol(number, nullptr, 16));
            }
        }
        if (udev_device* usbDevice =
                udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_device")) {
            groupKey = udev_device_get_syspath(usbDevice);
        }
        candidate.info.interfaceNumber = candidate.choice.interfaceNumber;
        const Bytes descriptor = readFile(std::string(syspath) + "/device/report_descriptor", 4096);
        candidate.choice.hasFeatureReports = hidraw::reportDescriptorHasFeatureItems(descriptor);
        candidate.numberedReports =
            descriptor.empty() || hidraw::reportDescriptorUsesReportIds(descriptor);

        auto& group = groups_[groupKey];
        group.interfaces[syspath] = std::move(candidate);
        if (!group.opened && !group.failed && settle) {
            group.decideAt = std::chrono::steady_clock::now() + kSettleTime;
        }
    }

    void decide(Group& group) {
        group.decideAt.reset();
        if (group.opened || group.failed || group.interfaces.empty()) {
            return;
        }
        std::vector<hidraw::InterfaceCandidate> choices;
        std::vector<const Candidate*> candidates;
        for (const auto& [syspath, candidate] : group.interfaces) {
            choices.push_back(candidate.choice);
            candidates.push_back(&candidate);
        }
        const Candidate& chosen = *candidates[hidraw::chooseInterface(choices)];
        const auto& path = chosen.info.path;
        hid_device* io = hid_open_path(path.c_str());
        hid_device* input = io == nullptr ? nullptr : hid_open_path(path.c_str());
        if (input == nullptr) {
            if (io != nullptr) {
                hid_close(io);
            }
            group.failed = true;
            logWarning("Cannot open " + path + " (" + systemErrorText(errno) +
                           "); is the udev rule for this device installed?",
                       kTag);
            return;
        }
        auto opened = std::make_unique<OpenedDevice>();
        opened->syspath = chosen.choice.syspath;
        opened->device = std::make_shared<LinuxHidDevice>(chosen.info, chosen.numberedReports, io);
        opened->reader = std::make_unique<InputReader>(input, opened->device, delivery_);
        HidDevicePtr device = opened->device;
        group.opened = std::move(opened);
        delivery_.post([device](HidWatchCallbacks& cb) {
            if (cb.matched) {
                cb.matched(device);
            }
        });
    }

    void removeInterface(const char* syspath) {
        if (syspath == nullptr) {
            return;
        }
        for (auto it = groups_.begin(); it != groups_.end(); ++it) {
            auto& group = it->second;
            if (group.interfaces.erase(syspath) == 0) {
                continue;
            }
            if (group.opened && group.opened->syspath == syspath) {
                HidDevicePtr device = group.opened->device;
                group.opened.reset();  // reader joined, handles closed
                delivery_.post([device](HidWatchCallbacks& cb) {
                    if (cb.removed) {
                        cb.removed(device);
                    }
                });
                groups_.erase(it);  // its other interfaces leave with it, unreported
            } else if (group.interfaces.empty()) {
                groups_.erase(it);
            }
            return;
        }
    }

    std::shared_ptr<LinuxHidManager::Library> library_;
    const HidMatch match_;
    Delivery delivery_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int stopFd_ = -1;
    std::map<std::string, Group> groups_;  // by physical device; monitor thread only
    std::thread thread_;
};

}  // namespace

LinuxHidManager::LinuxHidManager() : library_(Library::acquire()) {}

LinuxHidManager::~LinuxHidManager() = default;

std::unique_ptr<HidWatch> LinuxHidManager::watch(const HidMatch& match, HidWatchCallbacks callbacks,
                                                 RunLoop& loop) {
    return std::make_unique<LinuxHidWatch>(library_, match, std::move(callbacks), loop);
}

}  // namespace quorvel
