#pragma once

// The JSON form of the stored profile records. Each record class lists its fields once, in a
// table of (JSON key, member) pairs returned by a static `jsonFields()`; encoding and decoding
// walk that table. Decoding starts from a record made without arguments and assigns only the
// values the JSON holds, so a missing key keeps the field's default. A value of the wrong type
// also keeps the default (with a warning) instead of failing the whole record: stored data is
// outside input, and one odd field must not cost the user a profile. Encoding over the object a
// record was read from keeps that object's keys the record does not know (fields a newer version
// wrote), in the record and in its nested records.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace quorvel::profile_json {

template <typename Owner, typename Value>
struct Field {
    std::string_view key;
    Value Owner::*member;
};

template <typename Owner, typename Value>
constexpr Field<Owner, Value> field(std::string_view key, Value Owner::*member) {
    return {key, member};
}

template <typename T>
concept Record = requires {
    T::jsonFields();
};

// Logs that the value stored under `key` could not be read as the field's type.
void reportUnreadableValue(std::string_view key, const nlohmann::json& value);

template <typename T>
struct Codec;

template <Record R>
nlohmann::json encode(const R& record, const nlohmann::json* previous = nullptr);
template <Record R>
void decodeInto(const nlohmann::json& object, R& record);

// Whether every value `original` holds is found unchanged in `encoded`: objects are compared key
// by key, so keys that only `encoded` has (defaults filled in) do not count. False when reading
// and writing a record again would lose or change something it was stored with.
bool holdsEverything(const nlohmann::json& original, const nlohmann::json& encoded);

// The member `key` of `object` when `object` is an object that has it, else nullptr.
const nlohmann::json* memberOf(const nlohmann::json* object, std::string_view key);

// The members of `stored`, the object a record was read from, that `knownKeys` does not name:
// what a newer version wrote, which a record written again starts from so as not to lose it. An
// empty object when `stored` is nullptr or no object.
nlohmann::json unknownMembers(const nlohmann::json* stored,
                              std::span<const std::string_view> knownKeys);

// A value's JSON form; values that hold records are written over what was stored for them before.
template <typename T>
nlohmann::json encodeOver(const T& value, const nlohmann::json* previous);

template <>
struct Codec<std::int64_t> {
    static nlohmann::json encode(std::int64_t value) { return value; }
    static bool decode(const nlohmann::json& json, std::int64_t& out) {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return false;
            }
            out = static_cast<std::int64_t>(value);
            return true;
        }
        if (json.is_number_integer()) {
            out = json.get<std::int64_t>();
            return true;
        }
        if (json.is_number_float()) {
            // Peers that write every number as a double still mean whole numbers.
            const double value = json.get<double>();
            if (std::isfinite(value) && std::trunc(value) == value && value >= -9.2e18 &&
                value <= 9.2e18) {
                out = static_cast<std::int64_t>(value);
                return true;
            }
        }
        return false;
    }
};

template <>
struct Codec<bool> {
    static nlohmann::json encode(bool value) { return value; }
    static bool decode(const nlohmann::json& json, bool& out) {
        if (json.is_boolean()) {
            out = json.get<bool>();
            return true;
        }
        return false;
    }
};

template <>
struct Codec<double> {
    static nlohmann::json encode(double value) { return value; }
    static bool decode(const nlohmann::json& json, double& out) {
        if (json.is_number()) {
            out = json.get<double>();
            return true;
        }
        return false;
    }
};

template <>
struct Codec<std::string> {
    static nlohmann::json encode(const std::string& value) { return value; }
    static bool decode(const nlohmann::json& json, std::string& out) {
        if (json.is_string()) {
            out = json.get<std::string>();
            return true;
        }
        return false;
    }
};

// A nested record: decoded over the value the field already holds, so its own missing keys keep
// the defaults the owner gave it.
template <Record R>
struct Codec<R> {
    static nlohmann::json encode(const R& value, const nlohmann::json* previous = nullptr) {
        return profile_json::encode(value, previous);
    }
    static bool decode(const nlohmann::json& json, R& out) {
        if (!json.is_object()) {
            return false;
        }
        decodeInto(json, out);
        return true;
    }
};

// Nothing is written as null, so that it stays nothing when it is read over a default that holds
// a value; an absent key keeps the default.
template <typename T>
struct Codec<std::optional<T>> {
    static nlohmann::json encode(const std::optional<T>& value,
                                 const nlohmann::json* previous = nullptr) {
        return value ? encodeOver(*value, previous) : nlohmann::json(nullptr);
    }
    static bool decode(const nlohmann::json& json, std::optional<T>& out) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!Codec<T>::decode(json, value)) {
            return false;
        }
        out = std::move(value);
        return true;
    }
};

// A list of plain values is read whole or not at all; in a list of records each element is made
// without arguments and filled from its object, and an element that is no object is left out.
template <typename T>
struct Codec<std::vector<T>> {
    static nlohmann::json encode(const std::vector<T>& values) {
        nlohmann::json array = nlohmann::json::array();
        for (const T& value : values) {
            array.push_back(Codec<T>::encode(value));
        }
        return array;
    }
    static bool decode(const nlohmann::json& json, std::vector<T>& out) {
        if (!json.is_array()) {
            return false;
        }
        std::vector<T> values;
        values.reserve(json.size());
        for (const nlohmann::json& element : json) {
            T value{};
            if (Codec<T>::decode(element, value)) {
                values.push_back(std::move(value));
            } else if constexpr (Record<T>) {
                reportUnreadableValue("list element", element);
            } else {
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
};

// A map from text to records, a JSON object; entries whose value is no object are left out.
template <Record R>
struct Codec<std::map<std::string, R>> {
    static nlohmann::json encode(const std::map<std::string, R>& values,
                                 const nlohmann::json* previous = nullptr) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            object[key] = Codec<R>::encode(value, memberOf(previous, key));
        }
        return object;
    }
    static bool decode(const nlohmann::json& json, std::map<std::string, R>& out) {
        if (!json.is_object()) {
            return false;
        }
        std::map<std::string, R> values;
        for (const auto& [key, element] : json.items()) {
            R value{};
            if (Codec<R>::decode(element, value)) {
                values.emplace(key, std::move(value));
            } else {
                reportUnreadableValue(key, element);
            }
        }
        out = std::move(values);
        return true;
    }
};

template <typename T>
nlohmann::json encodeOver(const T& value, const nlohmann::json* previous) {
    if constexpr (requires { Codec<T>::encode(value, previous); }) {
        return Codec<T>::encode(value, previous);
    } else {
        return Codec<T>::encode(value);
    }
}

template <Record R>
nlohmann::json encode(const R& record, const nlohmann::json* previous) {
    const auto knownKeys = std::apply(
        [](const auto&... fields) {
            return std::array<std::string_view, sizeof...(fields)>{fields.key...};
        },
        R::jsonFields());
    nlohmann::json object = unknownMembers(previous, knownKeys);
    std::apply(
        [&](const auto&... fields) {
            (
                [&](const auto& f) {
                    object[std::string(f.key)] =
                        encodeOver(record.*(f.member), memberOf(previous, f.key));
                }(fields),
                ...);
        },
        R::jsonFields());
    return object;
}

template <Record R>
void decodeInto(const nlohmann::json& object, R& record) {
    if (!object.is_object()) {
        return;
    }
    std::apply(
        [&](const auto&... fields) {
            (
                [&](const auto& f) {
                    const auto found = object.find(f.key);
                    if (found == object.end()) {
                        return;
                    }
                    auto& value = record.*(f.member);
                    using Value = std::remove_cvref_t<decltype(value)>;
                    if (!Codec<Value>::decode(*found, value)) {
                        reportUnreadableValue(f.key, *found);
                    }
                }(fields),
                ...);
        },
        R::jsonFields());
    // Records with a rule between their fields restore it once every field is in.
    if constexpr (requires { record.didDecode(); }) {
        record.didDecode();
    }
}

// A record made without arguments and filled from `object`.
template <Record R>
R decode(const nlohmann::json& object) {
    R record{};
    decodeInto(object, record);
    return record;
}

// The record's JSON text, as its description shows it.
template <Record R>
std::string text(const R& record) {
    return encode(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace quorvel::profile_json
