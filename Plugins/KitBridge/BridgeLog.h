#pragma once

#include <string_view>

namespace quorvel::kitbridge {

// One line of the bridge's own log on standard error, which the user session's journal keeps.
void bridgeLog(std::string_view text);

}  // namespace quorvel::kitbridge
