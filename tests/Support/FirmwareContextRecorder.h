#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Features/Common/Core/NotificationCenter.h"
#include "Firmware/FirmwareUpdateContext.h"

namespace quorvel {

template <typename State>
std::string firmwareStateName(State state) {
    switch (state) {
        case State::idle:
            return "idle";
        case State::checking:
            return "checking";
        case State::checked:
            return "checked";
        case State::upgrading:
            return "upgrading";
        case State::upgraded:
            return "upgraded";
        case State::failed:
            return "failed";
    }
    return "?";
}

// Writes down, in order, what a firmware update context tells the application and its caller:
// its line's notifications (with whether an upgrade runs at delivery), its lines on standard
// output, and its completions (with the context's state at that moment). Progress goes to a list
// of its own.
template <typename Context>
class FirmwareContextRecorder {
  public:
    explicit FirmwareContextRecorder(NotificationCenter& center) {
        using Line = typename Context::Line;
        will_ = center.addObserver(std::string(Line::willBeginNotification),
                                   [this](const Notification& n) { noted("will", n); });
        did_ = center.addObserver(std::string(Line::didEndNotification),
                                  [this](const Notification& n) { noted("did", n); });
    }

    std::function<void(std::string_view)> standardOutput() {
        return [this](std::string_view line) { events.push_back("stdout:" + std::string(line)); };
    }
    typename Context::ProgressCallback progressCallback() {
        return [this](int percentage) { progress.push_back(percentage); };
    }
    typename Context::CompletionCallback completion(const std::shared_ptr<Context>& context) {
        std::weak_ptr<Context> weak = context;
        return [this, weak](bool success) {
            const auto alive = weak.lock();
            events.push_back(std::string("completion:") + (success ? "true" : "false") + "@" +
                             (alive ? firmwareStateName(alive->state()) : "gone"));
        };
    }

    std::vector<std::string> events;
    std::vector<int> progress;
    // The objects the notifications carried.
    std::vector<const FirmwareUpdateContext*> objects;

  private:
    void noted(const char* name, const Notification& notification) {
        const auto* context = notification.object.pointer<FirmwareUpdateContext>();
        objects.push_back(context);
        events.push_back(std::string(name) + ":" +
                         (context == nullptr       ? "no object"
                          : context->isUpgrading() ? "upgrading"
                                                   : "not upgrading"));
    }

    NotificationToken will_;
    NotificationToken did_;
};

}  // namespace quorvel
