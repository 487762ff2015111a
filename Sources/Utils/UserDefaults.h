#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Ports/SettingsStore.h"

namespace quorvel {

// The stored text of a typed key: "_" + name + "_key", with the application's version in front of
// the name when asked for ("_1.0.0_name_key"). Every key of the application passes false.
std::string userDefaultsKeyName(std::string_view name, bool withVersion);

namespace defaults_detail {

// The stored value as T, or none when it has another type (an integer key never reads a float,
// a text or a Boolean).
template <typename T>
std::optional<T> typedValue(const nlohmann::json& stored) {
    if constexpr (std::is_same_v<T, bool>) {
        if (stored.is_boolean()) {
            return stored.get<bool>();
        }
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        if (stored.is_number_unsigned()) {
            const auto value = stored.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return static_cast<T>(value);
            }
        } else if (stored.is_number_integer()) {
            const auto value = stored.get<std::int64_t>();
            if (std::in_range<T>(value)) {
                return static_cast<T>(value);
            }
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (stored.is_number()) {
            return stored.get<T>();
        }
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (stored.is_string()) {
            return stored.get<std::string>();
        }
        return std::nullopt;
    } else {
        try {
            return stored.get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
}

}  // namespace defaults_detail

// A typed settings key: its name and the value it reads as while nothing (or a value of another
// type) is stored.
template <typename T>
struct DefaultsKey {
    std::string_view name;
    T defaultValue;

    std::string key() const { return userDefaultsKeyName(name, false); }

    T read(const SettingsStore& store) const {
        const std::optional<nlohmann::json> stored = store.value(key());
        if (!stored) {
            return defaultValue;
        }
        return defaults_detail::typedValue<T>(*stored).value_or(defaultValue);
    }
    T read() const { return read(standardUserDefaults()); }

    void write(SettingsStore& store, const T& value) const { store.setValue(key(), value); }
    void write(const T& value) const { write(standardUserDefaults(), value); }

    void remove(SettingsStore& store) const { store.removeValue(key()); }
};

// The typed settings of the application.
namespace DefaultsKeys {
// Window appearance: 0 follows the system, 1 light, 2 dark.
inline constexpr DefaultsKey<int> app_ui_mode{"app_ui_mode", 1};
// The application updates itself silently in the background.
inline constexpr DefaultsKey<bool> app_auto_update{"app_auto_update", false};
// The launcher is registered to start the application at login.
inline constexpr DefaultsKey<bool> app_launch_on_restart{"app_launch_on_restart", false};
}  // namespace DefaultsKeys

// Keeps one model object (a type with nlohmann to_json/from_json) under a key as its JSON text.
// Nothing here throws: unreadable data reads as none, a value that cannot be turned into JSON
// removes the key.
template <typename T>
class DefaultsModelBridge {
  public:
    static void save(SettingsStore& store, std::string_view key, const std::optional<T>& value) {
        if (!value) {
            store.removeValue(key);
            return;
        }
        try {
            const nlohmann::json json = *value;
            store.setValue(key,
                           json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        } catch (const std::exception&) {
            store.removeValue(key);
        }
    }

    static std::optional<T> get(const SettingsStore& store, std::string_view key) {
        const std::optional<nlohmann::json> stored = store.value(key);
        if (!stored) {
            return std::nullopt;
        }
        return deserialize(*stored);
    }

    // From the stored JSON text, or from an already parsed object.
    static std::optional<T> deserialize(const nlohmann::json& stored) {
        try {
            if (stored.is_string()) {
                const nlohmann::json parsed =
                    nlohmann::json::parse(stored.get_ref<const std::string&>(), nullptr, false);
                if (parsed.is_discarded()) {
                    return std::nullopt;
                }
                return parsed.get<T>();
            }
            if (stored.is_object()) {
                return stored.get<T>();
            }
        } catch (const std::exception&) {
        }
        return std::nullopt;
    }
};

// The same for an array of model objects; any element that is not a T makes the whole read none.
template <typename T>
class DefaultsModelArrayBridge {
  public:
    static void save(SettingsStore& store, std::string_view key,
                     const std::optional<std::vector<T>>& values) {
        if (!values) {
            store.removeValue(key);
            return;
        }
        try {
            nlohmann::json json = nlohmann::json::array();
            for (const T& value : *values) {
                json.push_back(value);
            }
            store.setValue(key,
                           json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        } catch (const std::exception&) {
            store.removeValue(key);
        }
    }

    static std::optional<std::vector<T>> get(const SettingsStore& store, std::string_view key) {
        const std::optional<nlohmann::json> stored = store.value(key);
        if (!stored) {
            return std::nullopt;
        }
        return deserialize(*stored);
    }

    static std::optional<std::vector<T>> deserialize(const nlohmann::json& stored) {
        try {
            nlohmann::json parsed = stored;
            if (stored.is_string()) {
                parsed =
                    nlohmann::json::parse(stored.get_ref<const std::string&>(), nullptr, false);
            }
            if (!parsed.is_array()) {
                return std::nullopt;
            }
            std::vector<T> values;
            values.reserve(parsed.size());
            for (const nlohmann::json& element : parsed) {
                values.push_back(element.get<T>());
            }
            return values;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace quorvel
