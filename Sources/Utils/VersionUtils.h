#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class VersionCompareResult : int { Invalid = 0, Equal = 1, Low = 2, High = 3 };

// Dotted four-part versions such as "1.0.2.2". A device's version compared with the server's gives
// Low when the server has a newer one.
class VersionUtils {
  public:
    VersionUtils() = delete;

    static constexpr std::string_view version0015 = "0.0.1.5";
    static constexpr std::string_view version1022 = "1.0.2.2";

    static VersionCompareResult compare(std::optional<std::string_view> a,
                                        std::optional<std::string_view> b);
    static std::string appVersion();
    static VersionCompareResult compareWithAppVersion(std::optional<std::string_view> version);
};

}  // namespace quorvel
