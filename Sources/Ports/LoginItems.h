#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

// What became of a login-item change; `error` says why it failed.
struct LoginItemResult {
    bool succeeded = false;
    std::string error;

    static LoginItemResult success() { return {true, {}}; }
    static LoginItemResult failure(std::string message) { return {false, std::move(message)}; }
};

// The programs the desktop starts when the user logs in, by bundle identifier.
class LoginItems {
  public:
    LoginItems() = default;
    LoginItems(const LoginItems&) = delete;
    LoginItems& operator=(const LoginItems&) = delete;
    virtual ~LoginItems() = default;

    [[nodiscard]] virtual LoginItemResult setEnabled(std::string_view bundleIdentifier,
                                                     bool enabled) = 0;
    virtual bool isEnabled(std::string_view bundleIdentifier) const = 0;
};

}  // namespace quorvel
