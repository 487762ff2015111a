#pragma once

#include <chrono>

namespace quorvel::testing {

// How long a test waits in real time for an event (a program starting or ending, a line it
// writes, a reply, a signal, a state another thread reaches) before it calls the run failed. It
// only bounds a run that never gets the event, so it lies far above the slowest run that does:
// an ASan build of the application on a machine busy with other builds and tests has taken
// twenty seconds and more just to list its devices. A test is never decided by how soon within it
// the event comes.
inline constexpr std::chrono::seconds eventDeadline{120};
// The same for the waits that take a count of milliseconds (Qt's).
inline constexpr int eventDeadlineMilliseconds =
    static_cast<int>(std::chrono::milliseconds(eventDeadline).count());

}  // namespace quorvel::testing
