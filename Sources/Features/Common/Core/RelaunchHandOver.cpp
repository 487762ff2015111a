#include "Features/Common/Core/RelaunchHandOver.h"

#include "Utils/Log.h"

namespace quorvel {

RelaunchHandOver settingsKeepingHandOver(SettingsStore& settings,
                                         std::function<void()> storePending,
                                         std::function<void()> release,
                                         std::function<void()> claim) {
    RelaunchHandOver handOver;
    handOver.before = [&settings, storePending = std::move(storePending),
                       release = std::move(release)] {
        if (storePending) {
            storePending();
        }
        if (!settings.synchronize()) {
            const std::optional<SettingsWriteProblem> problem = settings.lastWriteProblem();
            logError("❌Not restarting: the settings cannot be saved (" +
                     (problem ? problem->detail : std::string("no reason given")) +
                     "), and the new instance would start without them❌");
            return false;
        }
        if (release) {
            release();
        }
        return true;
    };
    handOver.failed = std::move(claim);
    return handOver;
}

}  // namespace quorvel
