/*
 * Drives the volume manager against a fake sound output. A change made on the output calls the
 * handler that the manager installed on attaching; the manager then reads the volume back and
 * passes it on as a whole percentage, to a callback or as a notification. In the other direction,
 * a percentage set on the manager reaches the output as a fraction. An output may be attached yet
 * have no volume, and several tests turn on that difference.
 */
#include "Features/Common/Core/SystemVolumeManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Features/Common/Core/NotificationCenter.h"
#include "Ports/SystemVolume.h"

namespace quorvel {
namespace {

// A sound output whose volume the test moves, as the sound server would.
class FakeSink final : public SystemVolumeControl {
  public:
    std::optional<double> volume() const override { return volume_; }
    bool setVolume(double fraction) override {
        if (!volume_) {
            return false;
        }
        // The request is only recorded: the volume stays as it was and no handler runs. A test can
        // thus tell what the manager asked for from what the output reports.
        setByApplication.push_back(fraction);
        return true;
    }
    void setChangeHandler(ChangeHandler handler) override { handler_ = std::move(handler); }

    void serverChanges(std::optional<double> volume) {
        // The new volume is stored first because the handler carries no value, and the manager
        // reads the volume back while it runs.
        volume_ = volume;
        if (handler_) {
            handler_();
        }
    }
    bool hasHandler() const { return static_cast<bool>(handler_); }

    std::vector<double> setByApplication;

  private:
    std::optional<double> volume_;
    ChangeHandler handler_;
};

TEST(SystemVolumeManager, MapsTheVolumeFractionToAWholePercentage) {
    struct Case {
        double fraction;
        int percent;
    };
    // Fractions are cut down, not rounded: 0.505 gives 50 and 0.999 gives 99. Yet 0.29 * 100 comes
    // out just below 29 in a double, as 0.57 * 100 does below 57, so plain truncation would lose
    // one percent. Values outside 0 to 1 are clamped.
    const Case cases[] = {{0.505, 50}, {1.0, 100}, {0.0, 0},  {0.29, 29},  {0.57, 57},
                          {0.999, 99}, {1.5, 100}, {-0.2, 0}, {0.0049, 0}, {0.01, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SystemVolumeManager::volumePercent(c.fraction), c.percent) << c.fraction;
    }
    // NaN fails every ordered comparison and can slip through a clamp, and converting it to int is
    // undefined, so it needs its own answer.
    EXPECT_EQ(SystemVolumeManager::volumePercent(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(SystemVolumeManager, ReadsSetsAndReportsThroughItsSink) {
    FakeSink sink;
    sink.serverChanges(0.505);
    SystemVolumeManager manager;
    std::vector<int> reported;
    manager.setVolumeDidChange([&reported](int volume) { reported.push_back(volume); });
    manager.attach(&sink);

    EXPECT_TRUE(manager.isAvailable());
    EXPECT_EQ(manager.systemVolume(), 50);
    manager.setSystemVolume(30);
    // Out of range, so the output is asked for 1.0.
    manager.setSystemVolume(140);
    ASSERT_EQ(sink.setByApplication.size(), 2u);
    EXPECT_DOUBLE_EQ(sink.setByApplication[0], 0.30);
    EXPECT_DOUBLE_EQ(sink.setByApplication[1], 1.0);

    // The report carries the volume read after the change.
    sink.serverChanges(0.7);
    sink.serverChanges(1.0);
    EXPECT_EQ(reported, (std::vector<int>{70, 100}));
}

TEST(SystemVolumeManager, WithoutASoundOutputReadsZeroAndReportsNothing) {
    SystemVolumeManager detached;
    EXPECT_FALSE(detached.isAvailable());
    EXPECT_EQ(detached.systemVolume(), 0);
    detached.setSystemVolume(40);

    FakeSink silent;
    SystemVolumeManager manager;
    // The output exists but has no volume yet, so it counts as unavailable and a request to set
    // the volume never reaches it.
    manager.attach(&silent);
    EXPECT_FALSE(manager.isAvailable());
    EXPECT_EQ(manager.systemVolume(), 0);
    manager.setSystemVolume(40);
    EXPECT_TRUE(silent.setByApplication.empty());
    // The output appears: the manager has it at once.
    silent.serverChanges(0.2);
    EXPECT_TRUE(manager.isAvailable());
}

TEST(SystemVolumeManager, KeepsTheLastVolumeKnownWhileTheOutputIsGone) {
    FakeSink sink;
    FakeSink other;
    SystemVolumeManager manager;
    manager.attach(&sink);
    // Never an output: no volume is known, not even 0.
    EXPECT_EQ(manager.knownVolume(), std::nullopt);
    sink.serverChanges(0.65);
    EXPECT_EQ(manager.knownVolume(), 65);
    sink.serverChanges(std::nullopt);
    // While the output is gone the current volume reads 0, but the known volume keeps the last
    // real value.
    EXPECT_EQ(manager.systemVolume(), 0);
    EXPECT_EQ(manager.knownVolume(), 65);
    // What the application set last is what it knows.
    sink.serverChanges(0.5);
    // The fake still reports 0.5 after this, so the 30 expected below can only come from what the
    // manager remembered when setting it.
    manager.setSystemVolume(30);
    sink.serverChanges(std::nullopt);
    EXPECT_EQ(manager.knownVolume(), 30);
    // Another output: nothing of the first one's volume holds for it.
    manager.attach(&other);
    EXPECT_EQ(manager.knownVolume(), std::nullopt);
}

TEST(SystemVolumeManager, DetachingStopsTheReports) {
    FakeSink sink;
    std::vector<int> reported;
    {
        // The manager ends with this block while the sink lives on. It must take its handler out
        // of the sink, or the next change would call into a destroyed object.
        SystemVolumeManager manager;
        manager.setVolumeDidChange([&reported](int volume) { reported.push_back(volume); });
        manager.attach(&sink);
        EXPECT_TRUE(sink.hasHandler());
    }
    EXPECT_FALSE(sink.hasHandler());
    sink.serverChanges(0.4);
    EXPECT_TRUE(reported.empty());
}

TEST(SystemVolumeManager, AttachedForTheApplicationPostsEachChangeWithTheVolume) {
    FakeSink sink;
    NotificationCenter center;
    std::vector<int> posted;
    const NotificationToken observer =
        center.addObserver(std::string(systemVolumeDidChangedNotification),
                           [&posted](const Notification& notification) {
                               const int* volume = notification.object.valueAs<int>();
                               // The -1 marks a post that carried no int, so a wrong payload type
                               // shows up in the comparison.
                               posted.push_back(volume != nullptr ? *volume : -1);
                           });
    SystemVolumeManager manager;
    manager.attachPostingChanges(&sink, center);
    sink.serverChanges(0.42);
    // Losing the output is posted as a change too, with the volume 0 that the manager then reads.
    sink.serverChanges(std::nullopt);
    EXPECT_EQ(posted, (std::vector<int>{42, 0}));
}

}  // namespace
}  // namespace quorvel
