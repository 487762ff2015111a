#pragma once

#include <QPointer>
#include <functional>

#include "Features/MainUI/Services/HeadsetDevices.h"
#include "Ports/RunLoop.h"

namespace quorvel {

// Hands a headset manager's connection change, from whatever thread it comes, to a screen on the
// main run loop; nothing arrives once the screen is gone.
template <typename Screen>
class MainConnectListener final : public HeadsetConnectListener {
  public:
    explicit MainConnectListener(Screen* screen) : screen_(screen) {}

    void headsetConnectStatusChanged(HeadsetSubtype line, DeviceConnectStatus status) override {
        QPointer<Screen> screen = screen_;
        mainRunLoop().post([screen, line, status] {
            if (screen != nullptr) {
                screen->deviceConnectStatusChanged(line, status);
            }
        });
    }

  private:
    QPointer<Screen> screen_;
};

}  // namespace quorvel
