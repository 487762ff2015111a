/*
 * Emulates a USB HID device for tests, from its sysfs entries down to the ioctls on its hidraw
 * nodes. A client's ioctl enters at handle(), which answers descriptor, identity and name requests
 * from fixed data and passes feature reports on to the interface's firmware object. That object
 * either forwards them to a simulated headset or stores them by report id. Scripted faults,
 * recorded traffic and the gone flag share one mutex per node, so a test may change or read them
 * while an ioctl is served. A device has to be plugged once before its nodes can be looked up or
 * send input reports.
 */
#include "MockSupport/EmulatedHidDevice.h"

#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "MockSupport/Testbed.h"
#include "Simulated/SimulatedHeadset.h"
#include "Simulated/SimulatedHeadsetHidPeer.h"

namespace quorvel::test {
namespace {

constexpr std::size_t kMaxHidBuffer = 16384;  // the kernel's HID_MAX_BUFFER_SIZE
constexpr std::size_t kDongleReportLength = SimulatedHeadset::REPORT_LENGTH;

// Node and device numbers are never reused within a process, so a node that a client still holds
// open from an earlier plug is never confused with a new one.
std::atomic<int> nextHidrawMinor{20};
// Ends up in the HID device's directory name. Both counters are atomic, so devices plugged from
// different threads still get different numbers.
std::atomic<int> nextHidSequence{1};

}  // namespace

HeadsetDongleFirmware::HeadsetDongleFirmware(std::shared_ptr<SimulatedHeadsetHidPeer> peer)
    : peer_(std::move(peer)) {}

int HeadsetDongleFirmware::setFeature(std::uint8_t, ByteView data) {
    // Without report ids the dongle reads the whole data stage as its report; wValue is not
    // looked at.
    const int result = peer_->onSetReport(HidReportType::feature,
                                          SimulatedHeadsetHidPeer::COMMAND_REPORT_ID, data);
    // A refusal by the peer looks like a stalled control pipe. On success the whole stage counts
    // as taken, whatever non-negative number the peer returned.
    return result < 0 ? -EPIPE : static_cast<int>(data.size());
}

int HeadsetDongleFirmware::getFeature(std::uint8_t, std::span<std::uint8_t> data) {
    // An answer is at most one headset report long: a larger buffer gets a short read, and a
    // smaller one limits what the peer may write.
    const auto length = std::min(data.size(), kDongleReportLength);
    const int result =
        peer_->onGetFeatureReport(SimulatedHeadsetHidPeer::ANSWER_REPORT_ID, data.first(length));
    return result < 0 ? -EPIPE : result;
}

// The node passes a nonzero id together with the unchanged client buffer, so the first byte
// matches there; id 0 arrives with its leading byte removed and is refused.
int NumberedReportFirmware::setFeature(std::uint8_t reportId, ByteView data) {
    // A conforming device with report ids: the data stage starts with the id.
    if (reportId == 0 || data.empty() || data[0] != reportId) {
        return -EPIPE;
    }
    const std::lock_guard lock{mutex_};
    // The id is stripped before storing: a stage of 06 AA BB leaves AA BB under id 6. The entry is
    // replaced as a whole, so a shorter report keeps no tail of the previous one. The table has
    // 256 entries, which covers every 8-bit id.
    stored_[reportId].assign(data.begin() + 1, data.end());
    return static_cast<int>(data.size());
}

int NumberedReportFirmware::getFeature(std::uint8_t reportId, std::span<std::uint8_t> data) {
    if (reportId == 0 || data.empty()) {
        return -EPIPE;
    }
    const std::lock_guard lock{mutex_};
    // An id that was never written has an empty entry, so its read returns the id byte alone and a
    // length of 1.
    const Bytes& stored = stored_[reportId];
    data[0] = reportId;
    // The subtraction cannot wrap because an empty buffer was refused above. With 16 bytes stored
    // and room for 9, 8 are copied and 9 is returned.
    const std::size_t count = std::min(stored.size(), data.size() - 1);
    std::copy_n(stored.begin(), count, data.begin() + 1);
    return static_cast<int>(count + 1);
}

EmulatedHidrawNode::EmulatedHidrawNode(Identity identity, Bytes reportDescriptor,
                                       std::shared_ptr<HidFirmware> firmware)
    : identity_(std::move(identity)),
      reportDescriptor_(std::move(reportDescriptor)),
      firmware_(std::move(firmware)) {}

// A new script replaces the previous one instead of adding to it, and a count of 0 cancels it. The
// error is a positive errno, and the count must not be negative because takeFailure() stops only
// at exactly zero.
void EmulatedHidrawNode::failFeatureRequests(int error, int count) {
    const std::lock_guard lock{mutex_};
    failureError_ = error;
    failureCount_ = count;
}

// feature() looks at these after the general failures, so while both are scripted a read uses up
// failFeatureRequests() first.
void EmulatedHidrawNode::failFeatureReads(int error, int count) {
    const std::lock_guard lock{mutex_};
    readFailureError_ = error;
    readFailureCount_ = count;
}

// The count is used up only by reads that the firmware answered. A length beyond the real answer
// changes nothing but still uses up one count.
void EmulatedHidrawNode::shortenFeatureReads(std::size_t bytes, int count) {
    const std::lock_guard lock{mutex_};
    shortenedLength_ = bytes;
    shortenedCount_ = count;
}

// This only arms a flag. feature() marks the node gone after a write that the firmware accepted; a
// refused write leaves the flag armed.
void EmulatedHidrawNode::goneAfterNextWrite() {
    const std::lock_guard lock{mutex_};
    goneAfterWrite_ = true;
}

// Nothing sets the flag back: a node that is gone stays gone, and the next plug creates new ones.
void EmulatedHidrawNode::setGone() {
    const std::lock_guard lock{mutex_};
    gone_ = true;
}

std::vector<WireTransfer> EmulatedHidrawNode::wireTraffic() const {
    const std::lock_guard lock{mutex_};
    return traffic_;
}

void EmulatedHidrawNode::clearWireTraffic() {
    const std::lock_guard lock{mutex_};
    traffic_.clear();
}

std::vector<unsigned long> EmulatedHidrawNode::unknownRequests() const {
    const std::lock_guard lock{mutex_};
    return unknown_;
}

// Checks and counts down under one lock, so two ioctls running at once cannot both take the last
// scripted failure.
std::optional<int> EmulatedHidrawNode::takeFailure() {
    const std::lock_guard lock{mutex_};
    if (failureCount_ == 0) {
        return std::nullopt;
    }
    --failureCount_;
    return failureError_;
}

std::optional<std::size_t> EmulatedHidrawNode::takeShortening() {
    const std::lock_guard lock{mutex_};
    if (shortenedCount_ == 0) {
        return std::nullopt;
    }
    --shortenedCount_;
    return shortenedLength_;
}

IoctlReply EmulatedHidrawNode::handle(const IoctlCall& call) {
    {
        // The lock is released again before the request is served, because feature() and the fault
        // helpers take the same non-recursive mutex.
        const std::lock_guard lock{mutex_};
        if (gone_) {
            return IoctlReply::failure(ENODEV);
        }
    }
    const unsigned long request = call.request();
    // Name and feature requests carry the caller's buffer length inside the request number:
    // HIDIOCSFEATURE(32) yields 32 here.
    const std::size_t size = _IOC_SIZE(request);
    if (request == HIDIOCGRDESCSIZE) {
        const ClientMemory value = call.argumentBlock(sizeof(int));
        const int length = static_cast<int>(reportDescriptor_.size());
        std::memcpy(value.bytes().data(), &length, sizeof length);
        return IoctlReply::success();
    }
    if (request == HIDIOCGRDESC) {
        const ClientMemory block = call.argumentBlock(sizeof(hidraw_report_descriptor));
        // The struct begins with the size the client wants, which it fills in before the call. It
        // bounds the copy below, so a client asking for less than the whole descriptor gets just
        // its beginning.
        std::uint32_t wanted = 0;
        std::memcpy(&wanted, block.bytes().data(), sizeof wanted);
        if (wanted > HID_MAX_DESCRIPTOR_SIZE - 1) {
            return IoctlReply::failure(EINVAL);
        }
        const std::size_t count = std::min<std::size_t>(wanted, reportDescriptor_.size());
        std::copy_n(reportDescriptor_.begin(), count,
                    block.bytes().begin() + offsetof(hidraw_report_descriptor, value));
        return IoctlReply::success();
    }
    if (request == HIDIOCGRAWINFO) {
        hidraw_devinfo info{};
        info.bustype = 3;  // BUS_USB
        // The kernel's struct holds signed 16-bit ids, so an id of 0x8000 or above reads as
        // negative until the client casts it back.
        info.vendor = static_cast<__s16>(identity_.vendorId);
        info.product = static_cast<__s16>(identity_.productId);
        const ClientMemory block = call.argumentBlock(sizeof info);
        std::memcpy(block.bytes().data(), &info, sizeof info);
        return IoctlReply::success();
    }
    // Compared by type and number only, since the length is part of the request: a comparison with
    // the whole constant would match only a length of 0.
    if (_IOC_TYPE(request) == 'H' && _IOC_NR(request) == _IOC_NR(HIDIOCGRAWNAME(0))) {
        const ClientMemory block = call.argumentBlock(size);
        // The count includes the terminating NUL if there is room. "Headset Dongle" returns 15 for
        // a buffer of 256, while a buffer of 8 gets the first 8 characters and no terminator.
        const std::size_t count = std::min(size, identity_.name.size() + 1);
        std::memcpy(block.bytes().data(), identity_.name.c_str(), count);
        return IoctlReply::success(static_cast<long>(count));
    }
    if (_IOC_TYPE(request) == 'H' && _IOC_NR(request) == _IOC_NR(HIDIOCSFEATURE(0))) {
        return feature(call, true, size);
    }
    if (_IOC_TYPE(request) == 'H' && _IOC_NR(request) == _IOC_NR(HIDIOCGFEATURE(0))) {
        return feature(call, false, size);
    }
    const std::lock_guard lock{mutex_};
    unknown_.push_back(request);
    return IoctlReply::failure(ENOTTY);
}

// As hidraw does: byte 0 of the buffer is the report number; a report number of 0 (a device
// without report ids) is not sent, and the data stage lies after it. Any other report number is
// sent as the data stage's first byte, and a read's data stage lands from byte 0 on.
IoctlReply EmulatedHidrawNode::feature(const IoctlCall& call, bool set, std::size_t length) {
    // Checked before the scripted faults, so a malformed request does not use one up. It also
    // guarantees that the buffer has a byte 0 to read the report id from.
    if (length == 0 || length > kMaxHidBuffer) {
        return IoctlReply::failure(EINVAL);
    }
    // Scripted failures return before the firmware is called, so they change no device state and
    // leave no entry in the wire traffic.
    if (const auto error = takeFailure()) {
        return IoctlReply::failure(*error);
    }
    if (!set) {
        const std::lock_guard lock{mutex_};
        if (readFailureCount_ > 0) {
            --readFailureCount_;
            return IoctlReply::failure(readFailureError_);
        }
    }
    // An interface without firmware answers like a device that stalls the request.
    if (!firmware_) {
        return IoctlReply::failure(EPIPE);
    }
    const ClientMemory block = call.argumentBlock(length);
    const std::span<std::uint8_t> buffer = block.bytes();
    if (buffer.size() < length) {
        // The caller's memory could not be read: it went (an application quitting in the middle
        // of the request) or the request named too little of it.
        return IoctlReply::failure(EFAULT);
    }
    const std::uint8_t reportId = buffer[0];
    const std::span<std::uint8_t> stage = reportId == 0 ? buffer.subspan(1) : buffer;
    // Added back to the result, because the client counts its whole buffer. A buffer of 00 AA BB
    // sends two bytes and returns 3; 06 AA BB sends all three and also returns 3.
    const long skipped = reportId == 0 ? 1 : 0;
    WireTransfer transfer;
    transfer.reportId = reportId;
    int result = 0;
    if (set) {
        transfer.kind = WireTransfer::Kind::setFeature;
        transfer.data.assign(stage.begin(), stage.end());
        result = firmware_->setFeature(reportId, stage);
    } else {
        transfer.kind = WireTransfer::Kind::getFeature;
        // The firmware fills a separate buffer, so the client's memory changes only by the bytes
        // that really arrived and not at all when the read fails.
        Bytes received(stage.size(), 0);
        result = firmware_->getFeature(reportId, received);
        if (result >= 0) {
            // The firmware has already produced its full answer at this point; only the delivery
            // is cut. With report id 0 and a limit of 5, the client sees 6 and the traffic records
            // 5 bytes.
            if (const auto shortened = takeShortening()) {
                result = std::min(result, static_cast<int>(*shortened));
            }
            std::copy_n(received.begin(), result, stage.begin());
            transfer.data.assign(received.begin(), received.begin() + result);
        }
    }
    {
        // Refused transfers are recorded too, a refused read with no data. The node goes only
        // after the firmware has taken the write, so this ioctl still succeeds and later ones get
        // ENODEV.
        const std::lock_guard lock{mutex_};
        traffic_.push_back(std::move(transfer));
        if (set && result >= 0 && goneAfterWrite_) {
            gone_ = true;
        }
    }
    if (result < 0) {
        return IoctlReply::failure(-result);
    }
    return IoctlReply::success(result + skipped);
}

// What one plug created. The three vectors get one entry per interface, in the order of
// interfaces_, so the same index means the same interface in each. The record outlives unplug(),
// so a test can still read the traffic of a device that has left.
struct EmulatedUsbHidDevice::Plug {
    int usbDevice = 0;
    std::string usbSyspath;
    std::vector<std::string> hidrawSyspaths;
    std::vector<std::string> devnodes;  // by interface index
    std::vector<std::shared_ptr<EmulatedHidrawNode>> nodes;
};

EmulatedUsbHidDevice::EmulatedUsbHidDevice(Testbed& testbed, EmulatedHidrawNode::Identity identity,
                                           std::vector<EmulatedHidInterface> interfaces)
    : testbed_(testbed), identity_(std::move(identity)), interfaces_(std::move(interfaces)) {}

// The testbed is held by reference and is used here, so it must outlive this object.
EmulatedUsbHidDevice::~EmulatedUsbHidDevice() {
    if (plugged_) {
        unplug();
    }
}

void EmulatedUsbHidDevice::plug() {
    if (plugged_) {
        return;
    }
    auto plug = std::make_unique<Plug>();
    plug->usbDevice = Testbed::nextDeviceNumber();
    const std::string number = std::to_string(plug->usbDevice);
    plug->usbSyspath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + number;
    // Parents go in before their children: the USB device first, then for each interface the
    // interface, its HID device and its hidraw node.
    std::vector<DeviceDescription> devices;
    devices.emplace_back(plug->usbSyspath)
        .property("SUBSYSTEM", "usb")
        .property("DEVTYPE", "usb_device")
        .attribute("idVendor", hexId(identity_.vendorId))
        .attribute("idProduct", hexId(identity_.productId))
        .attribute("busnum", "1")
        .attribute("devnum", number)
        .attribute("product", identity_.name);
    for (const auto& interface : interfaces_) {
        describeInterface(interface, *plug, devices);
    }
    // The handlers are in place before the nodes are announced, as the kernel's driver is.
    for (std::size_t i = 0; i < plug->nodes.size(); ++i) {
        testbed_.attach(plug->devnodes[i], plug->nodes[i]);
    }
    testbed_.add(describe(devices));
    // This drops the hold on the previous plug's nodes, so a reference obtained from node() must
    // not be kept across a replug.
    plug_ = std::move(plug);
    plugged_ = true;
}

// An interface, its HID device and that one's hidraw node, as the kernel shows them.
void EmulatedUsbHidDevice::describeInterface(const EmulatedHidInterface& interface, Plug& plug,
                                             std::vector<DeviceDescription>& devices) const {
    const std::string number = std::to_string(plug.usbDevice);
    const std::string index = std::to_string(interface.number);
    const std::string vendor = hexId(identity_.vendorId, true);
    const std::string product = hexId(identity_.productId, true);
    // Device 5 with interface 1 gives a path ending in 1-5/1-5:1.1.
    const std::string interfacePath = plug.usbSyspath + "/1-" + number + ":1." + index;
    const std::string hidPath = interfacePath + "/0003:" + vendor + ":" + product + "." +
                                hexId(static_cast<std::uint16_t>(nextHidSequence++), true);
    const int minor = nextHidrawMinor++;
    const std::string node = "hidraw" + std::to_string(minor);
    const std::string hidrawPath = hidPath + "/hidraw/" + node;
    devices.emplace_back(interfacePath)
        .property("SUBSYSTEM", "usb")
        .property("DEVTYPE", "usb_interface")
        .property("DRIVER", "usbhid")
        .attribute("bInterfaceClass", "03")
        .attribute("bInterfaceNumber", "0" + index);
    devices.emplace_back(hidPath)
        .property("SUBSYSTEM", "hid")
        .property("DRIVER", "hid-generic")
        .property("HID_ID", "0003:0000" + vendor + ":0000" + product)
        .property("HID_NAME", identity_.name)
        .property("HID_PHYS", "usb-0000:00:14.0-" + number + "/input" + index)
        .property("HID_UNIQ", "EMU" + number)
        .binaryAttribute("report_descriptor", interface.reportDescriptor);
    // The kernel links each hidraw node to its HID device before announcing it.
    devices.emplace_back(hidrawPath)
        .node(node)
        .link("device", "../..")
        .property("SUBSYSTEM", "hidraw")
        .property("DEVNAME", "/dev/" + node)
        .property("MAJOR", "247")
        .property("MINOR", std::to_string(minor))
        .attribute("dev", "247:" + std::to_string(minor));
    plug.hidrawSyspaths.push_back(hidrawPath);
    plug.devnodes.push_back("/dev/" + node);
    // The node is new with each plug, so its traffic and scripted faults start empty. The firmware
    // object is shared with the interface description, so reports it has stored survive a replug.
    plug.nodes.push_back(std::make_shared<EmulatedHidrawNode>(identity_, interface.reportDescriptor,
                                                              interface.firmware));
}

void EmulatedUsbHidDevice::unplug() {
    if (!plugged_) {
        return;
    }
    plugged_ = false;
    // Every node is marked gone before the first removal is announced, so a client that reacts to
    // the event, or still holds another node open, already gets ENODEV.
    for (const auto& node : plug_->nodes) {
        node->setGone();
    }
    for (const auto& syspath : plug_->hidrawSyspaths) {
        testbed_.remove(syspath);
    }
    testbed_.remove(plug_->usbSyspath);
}

// Searches by interface number, not by position, and throws for an unknown number or before the
// first plug. After an unplug it still returns the last plug's node.
EmulatedHidrawNode& EmulatedUsbHidDevice::node(int interfaceNumber) const {
    for (std::size_t i = 0; i < interfaces_.size(); ++i) {
        if (interfaces_[i].number == interfaceNumber && plug_) {
            return *plug_->nodes[i];
        }
    }
    throw std::out_of_range("no such interface");
}

std::string EmulatedUsbHidDevice::devnode(int interfaceNumber) const {
    for (std::size_t i = 0; i < interfaces_.size(); ++i) {
        if (interfaces_[i].number == interfaceNumber && plug_) {
            return plug_->devnodes[i];
        }
    }
    throw std::out_of_range("no such interface");
}

// One report has to go out in one write; a partial write counts as a failure and throws.
void EmulatedUsbHidDevice::sendInputReport(int interfaceNumber, ByteView report) {
    const int fd = testbed_.deviceSideFd(devnode(interfaceNumber));
    if (fd < 0 ||
        ::write(fd, report.data(), report.size()) != static_cast<ssize_t>(report.size())) {
        throw std::runtime_error("cannot send an input report on " + devnode(interfaceNumber));
    }
}

// Without report ids a client puts 0 in front of the data, and feature() removes it again: a
// 32-byte buffer carries the 31-byte report.
Bytes dongleCommandDescriptor() {
    return {0x06, 0x00, 0xFF,                          // usage page (vendor defined)
            0x09, 0x01,                                // usage
            0xA1, 0x01,                                // collection (application)
            0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,  // 0..255, 8 bits
            0x95, 0x1F, 0x09, 0x02, 0xB1, 0x02,        // 31 bytes: feature
            0x95, 0x40, 0x09, 0x03, 0x81, 0x02,        // 64 bytes: input
            0xC0};
}

Bytes consumerControlDescriptor() {
    return {0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x15, 0x00, 0x25, 0x01,
            0x75, 0x01, 0x95, 0x08, 0x09, 0xE9, 0x09, 0xEA, 0x09, 0xE2, 0x09, 0xCD,
            0x09, 0xB5, 0x09, 0xB6, 0x09, 0xB7, 0x09, 0xB0, 0x81, 0x02, 0xC0};
}

// A client's buffer for these reports is 17 bytes, the id and 16 of data. The firmware does not
// consult this descriptor: it stores any nonzero id and any length.
Bytes numberedFeatureDescriptor() {
    return {0x06, 0x01, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF,
            0x00, 0x75, 0x08, 0x95, 0x10, 0x85, 0x06, 0x09, 0x02, 0xB1, 0x02,  // report 6
            0x85, 0x07, 0x09, 0x03, 0xB1, 0x02,                                // report 7
            0xC0};
}

// The device is returned unplugged, so the caller still has to call plug() before a client can see
// it.
std::unique_ptr<EmulatedUsbHidDevice> makeHeadsetDongle(
    Testbed& testbed, const std::shared_ptr<SimulatedHeadset>& headset) {
    const auto peer = std::make_shared<SimulatedHeadsetHidPeer>(headset);
    EmulatedHidrawNode::Identity identity{headset->vendorId(), headset->productId(),
                                          "Headset Dongle"};
    // Interface 0 has no firmware, so feature requests on it fail with EPIPE, while interface 2
    // does accept numbered reports but never passes them to the headset.
    std::vector<EmulatedHidInterface> interfaces{
        {0, consumerControlDescriptor(), nullptr},
        {kDongleCommandInterface, dongleCommandDescriptor(),
         std::make_shared<HeadsetDongleFirmware>(peer)},
        {2, numberedFeatureDescriptor(), std::make_shared<NumberedReportFirmware>()},
    };
    return std::make_unique<EmulatedUsbHidDevice>(testbed, std::move(identity),
                                                  std::move(interfaces));
}

}  // namespace quorvel::test
