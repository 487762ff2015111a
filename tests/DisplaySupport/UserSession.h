#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::testing {

// The application as the tests start it, the product's with the tests' hooks (which tell what its
// window shows and take commands), in the build tree's install layout.
std::filesystem::path testApplication();

// The environment of a user's desktop session for the application on `display`, with every
// folder of the user's (settings, state, data, cache, runtime) in `home`, made here. A session
// bus, where the test needs one, is the test's to start.
std::vector<std::string> userSessionEnvironment(const std::filesystem::path& home,
                                                const std::string& display);

}  // namespace quorvel::testing
