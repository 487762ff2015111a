/*
 * Runs bytes through one OpenSSL EVP context and spells the result in hexadecimal. The constructor
 * readies the context, update() may follow as often as needed, and finishHex() ends it. After
 * that, or once the object has been moved from and holds no context, update() and finishHex()
 * throw std::logic_error.
 */
#include "Utils/Md5.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "Utils/OnDemandLibraries.h"

namespace quorvel {
void Md5::ContextDeleter::operator()(evp_md_ctx_st* context) const noexcept {
    EVP_MD_CTX_free(context);
}

std::optional<std::string> Md5::unavailability() {
    return libcrypto().unavailability();
}

Md5::Md5() : context_(EVP_MD_CTX_new()) {
    // When libcrypto cannot be loaded, the on-demand entries answer null here, so a missing
    // library ends in this exception too.
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest is not available");
    }
}

Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;
Md5::~Md5() = default;

void Md5::update(std::span<const unsigned char> bytes) {
    if (finished_ || !context_) {
        throw std::logic_error("MD5 digest already finished");
    }
    // An empty span may carry a null data pointer, so it never reaches OpenSSL.
    if (bytes.empty()) {
        return;
    }
    if (EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("MD5 digest update failed");
    }
}

void Md5::update(std::string_view text) {
    update(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

std::string Md5::finishHex() {
    if (finished_ || !context_) {
        throw std::logic_error("MD5 digest already finished");
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest.data(), &length) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    finished_ = true;
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(static_cast<std::size_t>(length) * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3c becomes "3" then "c", which keeps leading zeros and gives
        // two digits a byte.
        hex.push_back(kDigits[digest[i] >> 4U]);
        hex.push_back(kDigits[digest[i] & 0x0FU]);
    }
    return hex;
}

std::string Md5::hexOf(std::string_view text) {
    Md5 md5;
    md5.update(text);
    return md5.finishHex();
}

}  // namespace quorvel
