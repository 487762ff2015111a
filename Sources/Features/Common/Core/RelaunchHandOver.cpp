/*
 * Builds the three steps of a restart: `before` stores, writes and releases, `started` silences
 * this instance's store, and `failed` takes the claim back.
 */
#include "Features/Common/Core/RelaunchHandOver.h"

#include "Utils/Log.h"

namespace quorvel {

RelaunchHandOver settingsKeepingHandOver(SettingsStore& settings,
                                         std::function<void()> storePending,
                                         std::function<void()> release,
                                         std::function<void()> claim) {
    // The steps capture `settings` by reference, so the store must outlive the returned hand-over
    // and its copies.
    RelaunchHandOver handOver;
    handOver.before = [&settings, storePending = std::move(storePending),
                       release = std::move(release)] {
        // Pending edits go into the store before synchronize(), or this write would miss them.
        if (storePending) {
            storePending();
        }
        if (!settings.synchronize()) {
            const std::optional<SettingsWriteProblem> problem = settings.lastWriteProblem();
            const std::string reason = problem ? problem->detail : std::string("no reason given");
            if (!settings.unsavedChangesLetGo()) {
                logError("❌Not restarting: the settings cannot be saved (" + reason +
                         "), and the new instance would start without them❌");
                return false;
            }
            logWarning("Restarting without the settings that cannot be saved (" + reason +
                       "), as the user agreed: the new instance starts from those last saved");
        }
        // The claim goes last: a refusal returns above with it still held, which matters because
        // around() does not call `failed` after a refusal.
        if (release) {
            release();
        }
        return true;
    };
    handOver.started = [&settings] { settings.stopWriting(); };
    handOver.failed = std::move(claim);
    return handOver;
}

}  // namespace quorvel
