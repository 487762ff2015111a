#pragma once

#include <string_view>

namespace quorvel {

// Whether a host names this machine's loopback interface: 127.0.0.0/8, ::1 (in brackets or not)
// and "localhost" (in any case). Plain http is trusted to such a host only.
bool isLoopbackHost(std::string_view host);

}  // namespace quorvel
