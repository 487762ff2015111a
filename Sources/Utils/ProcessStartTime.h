#pragma once

namespace quorvel {

// Milliseconds since this process started, from the kernel's record of its start (Linux's /proc);
// -1 when that cannot be read. For the start-up reports that compare processes with each other.
double millisecondsSinceProcessStart();

}  // namespace quorvel
