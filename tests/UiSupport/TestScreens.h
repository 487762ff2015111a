#pragma once

namespace quorvel::testing {

// Registers every screen the tests present, as the application's start does.
void registerTestScreens();

}  // namespace quorvel::testing
