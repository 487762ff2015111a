/*
 * Finds one USB device by its vendor and product ids, claims an interface on it and moves data
 * over bulk pipes and vendor control requests. The provider and its connections share one libusb
 * context, which starts when a connection first opens. A connection is made closed: open() must
 * succeed before a transfer, and until then the transfers return notOpen. Transfers return a byte
 * count or a UsbResult code, with libusb's own error names going only to the diagnostics. The
 * context is guarded by a mutex but a connection is not, so its callers must keep close() from
 * overlapping a transfer.
 */
#include "Platform/Linux/LibusbDFUConnection.h"

#include <libusb.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <mutex>

#include "Utils/Console.h"

namespace quorvel {
namespace {

// Diagnostics of the raw USB layer go to standard output, apart from the application log.
[[gnu::format(printf, 1, 2)]] void diagnostic(const char* format, ...) {
    // vsnprintf cuts a longer message at 511 characters and still ends it with a NUL.
    std::array<char, 512> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    writeStandardOutputLine(line.data());
}

}  // namespace

// libusb's context, started on first use and ended with the last connection.
class LibusbDFUProvider::Context {
  public:
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        // Null when no connection was ever opened or libusb never started, and then there is
        // nothing to end.
        if (context_ != nullptr) {
            libusb_exit(context_);
        }
    }

    // The started context; none when libusb cannot start (said each time it is asked).
    libusb_context* get() {
        // Without the lock, two connections opening on different threads could both see null and
        // start libusb twice, losing one of the contexts.
        const std::lock_guard lock{mutex_};
        if (context_ == nullptr) {
            const int status = libusb_init(&context_);
            if (status != LIBUSB_SUCCESS) {
                diagnostic("Unable to initialise libusb (%s)", libusb_error_name(status));
                // Left null after a failure, so that the next open() tries again and the
                // destructor has nothing to end.
                context_ = nullptr;
            }
        }
        return context_;
    }

  private:
    std::mutex mutex_;
    libusb_context* context_ = nullptr;
};

namespace {

// Folds libusb's codes into the port's. A code not named here, such as LIBUSB_ERROR_IO or
// LIBUSB_ERROR_INTERRUPTED, becomes ioError.
int usbResult(int libusbError) {
    switch (libusbError) {
        case LIBUSB_SUCCESS:
            return UsbResult::success;
        case LIBUSB_ERROR_TIMEOUT:
            return UsbResult::timedOut;
        case LIBUSB_ERROR_NO_DEVICE:
        case LIBUSB_ERROR_NOT_FOUND:
            return UsbResult::noDevice;
        case LIBUSB_ERROR_PIPE:
            return UsbResult::stalled;
        case LIBUSB_ERROR_OVERFLOW:
            return UsbResult::overflow;
        case LIBUSB_ERROR_ACCESS:
            return UsbResult::notPermitted;
        case LIBUSB_ERROR_BUSY:
            return UsbResult::busy;
        case LIBUSB_ERROR_INVALID_PARAM:
            return UsbResult::badArgument;
        default:
            return UsbResult::ioError;
    }
}

// Host to device, vendor, device.
constexpr std::uint8_t vendorRequestType = static_cast<std::uint8_t>(LIBUSB_ENDPOINT_OUT) |
                                           static_cast<std::uint8_t>(LIBUSB_REQUEST_TYPE_VENDOR) |
                                           static_cast<std::uint8_t>(LIBUSB_RECIPIENT_DEVICE);

// libusb reads a time-out of 0 as "wait for ever".
unsigned int timeoutMilliseconds(std::chrono::milliseconds timeout) {
    // Clamped as long long, before the narrowing cast, so that a large value cannot wrap round to
    // a short wait or to 0. 0 and -5 both become 1, while 5000 stays 5000.
    const auto count =
        std::clamp<long long>(timeout.count(), 1, std::numeric_limits<unsigned int>::max());
    return static_cast<unsigned int>(count);
}

struct DeviceListDeleter {
    // The 1 also drops the list's reference to each device, so a device taken from the list must
    // be opened before the list goes.
    void operator()(libusb_device** list) const { libusb_free_device_list(list, 1); }
};
struct ConfigDeleter {
    void operator()(libusb_config_descriptor* config) const {
        libusb_free_config_descriptor(config);
    }
};
struct HandleDeleter {
    void operator()(libusb_device_handle* handle) const { libusb_close(handle); }
};
using DeviceList = std::unique_ptr<libusb_device*, DeviceListDeleter>;
using ConfigDescriptor = std::unique_ptr<libusb_config_descriptor, ConfigDeleter>;
using DeviceHandle = std::unique_ptr<libusb_device_handle, HandleDeleter>;

class LibusbDFUConnection final : public USBDFUConnection {
  public:
    LibusbDFUConnection(std::shared_ptr<LibusbDFUProvider::Context> context, std::int32_t vendorId,
                        std::int32_t productId)
        : USBDFUConnection(vendorId, productId), context_(std::move(context)) {}
    ~LibusbDFUConnection() override { close(); }

    // Opening an open connection changes nothing. The whole list is scanned instead of stopping at
    // the first match, because only the full count shows whether the choice is unambiguous.
    USBDFUOpenStatus open() override {
        if (handle_) {
            return USBDFUOpenStatus::opened;
        }
        libusb_context* context = context_->get();
        if (context == nullptr) {
            return USBDFUOpenStatus::failed;
        }
        libusb_device** raw = nullptr;
        const ssize_t count = libusb_get_device_list(context, &raw);
        if (count < 0) {
            diagnostic("Unable to list the USB devices (%s)",
                       libusb_error_name(static_cast<int>(count)));
            return USBDFUOpenStatus::failed;
        }
        // Owned only once the count is known not to be negative, as a failed listing leaves
        // nothing to free. It also has to live until openDevice() returns, since `match` points to
        // a device it holds.
        const DeviceList list(raw);
        libusb_device* match = nullptr;
        int matches = 0;
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(list.get()[i], &descriptor) != LIBUSB_SUCCESS) {
                continue;
            }
            if (descriptor.idVendor == vendorId() && descriptor.idProduct == productId()) {
                match = list.get()[i];
                ++matches;
            }
        }
        if (matches == 0) {
            return USBDFUOpenStatus::noDevice;
        }
        // Two attached devices with the same ids give a count of 2, and neither is opened.
        if (matches > 1) {
            diagnostic("Found %d devices (vendor %d, product %d); refusing to choose", matches,
                       vendorId(), productId());
            return USBDFUOpenStatus::severalDevices;
        }
        return openDevice(match);
    }

    bool isOpen() const override { return static_cast<bool>(handle_); }

    std::optional<USBHandle> usbHandle() const override {
        if (!handle_) {
            return std::nullopt;
        }
        return usbHandle_;
    }

    // All or nothing for the caller: the result is the full length or an error. If 40 of 64 bytes
    // go out, the result is an error code even when libusb reports success, and the 40 is not
    // passed on, so a caller cannot resume from the middle.
    int write(ByteView bytes, std::chrono::milliseconds timeout) override {
        if (!handle_) {
            return UsbResult::notOpen;
        }
        // libusb takes the length as an int, and a larger size would not survive the cast below.
        if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            return UsbResult::badArgument;
        }
        // libusb takes a mutable buffer in both directions.
        Bytes buffer(bytes.begin(), bytes.end());
        int transferred = 0;
        const int status = libusb_bulk_transfer(handle_.get(), usbHandle_.pipeOut, buffer.data(),
                                                static_cast<int>(buffer.size()), &transferred,
                                                timeoutMilliseconds(timeout));
        if (status != LIBUSB_SUCCESS) {
            diagnostic("transferData: write failed, err = %s", libusb_error_name(status));
            return usbResult(status);
        }
        return transferred == static_cast<int>(buffer.size()) ? transferred : UsbResult::ioError;
    }

    int read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override {
        if (!handle_) {
            return UsbResult::notOpen;
        }
        if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            return UsbResult::badArgument;
        }
        int transferred = 0;
        const int status = libusb_bulk_transfer(handle_.get(), usbHandle_.pipeIn, buffer.data(),
                                                static_cast<int>(buffer.size()), &transferred,
                                                timeoutMilliseconds(timeout));
        // Bytes that arrived count for more than the status: 12 bytes followed by a time-out
        // return 12, and the time-out is not reported.
        if (transferred > 0) {
            return transferred;
        }
        if (status == LIBUSB_SUCCESS) {
            return 0;  // a zero-length packet
        }
        // A time-out shows in the result alone, so repeated reads of an idle device print nothing.
        if (status != LIBUSB_ERROR_TIMEOUT) {
            diagnostic("transferData: Read Failed, err = %s", libusb_error_name(status));
        }
        return usbResult(status);
    }

    int deviceRequest(std::uint8_t request, std::uint16_t value, ByteView data,
                      std::chrono::milliseconds timeout) override {
        if (!handle_) {
            return UsbResult::notOpen;
        }
        // The length field of a control request has 16 bits; 65536 bytes would be cast to a length
        // of 0.
        if (data.size() > std::numeric_limits<std::uint16_t>::max()) {
            return UsbResult::badArgument;
        }
        Bytes buffer(data.begin(), data.end());
        const int status = libusb_control_transfer(
            handle_.get(), vendorRequestType, request, value, 0, buffer.data(),
            static_cast<std::uint16_t>(buffer.size()), timeoutMilliseconds(timeout));
        // libusb returns the bytes sent or a negative error here. Unlike write(), a short count is
        // passed on as it is, and a failure prints no diagnostic.
        return status >= 0 ? status : usbResult(status);
    }

    void close() override {
        if (!handle_) {
            return;
        }
        // Releasing needs the handle still open, so it comes before the reset. The result is
        // ignored because the device may be unplugged already, and the handle is closed either
        // way.
        libusb_release_interface(handle_.get(), usbHandle_.interfaceNumber);
        handle_.reset();
        usbHandle_ = {};
    }

  private:
    // The handle stays in a local until an interface is claimed, so each earlier return closes it
    // and leaves the connection closed.
    USBDFUOpenStatus openDevice(libusb_device* device) {
        libusb_device_handle* rawHandle = nullptr;
        const int opened = libusb_open(device, &rawHandle);
        if (opened != LIBUSB_SUCCESS) {
            diagnostic("Unable to open usb device: %s", libusb_error_name(opened));
            return opened == LIBUSB_ERROR_ACCESS ? USBDFUOpenStatus::accessDenied
                                                 : USBDFUOpenStatus::failed;
        }
        DeviceHandle handle(rawHandle);
        // Has to be set before the claim below, which is when libusb detaches the driver.
        libusb_set_auto_detach_kernel_driver(handle.get(), 1);

        libusb_config_descriptor* rawConfig = nullptr;
        const int configStatus = libusb_get_config_descriptor(device, 0, &rawConfig);
        if (configStatus != LIBUSB_SUCCESS) {
            diagnostic("Unable to get configuration descriptor for index 0 (err = %s)",
                       libusb_error_name(configStatus));
            return USBDFUOpenStatus::failed;
        }
        const ConfigDescriptor config(rawConfig);
        // The bus number sits above the 8-bit device address: bus 1, address 5 gives 00000105.
        const std::uint32_t location =
            (static_cast<std::uint32_t>(libusb_get_bus_number(device)) << 8) |
            libusb_get_device_address(device);
        diagnostic("Found update-mode usb device (vendor %d, product %d), location id %08x",
                   vendorId(), productId(), location);

        for (int i = 0; i < config->bNumInterfaces; ++i) {
            const libusb_interface& interface = config->interface[i];
            if (interface.num_altsetting < 1) {
                continue;
            }
            // Only the first alternate setting is looked at, and no other is selected after the
            // claim.
            const libusb_interface_descriptor& setting = interface.altsetting[0];
            USBHandle candidate;
            candidate.locationID = location;
            candidate.interfaceNumber = setting.bInterfaceNumber;
            bool hasIn = false;
            bool hasOut = false;
            for (int e = 0; e < setting.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& endpoint = setting.endpoint[e];
                if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) !=
                    LIBUSB_TRANSFER_TYPE_BULK) {
                    continue;
                }
                // A later bulk pipe of the same direction takes the place of an earlier one.
                if ((endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN) {
                    // The whole address is kept, direction bit included (0x81 for IN endpoint 1),
                    // because libusb_bulk_transfer takes the direction from it.
                    candidate.pipeIn = endpoint.bEndpointAddress;
                    candidate.maxPacketSizeIn = endpoint.wMaxPacketSize;
                    hasIn = true;
                } else {
                    candidate.pipeOut = endpoint.bEndpointAddress;
                    candidate.maxPacketSizeOut = endpoint.wMaxPacketSize;
                    hasOut = true;
                }
            }
            if (!hasIn || !hasOut) {
                continue;
            }
            const int claimed = libusb_claim_interface(handle.get(), candidate.interfaceNumber);
            // A failed claim ends the search; later interfaces are not tried.
            if (claimed != LIBUSB_SUCCESS) {
                diagnostic("Unable to open interface %d (%s)", candidate.interfaceNumber,
                           libusb_error_name(claimed));
                return claimed == LIBUSB_ERROR_ACCESS ? USBDFUOpenStatus::accessDenied
                                                      : USBDFUOpenStatus::failed;
            }
            // Both members are set together and only after the claim, so an open handle always
            // comes with the pipes and interface number that the transfers and close() use.
            handle_ = std::move(handle);
            usbHandle_ = candidate;
            return USBDFUOpenStatus::opened;
        }
        return USBDFUOpenStatus::noBulkInterface;
    }

    // Keeps libusb running until the destructor's close() is done with the handle, even if the
    // provider went first.
    std::shared_ptr<LibusbDFUProvider::Context> context_;
    DeviceHandle handle_;
    USBHandle usbHandle_;
};

}  // namespace

LibusbDFUProvider::LibusbDFUProvider() : context_(std::make_shared<Context>()) {}

LibusbDFUProvider::~LibusbDFUProvider() = default;

std::unique_ptr<USBDFUConnection> LibusbDFUProvider::makeConnection(std::int32_t vendorId,
                                                                    std::int32_t productId) {
    return std::make_unique<LibusbDFUConnection>(context_, vendorId, productId);
}

}  // namespace quorvel
