/*
 * Forwards volume calls to an object that the factory makes in start(). Before that, or when the
 * factory gave null, volume() gives nullopt and setVolume() gives false.
 */
#include "Platform/Linux/DeferredSystemVolume.h"

#include <utility>

namespace quorvel {

DeferredSystemVolume::DeferredSystemVolume(Factory factory) : factory_(std::move(factory)) {}

DeferredSystemVolume::~DeferredSystemVolume() = default;

void DeferredSystemVolume::start() {
    if (started_) {
        return;
    }
    // Set before the factory runs, so a factory that gave null is not asked again.
    started_ = true;
    volume_ = factory_();
    if (volume_ != nullptr && handler_) {
        volume_->setChangeHandler(handler_);
    }
}

std::optional<double> DeferredSystemVolume::volume() const {
    return volume_ != nullptr ? volume_->volume() : std::nullopt;
}

bool DeferredSystemVolume::setVolume(double fraction) {
    return volume_ != nullptr && volume_->setVolume(fraction);
}

void DeferredSystemVolume::setChangeHandler(ChangeHandler handler) {
    handler_ = std::move(handler);
    if (volume_ != nullptr) {
        volume_->setChangeHandler(handler_);
    }
}

}  // namespace quorvel
