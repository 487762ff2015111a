#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Stored data that could not be used as it was stored is kept beside its key, under
// "<key>_corrupt", then "<key>_corrupt_2", "<key>_corrupt_3" and so on, and nothing removes such
// a copy. Data is kept once: the data one of the copies already holds is not written again, since
// it would be read again at every start, and every copy adds to a settings file that takes no
// writes beyond its size limit.
using StoredValueReader = std::function<std::optional<nlohmann::json>(std::string_view key)>;

struct SetAsidePlace {
    std::string key;
    // The copy under `key` already holds the data; nothing needs writing.
    bool alreadyKept = false;
};

// Where `data` of `key` is kept: the copy that already holds it, else the first free copy key.
SetAsidePlace setAsidePlace(std::string_view key, const nlohmann::json& data,
                            const StoredValueReader& read);

// Every copy kept for `key`, in the order they were kept.
std::vector<nlohmann::json> setAsideCopies(std::string_view key, const StoredValueReader& read);

}  // namespace quorvel
