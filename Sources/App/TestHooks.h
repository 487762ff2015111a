#pragma once

#include <memory>

namespace quorvel {

class MainWindow;
class ProfileManagersManager;

// What of the running application the tests' hooks reach. What main installs in the ports the
// hooks find there.
struct TestHookTargets {
    MainWindow& window;
    ProfileManagersManager& profiles;
};

// The hooks through which the tests drive and watch the application itself: they are built into
// the application that the tests start only. The product links hooks that do nothing, so that it
// reads no input and no environment meant for tests.
class TestHooks {
  public:
    TestHooks() = default;
    TestHooks(const TestHooks&) = delete;
    TestHooks& operator=(const TestHooks&) = delete;
    virtual ~TestHooks() = default;
};

// Called once the window exists, before the event loop runs; the hooks live until it has ended.
std::unique_ptr<TestHooks> attachTestHooks(const TestHookTargets& targets);

}  // namespace quorvel
