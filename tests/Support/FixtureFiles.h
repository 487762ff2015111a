#pragma once

#include <string>
#include <string_view>

namespace quorvel::testing {

// The root of the source tree (QUORVEL_SOURCE_DIR, which ctest sets).
std::string sourceDirectory();

// The path of a file below tests/Fixtures of the source tree (QUORVEL_SOURCE_DIR).
std::string fixturePath(std::string_view relativePath);

}  // namespace quorvel::testing
