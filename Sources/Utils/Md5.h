#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// OpenSSL's digest context, kept out of this header.
struct evp_md_ctx_st;

namespace quorvel {

// Incremental MD5 over OpenSSL's EVP interface, so large inputs can be fed in pieces.
// MD5 here only identifies firmware files and texts; it is not used for security.
class Md5 {
  public:
    // Why no digest can be made on this system (its library cannot be loaded); none when one
    // can. Ask first: a digest made without it throws.
    static std::optional<std::string> unavailability();

    Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;
    Md5(Md5&&) noexcept;
    Md5& operator=(Md5&&) noexcept;
    ~Md5();

    void update(std::span<const unsigned char> bytes);
    void update(std::string_view text);
    // The digest as 32 lower-case hexadecimal digits; the object is spent afterwards.
    std::string finishHex();

    static std::string hexOf(std::string_view text);

  private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* context) const noexcept;
    };
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> context_;
    bool finished_ = false;
};

}  // namespace quorvel
