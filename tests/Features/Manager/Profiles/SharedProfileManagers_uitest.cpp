// The screens save through the process's shared profile registry, and every widget test brings
// its own settings: the registry serves one test's settings and is gone with them, so a later
// test in the same process never reads or writes the settings of an earlier one.

#include <gtest/gtest.h>

#include <memory>

#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

// One widget test's fixture, set up and torn down by hand, so that a test can run two in a row.
class OneTestsFixture final : public UiFixture {
  public:
    void setUp() { SetUp(); }
    void tearDown() { TearDown(); }
    const InMemorySettingsStore& testSettings() const { return settings; }

  private:
    void TestBody() override {}
};

TEST(SharedProfileManagersTest, EachTestsFixtureReadsAndWritesItsOwnSettings) {
    const DeviceType type = DeviceType::mouse(MouseSubtype::tamber);
    for (int run = 0; run < 2; ++run) {
        auto fixture = std::make_unique<OneTestsFixture>();
        fixture->setUp();
        // A manager made over these settings writes its first list into them.
        ProfileManagersManager& registry = ProfileManagersManager::shared();
        EXPECT_NE(registry.mouseManager(MouseSubtype::tamber).currentProfile(), nullptr) << run;
        registry.flushPendingWrites();
        EXPECT_TRUE(fixture->testSettings().value(ProfileManagerBase::profilesKey(type)))
            << "run " << run;
        fixture->tearDown();
    }
}

}  // namespace
}  // namespace quorvel::testing
