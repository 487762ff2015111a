#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "Platform/Qt/TerminationSignals.h"
#include "Support/EventDeadline.h"

namespace quorvel {
namespace {

int handledByTheTest = 0;
extern "C" void countSignal(int /*signal*/) {
    ++handledByTheTest;
}

void (*dispositionOf(int signal))(int) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// Each watched signal in turn, handled by the test's own counter before any watcher comes and
// by default again afterwards.
template <typename Body>
void forEachWatchedSignal(Body body) {
    for (const int signal : TerminationSignals::watchedSignals) {
        SCOPED_TRACE(TerminationSignals::name(signal));
        ::signal(signal, countSignal);
        handledByTheTest = 0;
        body(signal);
        ::signal(signal, SIG_DFL);
    }
}

// Runs the event loop until the watcher's handler has quit it; false when it never did.
bool runUntilQuit(QEventLoop& loop) {
    bool timedOut = false;
    QTimer::singleShot(testing::eventDeadlineMilliseconds, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    return !timedOut;
}

TEST(TerminationSignalsTest, EachSignalToEndReachesTheEventLoopAndTheDispositionsComeBack) {
    forEachWatchedSignal([](int signal) {
        {
            QEventLoop loop;
            std::vector<int> delivered;
            const TerminationSignals watcher([&](int caught) {
                delivered.push_back(caught);
                loop.quit();
            });
            ASSERT_TRUE(watcher.isWatching());
            EXPECT_THROW(TerminationSignals([](int) {}), std::logic_error);

            ASSERT_EQ(::raise(signal), 0);
            // Nothing runs inside the signal handler: the handler is called by the event loop.
            EXPECT_TRUE(delivered.empty());
            ASSERT_TRUE(runUntilQuit(loop));
            EXPECT_EQ(delivered, std::vector<int>{signal});
        }
        EXPECT_EQ(dispositionOf(signal), countSignal);
        EXPECT_EQ(handledByTheTest, 0);
    });
}

// A quit that stores a large file, or waits for a firmware update, may take a while: a second
// signal meanwhile must not end the process, only reach the handler again.
TEST(TerminationSignalsTest, ASignalAgainIsCaughtUntilReleased) {
    forEachWatchedSignal([](int signal) {
        QEventLoop loop;
        std::vector<int> delivered;
        std::size_t awaited = 2;
        TerminationSignals watcher([&](int caught) {
            delivered.push_back(caught);
            if (delivered.size() == awaited) {
                loop.quit();
            }
        });
        ASSERT_EQ(::raise(signal), 0);
        ASSERT_EQ(::raise(signal), 0);
        ASSERT_TRUE(runUntilQuit(loop));
        EXPECT_EQ(delivered, (std::vector<int>{signal, signal}));
        EXPECT_NE(dispositionOf(signal), SIG_DFL);
        EXPECT_NE(dispositionOf(signal), countSignal);

        // Caught before the release: still handled after it.
        ASSERT_EQ(::raise(signal), 0);
        watcher.release();
        EXPECT_FALSE(watcher.isWatching());
        EXPECT_EQ(dispositionOf(signal), countSignal);
        awaited = 3;
        EXPECT_TRUE(runUntilQuit(loop));
        // Released: the signal goes where it went before the watcher.
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_EQ(handledByTheTest, 1);
    });
}

TEST(TerminationSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
    ::signal(SIGHUP, SIG_IGN);
    {
        int delivered = 0;
        const TerminationSignals watcher([&](int) { ++delivered; });
        EXPECT_TRUE(watcher.isWatching());
        EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
        ASSERT_EQ(::raise(SIGHUP), 0);
        // Had the signal been caught, its byte would wait in the pipe and be handled here.
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered, 0);
    }
    EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
    ::signal(SIGHUP, SIG_DFL);
}

}  // namespace
}  // namespace quorvel
