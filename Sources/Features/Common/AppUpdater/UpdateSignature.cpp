/*
 * Decodes an Ed25519 public key from base64 text and checks detached signatures against it with
 * libsodium. Key and signature texts share one strict decoder, which also initialises the library,
 * so malformed text ends as no key or a false result; only a failed initialisation throws.
 */
#include "Features/Common/AppUpdater/UpdateSignature.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace quorvel {
namespace {

void initialiseSodium() {
    // Safe to call from any thread and any number of times.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not be initialised");
    }
}

// The bytes of a base64 text that decodes to exactly `expected` bytes; none otherwise.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text,
                                                       std::size_t expected) {
    initialiseSodium();
    // With 32 bytes expected, a text of 33 to 35 bytes still fits and is refused by the length
    // check below; a longer one makes the decoder fail.
    std::vector<unsigned char> bytes(expected + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at the first foreign character and still reports
    // success, so the end is compared too.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                          &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size() || length != expected) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

std::optional<UpdatePublicKey> UpdatePublicKey::fromBase64(std::string_view text) {
    const auto bytes = decodeBase64(text, size);
    if (!bytes) {
        return std::nullopt;
    }
    UpdatePublicKey key;
    std::copy(bytes->begin(), bytes->end(), key.bytes_.begin());
    return key;
}

bool UpdatePublicKey::verify(std::string_view data, std::string_view signatureBase64) const {
    const auto signature = decodeBase64(signatureBase64, crypto_sign_BYTES);
    if (!signature) {
        return false;
    }
    return crypto_sign_verify_detached(signature->data(),
                                       reinterpret_cast<const unsigned char*>(data.data()),
                                       data.size(), bytes_.data()) == 0;
}

}  // namespace quorvel
