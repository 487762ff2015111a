/*
 * Alternates between asking `done` and handling Qt events for up to 20 ms, then `settle`, and
 * gives up once 60 seconds have passed.
 */
#include "DisplaySupport/ServerWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace quorvel::testing {

bool waitForTheServer(const std::function<bool()>& done, const std::function<void()>& settle) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60'000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }
    return true;
}

}  // namespace quorvel::testing
