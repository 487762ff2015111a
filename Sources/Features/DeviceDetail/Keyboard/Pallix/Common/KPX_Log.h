#pragma once

#include <string_view>

namespace quorvel::kpx_log {

// The tag of the keyboard screens' log lines.
inline constexpr std::string_view kTag = "KPX";

}  // namespace quorvel::kpx_log
