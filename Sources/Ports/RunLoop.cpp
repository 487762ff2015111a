#include "Ports/RunLoop.h"

#include <atomic>
#include <cassert>
#include <stdexcept>

namespace quorvel {
namespace {
std::atomic<RunLoop*> installedMainRunLoop{nullptr};
}

RunLoop& mainRunLoop() {
    RunLoop* loop = installedMainRunLoop.load();
    if (loop == nullptr) {
        throw std::logic_error("no main run loop installed");
    }
    return *loop;
}

void setMainRunLoop(RunLoop* loop) {
    installedMainRunLoop.store(loop);
}

bool hasMainRunLoop() {
    return installedMainRunLoop.load() != nullptr;
}

}  // namespace quorvel
