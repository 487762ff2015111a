#pragma once

#include <QAbstractNativeEventFilter>
#include <bitset>
#include <functional>

namespace quorvel::kitbridge {

// While one of these lives, it tells each time another client's grab of the keyboard has ended
// (a window manager's Alt+Tab that cycled back to the application's window, which it never took
// the keyboard from), which keys the X server holds down then, by X key code: a key let go during
// the grab was let go where the application could not see it. Nothing happens on other window
// systems.
class KeyboardGrabEnd final : public QAbstractNativeEventFilter {
  public:
    using KeysHeld = std::bitset<256>;

    explicit KeyboardGrabEnd(std::function<void(const KeysHeld&)> ended);
    ~KeyboardGrabEnd() override;
    KeyboardGrabEnd(const KeyboardGrabEnd&) = delete;
    KeyboardGrabEnd& operator=(const KeyboardGrabEnd&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::function<void(const KeysHeld&)> ended_;
    bool installed_ = false;
};

}  // namespace quorvel::kitbridge
