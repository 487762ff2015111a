#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace quorvel {

// The removal of what earlier runs left in the temporary folder (removeLeftoversOfEarlierRuns),
// on a thread of its own: hundreds of files would hold the window back. Its end (the quit's)
// stops the removal between two of the entries it removes, waiting only for the one it is
// removing, so that the removal holds no quit back; what is left goes at a later start. Says in the
// log how many folders went, and when a stop left some of them.
class LeftoverRemoval {
  public:
    explicit LeftoverRemoval(std::filesystem::path temporaryDirectory);
    ~LeftoverRemoval();
    LeftoverRemoval(const LeftoverRemoval&) = delete;
    LeftoverRemoval& operator=(const LeftoverRemoval&) = delete;

  private:
    // Set by the thread as it ends.
    std::atomic<bool> ended_{false};
    std::jthread thread_;
};

}  // namespace quorvel
