/*
 * Removes leftovers on a background thread from construction on; destruction requests a stop, logs
 * a warning if the thread has not ended yet, then joins it.
 */
#include "Utils/LeftoverRemoval.h"

#include <string>
#include <utility>

#include "Utils/HeldFolder.h"
#include "Utils/Log.h"

namespace quorvel {

LeftoverRemoval::LeftoverRemoval(std::filesystem::path temporaryDirectory)
    : thread_([this, folder = std::move(temporaryDirectory)](const std::stop_token& stop) {
          const int removed = removeLeftoversOfEarlierRuns(folder, stop);
          if (removed > 0) {
              logWarning("Removed " + std::to_string(removed) +
                         " folder(s) of downloads and firmware copies that earlier runs left");
          }
          ended_.store(true);
      }) {}

LeftoverRemoval::~LeftoverRemoval() {
    thread_.request_stop();
    // Read before the join: once the thread is joined the flag is set, and the warning could not
    // appear.
    if (!ended_.load()) {
        logWarning(
            "Stopped the removal of what earlier runs left: what it did not reach goes at a later "
            "start");
    }
    thread_.join();
}

}  // namespace quorvel
