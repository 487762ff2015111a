#pragma once

#include <functional>
#include <string>

#include "Platform/Qt/TerminationSignals.h"

namespace quorvel {

// A logout, a service stop or a closed terminal quits the application: what is pending is stored
// at once, then the event loop ends without a question to anyone. A firmware update that runs is
// not cut short: the quit waits for its end. Until the quit begins, further signals change
// nothing, so that a long store or a running update is never cut short; once it has begun, the
// next one ends the process at once, should the quit hang. Nobody is asked about what the
// settings still could not store: main names it in the log as the application ends. Nor about
// the work a screen holds unsaved (a macro being edited): the log names it as the quit comes.
class QuitOnSignal final {
  public:
    explicit QuitOnSignal(std::function<void()> storePending);
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

  private:
    void onSignal(int signal);
    void quit();

    std::function<void()> storePending_;
    TerminationSignals signals_;
    bool asked_ = false;
    bool waitsForUpdate_ = false;
};

}  // namespace quorvel
