#pragma once

#include <functional>

namespace quorvel::testing {

// Handles what comes in from the X server, and what that sets going in the test's own loop
// (`settle`), until `done` holds; false when it did not within a generous time, as the server
// answers on its own clock.
bool waitForTheServer(const std::function<bool()>& done, const std::function<void()>& settle);

}  // namespace quorvel::testing
