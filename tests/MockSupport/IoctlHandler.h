#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

namespace quorvel::test {

// A block of the client's memory, copied into this process: changes are written back when the
// call that it belongs to completes. Holds a reference, so it may be kept beyond that call (an
// URB waiting to be reaped).
class ClientMemory {
  public:
    ClientMemory() = default;
    explicit ClientMemory(UMockdevIoctlData* data);      // takes a new reference
    static ClientMemory adopt(UMockdevIoctlData* data);  // takes over the caller's reference
    ClientMemory(const ClientMemory& other);
    ClientMemory& operator=(const ClientMemory& other);
    ~ClientMemory();

    explicit operator bool() const { return data_ != nullptr; }
    std::span<std::uint8_t> bytes() const;
    // The memory a pointer at `offset` points to, `length` bytes of it; empty when the client's
    // memory cannot be read there.
    ClientMemory resolve(std::size_t offset, std::size_t length) const;
    // Makes the pointer at `offset` point to `target` (a block resolved earlier).
    bool pointAt(std::size_t offset, const ClientMemory& target) const;
    // Where the block lies in the client's memory.
    unsigned long clientAddress() const;
    UMockdevIoctlData* raw() const { return data_; }

  private:
    UMockdevIoctlData* data_ = nullptr;
};

// One ioctl of the client, as the emulated device's driver sees it.
class IoctlCall {
  public:
    explicit IoctlCall(UMockdevIoctlClient* client) : client_(client) {}

    unsigned long request() const;
    // The argument: a pointer-sized block holding the argument as the client passed it.
    ClientMemory argument() const;
    // The block the argument points to (the usual case).
    ClientMemory argumentBlock(std::size_t length) const { return argument().resolve(0, length); }

  private:
    UMockdevIoctlClient* client_;
};

// What the emulated driver answers: the ioctl's return value, and errno when it is -1.
struct IoctlReply {
    long result = 0;
    int error = 0;
    static IoctlReply success(long result = 0) { return {result, 0}; }
    static IoctlReply failure(int error) { return {-1, error}; }
};

// The driver behind one or more emulated device nodes. Calls arrive on the testbed's worker
// thread, one at a time.
class IoctlHandler {
  public:
    IoctlHandler();
    virtual ~IoctlHandler();
    IoctlHandler(const IoctlHandler&) = delete;
    IoctlHandler& operator=(const IoctlHandler&) = delete;

    UMockdevIoctlBase* base() const { return base_; }

  protected:
    virtual IoctlReply handle(const IoctlCall& call) = 0;

  private:
    static int onIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);

    UMockdevIoctlBase* base_;
};

}  // namespace quorvel::test
