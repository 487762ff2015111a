/*
 * Keeps and lists copies of unusable stored data by reading numbered keys in turn until one is
 * absent, so both functions rely on the copies being numbered without a gap.
 */
#include "Features/Manager/Profiles/SetAsideCopies.h"

namespace quorvel {
namespace {

std::string copyKey(std::string_view key, int number) {
    std::string copy = std::string(key) + "_corrupt";
    if (number > 1) {
        copy += "_" + std::to_string(number);
    }
    return copy;
}

}  // namespace

SetAsidePlace setAsidePlace(std::string_view key, const nlohmann::json& data,
                            const StoredValueReader& read) {
    // Ends at the first absent key or at an equal copy, whichever has the lower number. With
    // copies 1 and 2 stored and neither equal, the third key is answered as free.
    for (int number = 1;; ++number) {
        std::string candidate = copyKey(key, number);
        const std::optional<nlohmann::json> kept = read(candidate);
        if (!kept) {
            return {std::move(candidate), false};
        }
        if (*kept == data) {
            return {std::move(candidate), true};
        }
    }
}

std::vector<nlohmann::json> setAsideCopies(std::string_view key, const StoredValueReader& read) {
    std::vector<nlohmann::json> copies;
    for (int number = 1;; ++number) {
        std::optional<nlohmann::json> kept = read(copyKey(key, number));
        if (!kept) {
            return copies;
        }
        copies.push_back(std::move(*kept));
    }
}

}  // namespace quorvel
