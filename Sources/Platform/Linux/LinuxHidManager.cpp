#include "Platform/Linux/LinuxHidManager.h"

#include <hidapi.h>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Linux/HidrawSupport.h"
#include "Ports/RunLoop.h"
#include "Ports/SubscriberToken.h"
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
// per-handle state is not safe to share between threads), and hands each to `deliver` there.
class InputReader {
  public:
    InputReader(hid_device* handle, std::string path, std::function<void(ByteView)> deliver)
        : handle_(handle), thread_([this, path = std::move(path), deliver = std::move(deliver)] {
              run(path, deliver);
          }) {}
    ~InputReader() {
        stop_ = true;
        thread_.join();
        hid_close(handle_);  // only once the thread is done with it
    }
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

  private:
    void run(const std::string& path, const std::function<void(ByteView)>& deliver) {
        std::vector<std::uint8_t> buffer(kReadBufferSize);
        while (!stop_) {
            const int count =
                hid_read_timeout(handle_, buffer.data(), buffer.size(), kReadTimeoutMs);
            if (count < 0) {
                // The device is going away; its removal comes from the monitor.
                logWarning("Reading input reports of " + path + " failed", kTag);
                return;
            }
            if (count > 0) {
                deliver(ByteView(buffer.data(), static_cast<std::size_t>(count)));
            }
        }
    }

    hid_device* handle_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct HidHandleCloser {
    void operator()(hid_device* handle) const { hid_close(handle); }
};
using HidHandle = std::unique_ptr<hid_device, HidHandleCloser>;

// A device's two hidapi handles: one for requests, one for its input reader.
struct OpenedHandles {
    HidHandle io;
    HidHandle input;
};

// None, said in the log, when the device cannot be opened.
std::optional<OpenedHandles> openHandles(const std::string& path) {
    HidHandle io{hid_open_path(path.c_str())};
    HidHandle input{io ? hid_open_path(path.c_str()) : nullptr};
    if (!input) {
        logWarning("Cannot open " + path + " (" + systemErrorText(errno) +
                       "); is the udev rule for this device installed?",
                   kTag);
        return std::nullopt;
    }
    return OpenedHandles{std::move(io), std::move(input)};
}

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

// One hidraw node as udev describes it, and the physical device it belongs to.
struct Interface {
    std::string groupKey;
    Candidate candidate;
};

// The hidraw nodes of one physical device and the one that was opened for it.
struct Group {
    std::map<std::string, Candidate> interfaces;  // by syspath
    std::unique_ptr<OpenedDevice> opened;
    std::optional<std::chrono::steady_clock::time_point> decideAt;
    std::uint64_t opening = 0;  // which opening of it runs, none while 0
    bool failed = false;        // could not be opened; tried again for a new watch or a new plug

    // Every interface of a physical device carries its vendor and product.
    bool takenBy(const HidMatch& match) const {
        return !interfaces.empty() && match.takes(interfaces.begin()->second.info);
    }
};

struct Subscriber {
    std::uint64_t id;
    HidMatch match;
    Delivery delivery;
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

// What a watch needs of a hidraw node, read from udev and sysfs; none for a node that is not a
// HID device's.
std::optional<Interface> describe(udev_device* hidraw) {
    const char* devnode = udev_device_get_devnode(hidraw);
    const char* syspath = udev_device_get_syspath(hidraw);
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    if (devnode == nullptr || syspath == nullptr || hid == nullptr) {
        return std::nullopt;
    }
    const auto id = hidraw::parseHidId(property(hid, "HID_ID"));
    if (!id) {
        return std::nullopt;
    }
    Interface found;
    Candidate& candidate = found.candidate;
    candidate.choice.syspath = syspath;
    candidate.info = HidDeviceInfo{devnode,
                                   id->vendorId,
                                   id->productId,
                                   -1,
                                   property(hid, "HID_NAME"),
                                   property(hid, "HID_UNIQ")};
    found.groupKey = udev_device_get_syspath(hid);
    if (udev_device* usbInterface =
            udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_interface")) {
        if (const char* number = udev_device_get_sysattr_value(usbInterface, "bInterfaceNumber")) {
            candidate.choice.interfaceNumber = static_cast<int>(std::strtol(number, nullptr, 16));
        }
    }
    if (udev_device* usbDevice =
            udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_device")) {
        found.groupKey = udev_device_get_syspath(usbDevice);
    }
    candidate.info.interfaceNumber = candidate.choice.interfaceNumber;
    const Bytes descriptor = readFile(std::string(syspath) + "/device/report_descriptor", 4096);
    candidate.choice.hasFeatureReports = hidraw::reportDescriptorHasFeatureItems(descriptor);
    candidate.numberedReports =
        descriptor.empty() || hidraw::reportDescriptorUsesReportIds(descriptor);
    return found;
}

void postMatched(const Delivery& delivery, const HidDevicePtr& device) {
    delivery.post([device](HidWatchCallbacks& cb) {
        if (cb.matched) {
            cb.matched(device);
        }
    });
}

void postPresentReported(const Delivery& delivery) {
    delivery.post([](HidWatchCallbacks& cb) {
        if (cb.presentReported) {
            cb.presentReported();
        }
    });
}

}  // namespace

// The process's one udev monitor and the hidraw devices it knows, shared by every watch. The
// devices present are listed once, by the thread that makes the first watch, right after the
// monitor listens; then the monitor is followed on a thread of its own. A physical device is
// opened while some watch takes it, and its arrival, removal and input reports go to every watch
// that does; a watch that comes later is told of those already present from that one listing.
// The devices and the watches are shared with the callers' threads and the input readers under
// one lock, which no thread holds while it opens a device, waits for udev or joins a reader: a
// device is chosen under it, opened without it, and recorded under it again.
class LinuxHidManager::Devices final : public std::enable_shared_from_this<Devices> {
  public:
    explicit Devices(std::shared_ptr<Library> library) : library_(std::move(library)) {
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
        // The monitor is listening already, so nothing plugged in or out from now on is missed.
        // The listing only records the devices present; the watches that take them open them.
        // The monitor's thread starts once the listing is done, so that what the monitor heard
        // meanwhile comes after it, in order: a device unplugged while it was listed does not
        // stay behind as present.
        lookForPresent();
        thread_ = std::thread([this] { run(); });
    }

    ~Devices() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stopFd_, &one, sizeof one);
        thread_.join();
        std::map<std::string, Group> groups;
        {
            const std::lock_guard lock{mutex_};
            groups = std::move(groups_);
        }
        groups.clear();  // readers joined, handles closed
        release();
    }

    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    // The devices present that `match` takes are told to the watch before this returns; those
    // opened already from what the one listing found, the others opened now.
    std::unique_ptr<HidWatch> watch(const HidMatch& match, HidWatchCallbacks callbacks,
                                    RunLoop& loop) {
        const Delivery delivery{std::make_shared<HidWatchCallbacks>(std::move(callbacks)),
                                std::make_shared<std::atomic<bool>>(true), &loop};
        std::vector<Opening> openings;
        std::uint64_t id = 0;
        {
            const std::lock_guard lock{mutex_};
            id = nextSubscriberId_++;
            subscribers_.push_back({id, match, delivery});
            for (auto& [key, group] : groups_) {
                if (!group.takenBy(match)) {
                    continue;
                }
                if (group.opened) {
                    postMatched(delivery, group.opened->device);
                } else if (!group.decideAt) {
                    // One that could not be opened is tried again for a new watch.
                    group.failed = false;
                    if (auto opening = choose(key, group)) {
                        openings.push_back(std::move(*opening));
                    }
                }
            }
        }
        auto token = std::make_unique<SubscriberToken<HidWatch, Devices, std::shared_ptr<Devices>>>(
            shared_from_this(), id, delivery.alive);
        for (const Opening& opening : openings) {
            open(opening);
        }
        postPresentReported(delivery);
        return token;
    }

    // A watch went: the devices no other watch takes are closed.
    void removeSubscriber(std::uint64_t id) {
        std::vector<std::unique_ptr<OpenedDevice>> unused;
        {
            const std::lock_guard lock{mutex_};
            std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
            for (auto& [key, group] : groups_) {
                if (group.opened && !isTaken(group)) {
                    unused.push_back(std::move(group.opened));
                }
            }
        }
        unused.clear();  // readers joined outside the lock, which they deliver under
    }

  private:
    // A device chosen to be opened by one of its interfaces.
    struct Opening {
        std::string key;
        std::uint64_t id;
        Candidate chosen;
    };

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

    void run() {
        while (true) {
            pollfd fds[2] = {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {stopFd_, POLLIN, 0}};
            const int ready = ::poll(fds, 2, nextDecisionTimeout());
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
            for (const Opening& opening : dueOpenings()) {
                open(opening);
            }
        }
    }

    // Milliseconds until the next device whose interfaces settle is due; -1 for none.
    int nextDecisionTimeout() {
        int timeout = -1;
        const auto now = std::chrono::steady_clock::now();
        const std::lock_guard lock{mutex_};
        for (const auto& [key, group] : groups_) {
            if (group.decideAt) {
                const auto wait =
                    std::chrono::duration_cast<std::chrono::milliseconds>(*group.decideAt - now)
                        .count();
                const int ms = static_cast<int>(std::max<long long>(0, wait));
                timeout = timeout < 0 ? ms : std::min(timeout, ms);
            }
        }
        return timeout;
    }

    // The devices plugged in whose interfaces have settled.
    std::vector<Opening> dueOpenings() {
        std::vector<Opening> openings;
        const auto now = std::chrono::steady_clock::now();
        const std::lock_guard lock{mutex_};
        for (auto& [key, group] : groups_) {
            if (group.decideAt && *group.decideAt <= now) {
                if (auto opening = choose(key, group)) {
                    openings.push_back(std::move(*opening));
                }
            }
        }
        return openings;
    }

    // The one enumeration: the hidraw devices attached when the first watch began. They are
    // opened by the watches that take them.
    void lookForPresent() {
        std::vector<Interface> present;
        if (udev_enumerate* enumerate = udev_enumerate_new(udev_)) {
            udev_enumerate_add_match_subsystem(enumerate, "hidraw");
            if (const int scanned = udev_enumerate_scan_devices(enumerate); scanned < 0) {
                logWarning("Listing the HID devices present failed: " + systemErrorText(-scanned),
                           kTag);
            }
            udev_list_entry* entry = nullptr;
            udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
                udev_device* device =
                    udev_device_new_from_syspath(udev_, udev_list_entry_get_name(entry));
                if (device != nullptr) {
                    if (auto found = describe(device)) {
                        present.push_back(std::move(*found));
                    }
                    udev_device_unref(device);
                }
            }
            udev_enumerate_unref(enumerate);
        } else {
            logWarning("The HID devices present cannot be listed", kTag);
        }
        const std::lock_guard lock{mutex_};
        for (Interface& found : present) {
            add(std::move(found), false);
        }
    }

    void handleEvent() {
        udev_device* device = udev_monitor_receive_device(monitor_);
        if (device == nullptr) {
            return;
        }
        const char* action = udev_device_get_action(device);
        const std::string name = action == nullptr ? "" : action;
        const char* syspath = udev_device_get_syspath(device);
        const std::string path = syspath == nullptr ? "" : syspath;
        std::optional<Interface> arrived;
        if (name == "add") {
            arrived = describe(device);
        }
        udev_device_unref(device);
        std::unique_ptr<OpenedDevice> gone;
        {
            const std::lock_guard lock{mutex_};
            if (arrived) {
                add(std::move(*arrived), true);
            } else if (name == "remove" && !path.empty()) {
                gone = remove(path);
            }
        }
        // Its reader is joined here, outside the lock.
    }

    // Lock held.
    void add(Interface found, bool settle) {
        auto& group = groups_[found.groupKey];
        group.interfaces[found.candidate.choice.syspath] = std::move(found.candidate);
        if (settle) {
            // A device plugged in again may open now.
            group.failed = false;
            if (!group.opened) {
                group.decideAt = std::chrono::steady_clock::now() + kSettleTime;
            }
        }
    }

    // Lock held. Whether some watch takes the device.
    bool isTaken(const Group& group) const {
        return std::any_of(subscribers_.begin(), subscribers_.end(),
                           [&](const Subscriber& s) { return group.takenBy(s.match); });
    }

    // Lock held. The interface to open `group` by, when a watch takes it and no one opens it
    // already; the group waits for the opening from now on.
    std::optional<Opening> choose(const std::string& key, Group& group) {
        group.decideAt.reset();
        if (group.opened || group.opening != 0 || group.failed || group.interfaces.empty() ||
            !isTaken(group)) {
            return std::nullopt;
        }
        std::vector<hidraw::InterfaceCandidate> choices;
        std::vector<const Candidate*> candidates;
        for (const auto& [syspath, candidate] : group.interfaces) {
            choices.push_back(candidate.choice);
            candidates.push_back(&candidate);
        }
        group.opening = nextOpeningId_++;
        return Opening{key, group.opening, *candidates[hidraw::chooseInterface(choices)]};
    }

    // Lock not held: opening a device waits for it. The device is recorded and told to the watches
    // that take it, unless it went, or every such watch did, while it opened.
    void open(const Opening& opening) {
        std::optional<OpenedHandles> handles = openHandles(opening.chosen.info.path);
        const std::lock_guard lock{mutex_};  // released before the handles not kept are closed
        const auto found = groups_.find(opening.key);
        if (found == groups_.end() || found->second.opening != opening.id) {
            return;
        }
        Group& group = found->second;
        group.opening = 0;
        if (!handles) {
            group.failed = true;
            return;
        }
        if (!group.interfaces.contains(opening.chosen.choice.syspath) || !isTaken(group)) {
            return;
        }
        const Candidate& chosen = opening.chosen;
        auto opened = std::make_unique<OpenedDevice>();
        opened->syspath = chosen.choice.syspath;
        opened->device = std::make_shared<LinuxHidDevice>(chosen.info, chosen.numberedReports,
                                                          handles->io.release());
        const LinuxHidDevice* handle = opened->device.get();
        opened->reader = std::make_unique<InputReader>(
            handles->input.release(), chosen.info.path,
            [this, key = opening.key, handle](ByteView report) { deliver(key, handle, report); });
        const HidDevicePtr device = opened->device;
        group.opened = std::move(opened);
        for (const Subscriber& subscriber : subscribers_) {
            if (group.takenBy(subscriber.match)) {
                postMatched(subscriber.delivery, device);
            }
        }
    }

    // Lock held. The device goes once the interface that was opened goes; its handle fails from
    // now on. Returns it for its reader to be joined outside the lock.
    std::unique_ptr<OpenedDevice> remove(const std::string& syspath) {
        for (auto it = groups_.begin(); it != groups_.end(); ++it) {
            auto& group = it->second;
            if (group.interfaces.find(syspath) == group.interfaces.end()) {
                continue;
            }
            std::unique_ptr<OpenedDevice> gone;
            if (group.opened && group.opened->syspath == syspath) {
                gone = std::move(group.opened);
                gone->device->close();
                const HidDevicePtr device = gone->device;
                for (const Subscriber& subscriber : subscribers_) {
                    if (group.takenBy(subscriber.match)) {
                        subscriber.delivery.post([device](HidWatchCallbacks& cb) {
                            if (cb.removed) {
                                cb.removed(device);
                            }
                        });
                    }
                }
                groups_.erase(it);  // its other interfaces leave with it, unreported
            } else {
                group.interfaces.erase(syspath);
                if (group.interfaces.empty()) {
                    groups_.erase(it);
                }
            }
            return gone;
        }
        return nullptr;
    }

    // A reader's thread: the report goes to every watch that takes its device, unless the device
    // was removed or closed meanwhile.
    void deliver(const std::string& key, const LinuxHidDevice* handle, ByteView report) {
        const std::lock_guard lock{mutex_};
        const auto found = groups_.find(key);
        if (found == groups_.end() || !found->second.opened ||
            found->second.opened->device.get() != handle) {
            return;
        }
        const Group& group = found->second;
        const HidDevicePtr device = group.opened->device;
        for (const Subscriber& subscriber : subscribers_) {
            if (group.takenBy(subscriber.match)) {
                subscriber.delivery.post(
                    [device, bytes = Bytes(report.begin(), report.end())](HidWatchCallbacks& cb) {
                        if (cb.inputReport) {
                            cb.inputReport(device, bytes);
                        }
                    });
            }
        }
    }

    const std::shared_ptr<Library> library_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int stopFd_ = -1;

    std::mutex mutex_;
    std::vector<Subscriber> subscribers_;
    std::uint64_t nextSubscriberId_ = 1;
    std::map<std::string, Group> groups_;  // by physical device
    std::uint64_t nextOpeningId_ = 1;

    std::thread thread_;  // last: started once everything it reads is there
};

LinuxHidManager::LinuxHidManager() : library_(Library::acquire()) {}

LinuxHidManager::~LinuxHidManager() = default;

std::unique_ptr<HidWatch> LinuxHidManager::watch(const HidMatch& match, HidWatchCallbacks callbacks,
                                                 RunLoop& loop) {
    std::shared_ptr<Devices> devices;
    {
        // Held while the first watch lists the devices present, so that they are listed once.
        const std::lock_guard lock{mutex_};
        if (!devices_) {
            devices_ = std::make_shared<Devices>(library_);
        }
        devices = devices_;
    }
    return devices->watch(match, std::move(callbacks), loop);
}

}  // namespace quorvel
