#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The Ed25519 public key that update archives are signed for.
class UpdatePublicKey {
  public:
    static constexpr std::size_t size = 32;

    // From its base64 text; none when that is not base64 of exactly 32 bytes.
    static std::optional<UpdatePublicKey> fromBase64(std::string_view text);

    // Whether `signatureBase64` is a valid detached Ed25519 signature of `data` by this key.
    // False for a signature that is not base64 of 64 bytes.
    bool verify(std::string_view data, std::string_view signatureBase64) const;

  private:
    std::array<unsigned char, size> bytes_{};
};

}  // namespace quorvel
