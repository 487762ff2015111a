/*
 * Emulates the usbdevfs node of a device in update mode, so that a client's USB requests reach a
 * simulated device. A submitted URB either completes at once or waits in flight until the device
 * has data, the client discards it or the device goes away. Its result is written into the
 * client's own struct before it joins the completed queue, from which a reap hands it back. One
 * mutex guards these lists along with the claims and the traffic record. Plugging announces the
 * node in the testbed with descriptors built from the same interface list that the node checks
 * requests against.
 */
#include "MockSupport/EmulatedUsbDevice.h"

// The kernel's URB ends in a zero-length array of isochronous packets, which no URB here has.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wzero-length-array"
#endif
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "MockSupport/Testbed.h"
#include "Simulated/SimulatedUpdateModeDevice.h"

namespace quorvel::test {
namespace {

// A control URB's buffer starts with the setup packet of this length, and the data stage follows
// it.
constexpr std::size_t kSetupLength = 8;
// The top bit of an endpoint address gives the direction: 0x81 is IN endpoint 1, 0x01 is OUT
// endpoint 1.
constexpr std::uint8_t kDirectionIn = 0x80;

// USB descriptors are little endian: 0x1234 is appended as 34 12.
void putLe16(Bytes& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8U));
}

// Pads with zeros as usbfs does in its node names, so 7 becomes 007.
std::string threeDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}

// Returns a copy, so a changed status reaches the client only once the struct is copied back. The
// memory must hold a whole struct, which submit() checks before any other method gets to see the
// URB.
usbdevfs_urb readUrb(const ClientMemory& memory) {
    usbdevfs_urb urb{};
    std::memcpy(&urb, memory.bytes().data(), sizeof urb);
    return urb;
}

}  // namespace

// One interface with a bulk OUT and a bulk IN endpoint, each with 64-byte packets.
std::vector<UsbInterface> updateModeInterfaces() {
    return {UsbInterface{{{0x01, 2, 64}, {0x81, 2, 64}}}};
}

Bytes usbDescriptors(std::uint16_t vendorId, std::uint16_t productId,
                     const std::vector<UsbInterface>& interfaces) {
    Bytes bytes{18, 1, 0x00, 0x02, 0, 0, 0, 64};
    putLe16(bytes, vendorId);
    putLe16(bytes, productId);
    bytes.insert(bytes.end(), {0x00, 0x01, 1, 2, 3, 1});
    // The configuration descriptor states the length of itself and everything below it, so the sum
    // is needed before the loop that writes the rest. It has to match that loop's 9 bytes per
    // interface and 7 per endpoint: one interface with two endpoints gives 9 + 9 + 14 = 32.
    std::size_t total = 9;
    for (const auto& interface : interfaces) {
        total += 9 + 7 * interface.endpoints.size();
    }
    bytes.insert(bytes.end(), {9, 2});
    putLe16(bytes, static_cast<std::uint16_t>(total));
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(interfaces.size()), 1, 0, 0x80, 50});
    // An interface's number is its position in the list, the same number that claim and release
    // requests are checked against.
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        const auto& endpoints = interfaces[i].endpoints;
        bytes.insert(bytes.end(), {9, 4, static_cast<std::uint8_t>(i), 0,
                                   static_cast<std::uint8_t>(endpoints.size()), 0xFF, 0, 0, 0});
        for (const auto& endpoint : endpoints) {
            bytes.insert(bytes.end(), {7, 5, endpoint.address, endpoint.attributes});
            putLe16(bytes, endpoint.maxPacketSize);
            // Only interrupt endpoints (attributes 3) get a polling interval.
            bytes.push_back(endpoint.attributes == 3 ? 1 : 0);
        }
    }
    return bytes;
}

// One submitted URB, shared so that it can move from the in-flight list to the completed one. The
// address is the client's own pointer, by which discard() finds the URB again.
struct EmulatedUsbdevfsNode::Urb {
    ClientMemory memory;  // the client's usbdevfs_urb
    ClientMemory buffer;  // and its data buffer
    unsigned long address = 0;
    std::uint8_t endpoint = 0;
};

EmulatedUsbdevfsNode::EmulatedUsbdevfsNode(std::shared_ptr<SimulatedUpdateModeDevice> device,
                                           std::vector<UsbInterface> interfaces,
                                           std::uint8_t commandOut, std::uint8_t replyIn)
    : device_(std::move(device)),
      interfaces_(std::move(interfaces)),
      commandOut_(commandOut),
      replyIn_(replyIn) {}

std::vector<UsbWireTransfer> EmulatedUsbdevfsNode::wireTraffic() const {
    const std::lock_guard lock{mutex_};
    return traffic_;
}

std::vector<unsigned long> EmulatedUsbdevfsNode::unknownRequests() const {
    const std::lock_guard lock{mutex_};
    return unknown_;
}

// URBs that have completed but were not reaped yet are not counted.
std::size_t EmulatedUsbdevfsNode::inFlightCount() const {
    const std::lock_guard lock{mutex_};
    return inFlight_.size();
}

bool EmulatedUsbdevfsNode::isClaimed() const {
    const std::lock_guard lock{mutex_};
    return !claimed_.empty();
}

// The address includes the direction bit, so 0x01 and 0x81 are different endpoints here.
bool EmulatedUsbdevfsNode::hasEndpoint(std::uint8_t address) const {
    return std::any_of(interfaces_.begin(), interfaces_.end(), [&](const UsbInterface& interface) {
        return std::any_of(interface.endpoints.begin(), interface.endpoints.end(),
                           [&](const UsbEndpoint& e) { return e.address == address; });
    });
}

IoctlReply EmulatedUsbdevfsNode::handle(const IoctlCall& call) {
    const unsigned long request = call.request();
    if (!device_->isPresent()) {
        // No reply means that a reap still has finished URBs to fetch; the call then goes on to
        // the switch as usual.
        if (const auto reply = answerGone(call)) {
            return *reply;
        }
    }
    switch (request) {
        case USBDEVFS_SUBMITURB:
            return submit(call);
        case USBDEVFS_REAPURB:
        case USBDEVFS_REAPURBNDELAY:
            return reap(call);
        case USBDEVFS_DISCARDURB:
            return discard(call);
        case USBDEVFS_GET_CAPABILITIES: {
            // Reporting no capabilities keeps the client to the basic requests handled here.
            const ClientMemory caps = call.argumentBlock(sizeof(std::uint32_t));
            std::memset(caps.bytes().data(), 0, sizeof(std::uint32_t));
            return IoctlReply::success();
        }
        case USBDEVFS_CLAIMINTERFACE:
        case USBDEVFS_RELEASEINTERFACE:
        case USBDEVFS_DISCONNECT_CLAIM: {
            // The disconnect-and-claim struct also begins with the interface number, so reading
            // one unsigned int serves all three requests.
            const ClientMemory block = call.argumentBlock(sizeof(unsigned int));
            unsigned int interface = 0;
            std::memcpy(&interface, block.bytes().data(), sizeof interface);
            if (interface >= interfaces_.size()) {
                return IoctlReply::failure(EINVAL);
            }
            const bool claim = request != USBDEVFS_RELEASEINTERFACE;
            const std::lock_guard lock{mutex_};
            // Recorded before the check for an earlier claim, so a refused claim shows up in the
            // traffic as well.
            traffic_.push_back(
                {claim ? UsbWireTransfer::Kind::claim : UsbWireTransfer::Kind::release,
                 static_cast<std::uint8_t>(interface),
                 {}});
            if (claim) {
                if (std::find(claimed_.begin(), claimed_.end(), interface) != claimed_.end()) {
                    return IoctlReply::failure(EBUSY);
                }
                claimed_.push_back(static_cast<int>(interface));
            } else {
                // Releasing an interface that was not claimed changes nothing and succeeds.
                std::erase(claimed_, static_cast<int>(interface));
            }
            return IoctlReply::success();
        }
        case USBDEVFS_IOCTL:
            // Attaching or detaching a kernel driver: the interfaces have none.
            return IoctlReply::failure(ENODATA);
        default: {
            const std::lock_guard lock{mutex_};
            unknown_.push_back(request);
            return IoctlReply::failure(ENOTTY);
        }
    }
}

// The driver's URBs end when the device goes, and the next reaps hand them back; every other
// call fails. A release is still recorded: the client did let go.
std::optional<IoctlReply> EmulatedUsbdevfsNode::answerGone(const IoctlCall& call) {
    const unsigned long request = call.request();
    const std::lock_guard lock{mutex_};
    // Runs on whichever call first finds the device absent. Moving the URBs to the completed queue
    // lets the client reap and free them instead of waiting forever.
    for (auto& urb : inFlight_) {
        auto raw = readUrb(urb->memory);
        raw.status = -ESHUTDOWN;
        std::memcpy(urb->memory.bytes().data(), &raw, sizeof raw);
        completed_.push_back(urb);
    }
    inFlight_.clear();
    if ((request == USBDEVFS_REAPURBNDELAY || request == USBDEVFS_REAPURB) && !completed_.empty()) {
        return std::nullopt;
    }
    if (request == USBDEVFS_RELEASEINTERFACE) {
        traffic_.push_back({UsbWireTransfer::Kind::release, 0, {}});
        // Drops all claims at once, although the call itself still ends in ENODEV.
        claimed_.clear();
    }
    return IoctlReply::failure(ENODEV);
}

IoctlReply EmulatedUsbdevfsNode::submit(const IoctlCall& call) {
    auto urb = std::make_shared<Urb>();
    urb->memory = call.argumentBlock(sizeof(usbdevfs_urb));
    if (!urb->memory) {
        return IoctlReply::failure(EFAULT);
    }
    usbdevfs_urb raw = readUrb(urb->memory);
    urb->address = urb->memory.clientAddress();
    urb->endpoint = raw.endpoint;
    // Refused before the cast below, which would turn a negative length into a huge one.
    if (raw.buffer_length < 0) {
        return IoctlReply::failure(EINVAL);
    }
    if (raw.buffer_length > 0) {
        // The data buffer is reached through the pointer stored inside the client's struct. A
        // zero-length URB skips this and has no buffer.
        urb->buffer = urb->memory.resolve(offsetof(usbdevfs_urb, buffer),
                                          static_cast<std::size_t>(raw.buffer_length));
        if (!urb->buffer) {
            return IoctlReply::failure(EFAULT);
        }
    }
    const auto data = urb->buffer.bytes();
    raw.status = 0;
    raw.actual_length = 0;
    if (raw.type == USBDEVFS_URB_TYPE_CONTROL) {
        if (data.size() < kSetupLength) {
            return IoctlReply::failure(EINVAL);
        }
        const ByteView stage = data.subspan(kSetupLength);
        // Byte 1 of the setup packet is the request and bytes 2 and 3 are its value, low byte
        // first: 34 12 gives 0x1234.
        const int sent = device_->vendorRequest(
            data[1], static_cast<std::uint16_t>(data[2] | (data[3] << 8U)), stage);
        // A refusal becomes the URB's status, not a failed ioctl: the submission succeeds and the
        // client learns of the stall when it reaps. The actual length counts the data stage
        // without the 8 setup bytes.
        raw.status = sent < 0 ? -EPIPE : 0;
        raw.actual_length = sent < 0 ? 0 : sent;
        const std::lock_guard lock{mutex_};
        traffic_.push_back({UsbWireTransfer::Kind::control, 0, Bytes(data.begin(), data.end())});
        // The result has to be in the client's struct before the URB is queued, since a reap
        // returns nothing but its address.
        std::memcpy(urb->memory.bytes().data(), &raw, sizeof raw);
        completed_.push_back(urb);
        return IoctlReply::success();
    }
    if (raw.type != USBDEVFS_URB_TYPE_BULK) {
        return IoctlReply::failure(EINVAL);
    }
    if (!hasEndpoint(raw.endpoint)) {
        return IoctlReply::failure(ENOENT);
    }
    // Held to the end of the method, as completeReadsLocked() needs its caller to hold it.
    const std::lock_guard lock{mutex_};
    if ((raw.endpoint & kDirectionIn) == 0) {
        traffic_.push_back(
            {UsbWireTransfer::Kind::bulkOut, raw.endpoint, Bytes(data.begin(), data.end())});
        if (raw.endpoint != commandOut_) {
            // The firmware does not read this pipe: the URB stays until it is discarded.
            inFlight_.push_back(urb);
            return IoctlReply::success();
        }
        const int taken = device_->bulkOut(data);
        raw.status = taken < 0 ? -EPIPE : 0;
        raw.actual_length = taken < 0 ? 0 : taken;
        std::memcpy(urb->memory.bytes().data(), &raw, sizeof raw);
        // If this command makes a reply ready, reads already waiting are not completed here; the
        // next reap or IN submission picks it up.
        completed_.push_back(urb);
        return IoctlReply::success();
    }
    // Joins the end of the list first, so older reads on the same pipe are served before it. A
    // read on another IN endpoint stays in flight.
    inFlight_.push_back(urb);
    completeReadsLocked();
    return IoctlReply::success();
}

// IN transfers on the reply pipe complete as soon as the device has something to send.
void EmulatedUsbdevfsNode::completeReadsLocked() {
    // The iterator moves on only past URBs that stay; for a completed one, erase() supplies the
    // next position.
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        const auto& urb = *it;
        if (urb->endpoint != replyIn_) {
            ++it;
            continue;
        }
        const auto buffer = urb->buffer.bytes();
        Bytes received(buffer.size(), 0);
        // Asks with no waiting time, because the mutex is held and other ioctls would be blocked
        // meanwhile.
        const int count = device_->bulkIn(received, std::chrono::milliseconds::zero());
        // The device has nothing to send yet, so the URB stays in flight for a later attempt.
        if (count == UsbResult::timedOut) {
            ++it;
            continue;
        }
        auto raw = readUrb(urb->memory);
        raw.status = count < 0 ? -EPROTO : 0;
        raw.actual_length = count < 0 ? 0 : count;
        // An empty answer still completes the URB, with a length of 0, but adds no entry to the
        // traffic.
        if (count > 0) {
            std::copy_n(received.begin(), count, buffer.begin());
            traffic_.push_back({UsbWireTransfer::Kind::bulkIn, urb->endpoint,
                                Bytes(received.begin(), received.begin() + count)});
        }
        std::memcpy(urb->memory.bytes().data(), &raw, sizeof raw);
        completed_.push_back(urb);
        it = inFlight_.erase(it);
    }
}

IoctlReply EmulatedUsbdevfsNode::reap(const IoctlCall& call) {
    std::shared_ptr<Urb> urb;
    {
        const std::lock_guard lock{mutex_};
        // No thread watches the device, so replies that became ready since the submission are
        // collected here, just before the queue is looked at.
        if (device_->isPresent()) {
            completeReadsLocked();
        }
        if (completed_.empty()) {
            return IoctlReply::failure(device_->isPresent() ? EAGAIN : ENODEV);
        }
        // URBs come back in the order in which they completed, which can differ from the order of
        // submission.
        urb = completed_.front();
        completed_.pop_front();
    }
    // The argument is a pointer-sized slot, which is made to point at the client's own URB struct.
    const ClientMemory slot = call.argumentBlock(sizeof(void*));
    if (!slot.pointAt(0, urb->memory)) {
        return IoctlReply::failure(EFAULT);
    }
    return IoctlReply::success();
}

IoctlReply EmulatedUsbdevfsNode::discard(const IoctlCall& call) {
    unsigned long address = 0;
    const auto argument = call.argument().bytes();
    // The argument is the URB's address itself, to be compared with the one noted in submit().
    std::memcpy(&address, argument.data(), std::min(argument.size(), sizeof address));
    const std::lock_guard lock{mutex_};
    for (auto it = inFlight_.begin(); it != inFlight_.end(); ++it) {
        if ((*it)->address == address) {
            auto raw = readUrb((*it)->memory);
            // The status of a cancelled URB. It still goes through the completed queue, so the
            // client has to reap it before reusing its memory.
            raw.status = -ENOENT;
            raw.actual_length = 0;
            std::memcpy((*it)->memory.bytes().data(), &raw, sizeof raw);
            completed_.push_back(*it);
            inFlight_.erase(it);
            return IoctlReply::success();
        }
    }
    // An URB that has already completed ends up here as well; it is still waiting to be reaped
    // with its real result.
    return IoctlReply::failure(EINVAL);
}

EmulatedUpdateModeDevice::EmulatedUpdateModeDevice(
    Testbed& testbed, std::shared_ptr<SimulatedUpdateModeDevice> device,
    std::vector<UsbInterface> interfaces, std::uint8_t commandOut, std::uint8_t replyIn)
    : testbed_(testbed),
      device_(std::move(device)),
      interfaces_(std::move(interfaces)),
      commandOut_(commandOut),
      replyIn_(replyIn) {}

// Uses the testbed, which therefore has to outlive this object.
EmulatedUpdateModeDevice::~EmulatedUpdateModeDevice() {
    if (plugged_) {
        unplug();
    }
}

void EmulatedUpdateModeDevice::plug() {
    if (plugged_) {
        return;
    }
    const int number = Testbed::nextDeviceNumber();
    const std::string port = "1-" + std::to_string(number);
    // Device number 7 sits on port 1-7 and gets the node bus/usb/001/007.
    const std::string node = "bus/usb/001/" + threeDigits(number);
    syspath_ = "/sys/devices/pci0000:00/0000:00:14.0/usb1/" + port;
    // Each plug starts with no claims, URBs or traffic, while the simulated device behind the node
    // stays the same.
    node_ = std::make_shared<EmulatedUsbdevfsNode>(device_, interfaces_, commandOut_, replyIn_);
    testbed_.makeFolder("dev/bus/usb/001");
    // Attached before the device is announced below, so a client that opens the node on the event
    // finds its handler in place.
    testbed_.attach("/dev/" + node, node_);
    const auto vendor = static_cast<std::uint16_t>(device_->vendorId());
    const auto product = static_cast<std::uint16_t>(device_->productId());
    const std::string devnum = std::to_string(number);
    testbed_.add(describe(
        {DeviceDescription(syspath_)
             .node(node)
             .property("SUBSYSTEM", "usb")
             .property("DEVTYPE", "usb_device")
             .property("DEVNAME", "/dev/" + node)
             .property("BUSNUM", "001")
             .property("DEVNUM", threeDigits(number))
             .attribute("idVendor", hexId(vendor))
             .attribute("idProduct", hexId(product))
             .attribute("busnum", "1")
             .attribute("devnum", devnum)
             .attribute("speed", "480")
             .attribute("bConfigurationValue", "1")
             .attribute("bNumConfigurations", "1")
             .attribute("dev", "189:" + devnum)
             .binaryAttribute("descriptors", usbDescriptors(vendor, product, interfaces_))}));
    plugged_ = true;
}

// Only takes the device out of the testbed. Pending URBs end when the simulated device itself
// reports that it is no longer present, which this call does not change.
void EmulatedUpdateModeDevice::unplug() {
    if (!plugged_) {
        return;
    }
    plugged_ = false;
    testbed_.remove(syspath_);
}

}  // namespace quorvel::test
