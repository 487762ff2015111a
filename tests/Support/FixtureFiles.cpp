/*
 * Builds fixture paths by plain concatenation under a root read from the environment on each call;
 * an unset or empty variable throws before any path is made.
 */
#include "Support/FixtureFiles.h"

#include <cstdlib>
#include <stdexcept>

namespace quorvel::testing {

std::string sourceDirectory() {
    const char* source = std::getenv("QUORVEL_SOURCE_DIR");
    if (source == nullptr || source[0] == '\0') {
        throw std::runtime_error("QUORVEL_SOURCE_DIR is not set; run the tests through ctest");
    }
    return source;
}

std::string fixturePath(std::string_view relativePath) {
    return sourceDirectory() + "/tests/Fixtures/" + std::string(relativePath);
}

}  // namespace quorvel::testing
