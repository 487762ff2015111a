#pragma once

#include <functional>
#include <string>

struct _XDisplay;

namespace quorvel::testing {

// A client's connection to an X server with XTEST, through which a test acts as a user's keyboard
// or mouse; none (the failure said) when the server cannot be reached or has no XTEST. It closes
// with the object.
class ServerConnection {
  public:
    explicit ServerConnection(const std::string& display);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    _XDisplay* get() const { return display_; }
    // Takes what the server sends until `holds` does, asked again after each event; false when
    // it did not by the shared deadline (EventDeadline.h) or there is no connection. The events
    // a change shows in must be selected on the connection first.
    bool waitUntil(const std::function<bool()>& holds) const;

  private:
    _XDisplay* display_ = nullptr;
};

}  // namespace quorvel::testing
