/*
 * Exercises the notification centre from registration to removal: observers are added under a
 * name, optionally for one object, and a post runs the matching callbacks before it returns. The
 * token handed back by each registration owns it, so the tests keep tokens in variables for as
 * long as they want calls. Later tests change the observers from inside a callback, and from
 * several threads at once.
 */
#include "Features/Common/Core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Firmware/FirmwareUpdateContext.h"

namespace quorvel {
namespace {

TEST(NotificationCenterTest, PostsReachTheObserversOfTheirNameInOrder) {
    NotificationCenter center;
    std::vector<std::string> calls;
    auto first = center.addObserver("a", [&](const Notification& n) {
        calls.push_back("first:" + n.name + ":" + *n.object.valueAs<std::string>() + ":" +
                        std::any_cast<std::string>(n.userInfo.at("key")));
    });
    auto second = center.addObserver("a", [&](const Notification&) { calls.push_back("second"); });
    auto other = center.addObserver("b", [&](const Notification&) { calls.push_back("other"); });

    // The expected calls follow the order of registration, and the observer of "b" hears nothing.
    // The string object and the user info both arrive with the types they were posted with.
    center.post("a", NotificationObject::value(std::string("obj")), {{"key", std::string("v")}});
    EXPECT_EQ(calls, (std::vector<std::string>{"first:a:obj:v", "second"}));
    EXPECT_EQ(center.observerCount("a"), 2u);
}

TEST(NotificationCenterTest, ObserversForOneObjectSeeOnlyThatObject) {
    NotificationCenter center;
    int ofA = 0;
    int ofAny = 0;
    // Both integers are 0, so only their addresses can tell the two objects apart.
    int a = 0;
    int b = 0;
    auto onlyA = center.addObserver("n", &a, [&](const Notification& n) {
        EXPECT_EQ(n.object.pointer<int>(), &a);
        ++ofA;
    });
    auto any = center.addObserver("n", [&](const Notification&) { ++ofAny; });
    center.post("n", &a);
    center.post("n", &b);
    // A post without an object reaches only the observer registered for any object: of the three
    // posts, one counts for ofA and three for ofAny.
    center.post("n");
    EXPECT_EQ(ofA, 1);
    EXPECT_EQ(ofAny, 3);
}

TEST(NotificationCenterTest, TokensRemoveTheirObserver) {
    NotificationCenter center;
    int calls = 0;
    std::optional<NotificationToken> kept;
    {
        // The local token is destroyed at the end of this block. Having been moved from, it must
        // no longer remove the observer, which now belongs to the token in kept.
        auto token = center.addObserver("n", [&](const Notification&) { ++calls; });
        kept.emplace(std::move(token));  // moving keeps the observer
    }
    center.post("n");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept->isActive());
    kept->reset();
    EXPECT_FALSE(kept->isActive());
    center.post("n");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount("n"), 0u);

    // A token may outlive its centre.
    NotificationToken orphan;
    {
        NotificationCenter shortLived;
        orphan = shortLived.addObserver("n", [](const Notification&) {});
    }
    EXPECT_FALSE(orphan.isActive());
    // The centre is already destroyed here, so the reset must do nothing rather than reach into
    // it.
    orphan.reset();
}

TEST(NotificationCenterTest, CallbacksMayAddAndRemoveObservers) {
    NotificationCenter center;
    std::vector<std::string> calls;
    // Both tokens are declared before the first callback because it captures them by reference,
    // and after the centre so that they are destroyed before it.
    NotificationToken second;
    NotificationToken added;
    auto first = center.addObserver("n", [&](const Notification&) {
        calls.push_back("first");
        second.reset();  // removed during this very delivery: not called any more
        if (!added.isActive()) {
            // An observer added during a delivery is not called by that delivery, only from the
            // next post on. That is why the first post yields just "first" and the second yields
            // "first" and "added". The check on isActive keeps the second post from registering it
            // again.
            added = center.addObserver("n", [&](const Notification&) { calls.push_back("added"); });
        }
    });
    second = center.addObserver("n", [&](const Notification&) { calls.push_back("second"); });
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));

    // An observer may remove itself.
    NotificationToken self;
    int selfCalls = 0;
    self = center.addObserver("self", [&](const Notification&) {
        ++selfCalls;
        // This gives up the registration of the callback that is still running, so the delivery
        // must cope with its observer vanishing under it.
        self.reset();
    });
    center.post("self");
    center.post("self");
    EXPECT_EQ(selfCalls, 1);
}

class TestContext final : public FirmwareUpdateContext {
  public:
    bool upgrading = false;
    bool isUpgrading() const override { return upgrading; }
};

TEST(NotificationCenterTest, FirmwareContextsTravelAsTheirBase) {
    NotificationCenter center;
    std::vector<bool> seen;
    auto observer = center.addObserver(
        std::string(FirmwareUpgradeNotification::hcvWillBegin), [&](const Notification& n) {
            const auto* context = n.object.pointer<FirmwareUpdateContext>();
            // A failed assertion returns from this lambda only. The test would go on, and then
            // fail on the empty list of seen values.
            ASSERT_NE(context, nullptr);
            seen.push_back(context->isUpgrading());
        });
    TestContext context;
    context.upgrading = true;
    // The object is posted as a pointer to the base, the type the observer asks for. The virtual
    // call still reaches TestContext and gives true, where a plain base object gives false.
    center.post(std::string(FirmwareUpgradeNotification::hcvWillBegin),
                static_cast<FirmwareUpdateContext*>(&context));
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_FALSE(FirmwareUpdateContext().isUpgrading());
    // A const observer view works as well.
    EXPECT_EQ(NotificationObject(static_cast<FirmwareUpdateContext*>(&context))
                  .pointer<const FirmwareUpdateContext>(),
              &context);
}

TEST(NotificationCenterTest, ThreadsPostAddAndRemoveConcurrently) {
    NotificationCenter center;
    std::atomic<int> delivered{0};
    // Callbacks run on whichever thread posts, so the counter is atomic.
    auto steady = center.addObserver("n", [&](const Notification&) { delivered.fetch_add(1); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // This token ends with each iteration, so observers come and go while other
                // threads are delivering. Only the steady observer is left at the end, and it has
                // heard all 4 * 500 = 2000 posts.
                auto transient = center.addObserver("n", [](const Notification&) {});
                center.post("n");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(delivered.load(), 2000);
    EXPECT_EQ(center.observerCount("n"), 1u);
}

}  // namespace
}  // namespace quorvel
