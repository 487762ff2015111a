#pragma once

#include <functional>
#include <string>

namespace quorvel::testing {

// Runs `body` as on a system that lacks the library of `soname` (see Utils/OnDemandLibraries.h
// for the names the application opens its libraries by): in a process of its own (this test run
// again from its start, as a death test is), in which opening the library by that name fails from
// the start as for a missing file, whatever the loader would find. A failure in `body` fails this
// test, which shows it.
void withoutLibrary(const std::string& soname, const std::function<void()>& body);

}  // namespace quorvel::testing
