/*
 * Checks a volume control that builds its real backend through a factory only on start. The fake
 * backend exposes its level and stored handler, so the tests can see what is forwarded and fire
 * changes themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Platform/Linux/DeferredSystemVolume.h"

namespace quorvel {
namespace {

// A sound output whose volume the test sets.
class FakeVolume final : public SystemVolumeControl {
  public:
    std::optional<double> level = 0.25;
    ChangeHandler handler;

    std::optional<double> volume() const override { return level; }
    bool setVolume(double fraction) override {
        level = fraction;
        return true;
    }
    void setChangeHandler(ChangeHandler changed) override { handler = std::move(changed); }
};

TEST(DeferredSystemVolumeTest, UnknownUntilStartedThenTheVolumeWithTheHandlerSetMeanwhile) {
    FakeVolume* made = nullptr;
    int factoryCalls = 0;
    DeferredSystemVolume volume([&] {
        ++factoryCalls;
        auto fake = std::make_unique<FakeVolume>();
        // Taken before the move below empties `fake`; the test reaches the backend through it
        // afterwards.
        made = fake.get();
        return std::unique_ptr<SystemVolumeControl>(std::move(fake));
    });
    int changes = 0;
    volume.setChangeHandler([&] { ++changes; });
    EXPECT_EQ(volume.volume(), std::nullopt);
    // The refused 0.5 is not replayed on start: the level read afterwards is still the fake's own
    // 0.25.
    EXPECT_FALSE(volume.setVolume(0.5));
    EXPECT_EQ(factoryCalls, 0);

    volume.start();
    // A repeated start must keep the first backend, so the factory count stays 1.
    volume.start();
    ASSERT_EQ(factoryCalls, 1);
    EXPECT_EQ(volume.volume(), 0.25);
    EXPECT_TRUE(volume.setVolume(0.5));
    EXPECT_EQ(made->level, 0.5);
    ASSERT_TRUE(made->handler);
    made->handler();
    EXPECT_EQ(changes, 1);

    // A handler set later replaces the first one on the made volume.
    volume.setChangeHandler([&] { changes += 10; });
    made->handler();
    // 1 + 10: had the first handler run too, this would be 12.
    EXPECT_EQ(changes, 11);
}

TEST(DeferredSystemVolumeTest, AVolumeThatCannotBeMadeStaysUnknown) {
    // The factory yields null, so even after start both calls answer as they do before it.
    DeferredSystemVolume volume([] { return std::unique_ptr<SystemVolumeControl>(); });
    volume.setChangeHandler([] {});
    volume.start();
    EXPECT_EQ(volume.volume(), std::nullopt);
    EXPECT_FALSE(volume.setVolume(0.5));
}

}  // namespace
}  // namespace quorvel
