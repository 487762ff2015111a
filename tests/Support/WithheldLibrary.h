#pragma once

#include <functional>

#include "Utils/OnDemandLibrary.h"

namespace quorvel::testing {

// Runs `body` as on a system that lacks `library`: in a process of its own (this test run again
// from its start, as a death test is), in which opening the library by its name fails from the
// start as for a missing file, whatever the loader would find. A failure in `body` fails this
// test, which shows it.
void withoutLibrary(const OnDemandLibrary& library, const std::function<void()>& body);

}  // namespace quorvel::testing
