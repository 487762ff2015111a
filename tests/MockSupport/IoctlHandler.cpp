/*
 * Carries ioctls from umockdev's signal to a C++ driver and its reply back. Each call arrives in
 * onIoctl, goes to the subclass's handle and is completed in the same callback with the result and
 * errno returned. Drivers read the argument through ClientMemory, whose copies share one block and
 * each hold a reference to it.
 */
#include "MockSupport/IoctlHandler.h"

#include <umockdev.h>

namespace quorvel::test {

ClientMemory::ClientMemory(UMockdevIoctlData* data)
    : data_(data != nullptr ? static_cast<UMockdevIoctlData*>(g_object_ref(data)) : nullptr) {}

ClientMemory ClientMemory::adopt(UMockdevIoctlData* data) {
    ClientMemory memory;
    // No g_object_ref here: resolve passes in a reference that it already owns, and a second one
    // would never be released.
    memory.data_ = data;
    return memory;
}

ClientMemory::ClientMemory(const ClientMemory& other) : ClientMemory(other.data_) {}

ClientMemory& ClientMemory::operator=(const ClientMemory& other) {
    if (this != &other) {
        // The copy takes its reference first; after the swap its destructor drops the old block.
        ClientMemory copy(other);
        std::swap(data_, copy.data_);
    }
    return *this;
}

ClientMemory::~ClientMemory() {
    if (data_ != nullptr) {
        g_object_unref(data_);
    }
}

std::span<std::uint8_t> ClientMemory::bytes() const {
    // The length is signed in umockdev, so it is tested before the cast to size_t.
    if (data_ == nullptr || data_->data_len <= 0) {
        return {};
    }
    return {data_->data, static_cast<std::size_t>(data_->data_len)};
}

ClientMemory ClientMemory::resolve(std::size_t offset, std::size_t length) const {
    if (data_ == nullptr) {
        return {};
    }
    GError* error = nullptr;
    UMockdevIoctlData* resolved = umockdev_ioctl_data_resolve(data_, offset, length, &error);
    if (resolved == nullptr) {
        if (error != nullptr) {
            g_error_free(error);
        }
        return {};
    }
    return adopt(resolved);
}

unsigned long ClientMemory::clientAddress() const {
    return data_ != nullptr ? data_->client_addr : 0;
}

bool ClientMemory::pointAt(std::size_t offset, const ClientMemory& target) const {
    return data_ != nullptr && target.data_ != nullptr &&
           umockdev_ioctl_data_set_ptr(data_, offset, target.data_) != FALSE;
}

unsigned long IoctlCall::request() const {
    return umockdev_ioctl_client_get_request(client_);
}

ClientMemory IoctlCall::argument() const {
    return ClientMemory(umockdev_ioctl_client_get_arg(client_));
}

IoctlHandler::IoctlHandler() : base_(umockdev_ioctl_base_new()) {
    g_signal_connect(base_, "handle-ioctl", G_CALLBACK(&IoctlHandler::onIoctl), this);
}

IoctlHandler::~IoctlHandler() {
    // Disconnected first, because another holder of base_ could otherwise still signal a destroyed
    // handler.
    g_signal_handlers_disconnect_by_data(base_, this);
    g_object_unref(base_);
}

int IoctlHandler::onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self) {
    const IoctlReply reply = static_cast<IoctlHandler*>(self)->handle(IoctlCall(client));
    umockdev_ioctl_client_complete(client, reply.result, reply.error);
    // TRUE marks the call as handled, which ends the signal's emission.
    return TRUE;
}

}  // namespace quorvel::test
