// What the shared code finds of each registry line through the line's own screens: its entry, the
// detail screen a card opens, and the lines the main window lists.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/Manager/Profiles/Profile.h"

namespace quorvel::testing {
namespace {

// A line's entry that points at another line's screen or firmware context would open, store and
// shield for the wrong line: every row must lead to its own line's pieces, and no two rows to the
// same ones.
TEST(HeadsetLineEntries, EveryRegistryLineReachesItsOwnScreenProfileAndFirmwareNotices) {
    std::set<std::string> storyboards;
    std::set<const ProfileClass*> profileClasses;
    std::set<std::string> notices;
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        SCOPED_TRACE(std::string(record.displayName));
        const HeadsetLineEntry& entry = headsetLineEntry(record.line);
        EXPECT_EQ(entry.screen.line, record.line);

        const DeviceDetailRoute route = deviceDetailRoute(DeviceType::headset(record.line));
        EXPECT_EQ(route.headsetLine, record.line);
        storyboards.insert(route.storyboard.toStdString());
        profileClasses.insert(route.profileClass);

        const std::string prefix(entry.screen.notificationPrefix);
        EXPECT_EQ(std::string(entry.firmwareWillBegin), prefix + "firmwareUpgradeWillBegin");
        EXPECT_EQ(std::string(entry.firmwareDidEnd), prefix + "firmwareUpgradeDidEnd");
        notices.insert(std::string(entry.firmwareWillBegin));
    }
    EXPECT_EQ(storyboards.size(), headsetLineRegistry.size());
    EXPECT_EQ(profileClasses.size(), headsetLineRegistry.size());
    EXPECT_EQ(notices.size(), headsetLineRegistry.size());
}

TEST(HeadsetLineEntries, TheMainWindowListsCorvaneThenRondel3Only) {
    EXPECT_EQ(mainWindowHeadsetLines(),
              (std::vector<HeadsetSubtype>{HeadsetSubtype::corvane, HeadsetSubtype::rondel3}));
}

}  // namespace
}  // namespace quorvel::testing
