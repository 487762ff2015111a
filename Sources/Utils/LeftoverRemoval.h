#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace quorvel {

// The removal of what earlier runs left in the temporary folder (removeLeftoversOfEarlierRuns),
// on a thread of its own: hundreds of files would hold the window back. stop() asks it to end
// between two of the entries it removes and waits for the one it is removing; what is left goes
// at a later start. The quit calls it first, so that the removal does not hold the quit back;
// the object's end stops it too. Says in the log how many folders went, and when a stop left
// some of them.
class LeftoverRemoval {
  public:
    explicit LeftoverRemoval(std::filesystem::path temporaryDirectory);
    ~LeftoverRemoval();
    LeftoverRemoval(const LeftoverRemoval&) = delete;
    LeftoverRemoval& operator=(const LeftoverRemoval&) = delete;

    void stop();

  private:
    // Set by the thread as it ends.
    std::atomic<bool> ended_{false};
    std::jthread thread_;
};

}  // namespace quorvel
