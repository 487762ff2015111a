/*
 * Supplies an attachTestHooks that ignores its targets and returns null.
 */
#include "TestHooks.h"

namespace quorvel {

std::unique_ptr<TestHooks> attachTestHooks(const TestHookTargets& /*targets*/) {
    return nullptr;
}

}  // namespace quorvel
