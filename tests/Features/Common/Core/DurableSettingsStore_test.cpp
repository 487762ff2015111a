#include "Features/Common/Core/DurableSettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Common/Core/NotificationCenter.h"
#include "Support/FillableSettingsStore.h"
#include "Support/LogTail.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::FillableSettingsStore;

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A disk that stays full is tried less and less often, up to every ten minutes, and the log says
// so once as the failures begin and once as they end, not at every retry. A write that went
// through starts the waits from the beginning again.
TEST(DurableSettingsStoreTest, ADiskThatStaysFullIsRetriedLessOftenAndLoggedOnce) {
    ManualRunLoop loop;
    FillableSettingsStore disk;
    disk.problem = {SettingsWriteProblem::Kind::diskFull, "No space left on device"};
    DurableSettingsStore settings(disk, &loop);
    const testing::LogTail log;
    int told = 0;
    const NotificationToken observer = NotificationCenter::defaultCenter().addObserver(
        std::string(DurableSettingsStore::notSavedNotification),
        [&](const Notification&) { ++told; });
    const auto expectRetryAfter = [&](RunLoop::Duration wait) {
        const int before = disk.attempts;
        loop.advance(wait - milliseconds(1));
        EXPECT_EQ(disk.attempts, before) << "too soon";
        loop.advance(milliseconds(1));
        EXPECT_EQ(disk.attempts, before + 1) << "not retried";
    };

    disk.full = true;
    settings.setValue("app_ui_mode", 2);
    EXPECT_FALSE(settings.synchronize());
    for (const seconds wait : {seconds(30), seconds(60), seconds(120), seconds(240), seconds(480),
                               seconds(600), seconds(600)}) {
        SCOPED_TRACE(wait.count());
        expectRetryAfter(wait);
    }
    // Writes that fail in between neither say more nor hurry the retries.
    settings.setValue("app_ui_mode", 1);
    EXPECT_FALSE(settings.synchronize());
    expectRetryAfter(seconds(600));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(settings.value("app_ui_mode"), 1);
    const std::string failing = log.text();
    EXPECT_EQ(occurrences(failing, "Settings cannot be saved (No space left on device)"), 1U)
        << failing;
    EXPECT_EQ(occurrences(failing, "Settings saved again"), 0U);

    disk.full = false;
    expectRetryAfter(seconds(600));
    EXPECT_EQ(disk.disk.value("app_ui_mode"), 1);
    EXPECT_FALSE(settings.hasUnsavedChanges());
    EXPECT_EQ(loop.activeTimerCount(), 0U);
    EXPECT_EQ(occurrences(log.text(), "Settings saved again"), 1U);

    disk.full = true;
    settings.setValue("app_ui_mode", 0);
    EXPECT_FALSE(settings.synchronize());
    EXPECT_EQ(told, 2);
    expectRetryAfter(seconds(30));
    const std::string again = log.text();
    EXPECT_EQ(occurrences(again, "Settings cannot be saved (No space left on device)"), 2U);
    EXPECT_EQ(occurrences(again, "Settings saved again"), 1U);
}

}  // namespace
}  // namespace quorvel
