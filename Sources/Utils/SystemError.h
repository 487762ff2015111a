#pragma once

#include <string>

namespace quorvel {

// The system's text for an errno value, as strerror gives it, but safe to call from any thread
// (strerror may hand every caller one shared buffer).
std::string systemErrorText(int errorNumber);

}  // namespace quorvel
