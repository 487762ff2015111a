#include "Platform/Linux/PulseSystemVolume.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "Platform/Linux/SocketAppearanceWatch.h"
#include "Ports/RunLoop.h"
#include "Utils/Log.h"
#include "Utils/OnDemandLibraries.h"
#include "Utils/RateLimiters.h"

namespace quorvel {
namespace {

constexpr double kResolution = 10'000.0;

}  // namespace

// Everything libpulse's thread and the main thread share. libpulse's callbacks run on its own
// thread with the main loop locked; the cached values are guarded by `mutex`.
struct PulseSystemVolume::Connection : std::enable_shared_from_this<Connection> {
    Connection(RunLoop& loop, std::optional<std::string> address, RunLoop::Duration firstRetry,
               RunLoop::Duration longestRetry)
        : runLoop(loop),
          server(std::move(address)),
          retry(loop, firstRetry, longestRetry, [this] { reconnect(); }) {}

    RunLoop& runLoop;
    const std::optional<std::string> server;
    RetryBackoff retry;  // main thread only
    pa_threaded_mainloop* mainloop = nullptr;
    // The members below are used under the main loop's lock (or with its thread stopped).
    pa_context* context = nullptr;
    bool warnedNoServer = false;
    std::unique_ptr<SocketAppearanceWatch> serverWatch;
    pa_io_event* serverWatchEvent = nullptr;

    mutable std::mutex mutex;
    std::condition_variable settledChanged;
    bool settled = false;
    bool ready = false;
    std::optional<double> volume;
    std::string sinkName;
    pa_cvolume sinkVolume{};
    ChangeHandler handler;  // main thread only

    // --- libpulse thread ---

    static void onStateChanged(pa_context* context, void* userdata) {
        auto* self = static_cast<Connection*>(userdata);
        switch (pa_context_get_state(context)) {
            case PA_CONTEXT_READY: {
                {
                    const std::lock_guard lock{self->mutex};
                    self->ready = true;
                }
                // A server that goes away later is looked for often again at first.
                self->runLoop.post([weak = self->weak_from_this()] {
                    if (const auto again = weak.lock()) {
                        again->retry.reset();
                    }
                });
                pa_context_set_subscribe_callback(context, &Connection::onServerEvent, self);
                const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK |
                                                                      PA_SUBSCRIPTION_MASK_SERVER);
                release(pa_context_subscribe(context, mask, nullptr, nullptr));
                self->requestDefaultSink();
                break;
            }
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED:
                // The retry is on its way before anyone hears of the loss.
                self->scheduleRetry();
                self->lose();
                break;
            default:
                break;
        }
    }

    static void onServerEvent(pa_context*, pa_subscription_event_type_t type, uint32_t,
                              void* userdata) {
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SERVER) {
            // The default sink may have changed as well as its volume.
            static_cast<Connection*>(userdata)->requestDefaultSink();
        }
    }

    static void onServerInfo(pa_context* context, const pa_server_info* info, void* userdata) {
        auto* self = static_cast<Connection*>(userdata);
        if (info == nullptr || info->default_sink_name == nullptr) {
            self->update(std::nullopt, {}, {});
            return;
        }
        release(pa_context_get_sink_info_by_name(context, info->default_sink_name,
                                                 &Connection::onSinkInfo, self));
    }

    static void onSinkInfo(pa_context*, const pa_sink_info* info, int endOfList, void* userdata) {
        auto* self = static_cast<Connection*>(userdata);
        if (endOfList < 0) {
            self->update(std::nullopt, {}, {});
            return;
        }
        if (endOfList > 0 || info == nullptr) {
            return;
        }
        // The server keeps volumes in steps of 1/65536 of the nominal volume, so a whole
        // percentage set anywhere (40 %) is stored a hair below itself and would read as 39.
        // Read at a resolution of 1/10000 it comes back as set.
        const double steps = static_cast<double>(pa_cvolume_max(&info->volume)) * kResolution /
                             static_cast<double>(PA_VOLUME_NORM);
        const double fraction = std::round(steps) / kResolution;
        self->update(fraction, info->name != nullptr ? info->name : "", info->volume);
    }

    static void release(pa_operation* operation) {
        if (operation != nullptr) {
            pa_operation_unref(operation);
        }
    }

    void requestDefaultSink() {
        release(pa_context_get_server_info(context, &Connection::onServerInfo, this));
    }

    void update(std::optional<double> newVolume, std::string name, const pa_cvolume& channels) {
        bool changed = false;
        {
            const std::lock_guard lock{mutex};
            changed = newVolume != volume;
            volume = newVolume;
            sinkName = std::move(name);
            sinkVolume = channels;
            settled = true;
        }
        settledChanged.notify_all();
        if (changed) {
            reportChange();
        }
    }

    void lose() {
        bool changed = false;
        {
            const std::lock_guard lock{mutex};
            changed = volume.has_value();
            ready = false;
            volume.reset();
            sinkName.clear();
            settled = true;
        }
        settledChanged.notify_all();
        if (changed) {
            reportChange();
        }
    }

    void reportChange() {
        runLoop.post([weak = weak_from_this()] {
            if (const auto self = weak.lock(); self && self->handler) {
                self->handler();
            }
        });
    }

    // A context that failed or ended cannot connect again: a new one is made on the main thread
    // after a pause, for as long as no server answers.
    void scheduleRetry() {
        runLoop.post([weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->retry.schedule();
            }
        });
    }

    // The server's socket (or its folder) appeared: a connection that waits for its next try is
    // tried at once.
    static void onServerWatch(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t,
                              void* userdata) {
        auto* self = static_cast<Connection*>(userdata);
        if (!self->serverWatch->takeEvents()) {
            return;
        }
        self->runLoop.post([weak = self->weak_from_this()] {
            if (const auto again = weak.lock(); again && again->retry.isScheduled()) {
                again->retry.reset();
                again->reconnect();
            }
        });
    }

    // Makes a context and starts connecting it; when it cannot, the volume is lost and a retry
    // follows. With the main loop locked.
    void connect() {
        context = pa_context_new(pa_threaded_mainloop_get_api(mainloop), "Quorvel");
        if (context == nullptr) {
            logError("Cannot create the sound server connection", "Volume");
            scheduleRetry();
            lose();
            return;
        }
        pa_context_set_state_callback(context, &Connection::onStateChanged, this);
        // Never start a sound server just to read a volume.
        if (pa_context_connect(context, server ? server->c_str() : nullptr, PA_CONTEXT_NOAUTOSPAWN,
                               nullptr) < 0) {
            // Once, not at every retry.
            if (!warnedNoServer) {
                logWarning(
                    std::string{"No sound server: "} + pa_strerror(pa_context_errno(context)),
                    "Volume");
                warnedNoServer = true;
            }
            scheduleRetry();
            lose();
            return;
        }
    }

    // --- main thread ---

    void reconnect() {
        pa_threaded_mainloop_lock(mainloop);
        dropContext();
        connect();
        pa_threaded_mainloop_unlock(mainloop);
    }

    // With the main loop locked or stopped.
    void dropContext() {
        if (context == nullptr) {
            return;
        }
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }
};

PulseSystemVolume::PulseSystemVolume(RunLoop& runLoop, std::optional<std::string> server,
                                     RunLoop::Duration firstRetry, RunLoop::Duration longestRetry)
    : connection_(
          std::make_shared<Connection>(runLoop, std::move(server), firstRetry, longestRetry)) {
    Connection& connection = *connection_;
    if (const std::optional<std::string> why = libpulse().unavailability()) {
        logError("The system volume is not available: " + *why, "Volume");
        connection.lose();
        return;
    }
    connection.mainloop = pa_threaded_mainloop_new();
    if (connection.mainloop == nullptr) {
        logError("Cannot create the sound server connection's thread", "Volume");
        connection.lose();
        return;
    }
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(connection.mainloop);
    if (const auto socket = soundServerSocketPath(connection.server)) {
        connection.serverWatch = std::make_unique<SocketAppearanceWatch>(*socket);
        if (connection.serverWatch->fd() >= 0) {
            connection.serverWatchEvent =
                api->io_new(api, connection.serverWatch->fd(), PA_IO_EVENT_INPUT,
                            &Connection::onServerWatch, &connection);
        }
    }
    // The first connection is made on the connection's own thread: connecting reads the client
    // configuration and opens the server's socket, which the first window need not wait for.
    pa_mainloop_api_once(
        api,
        [](pa_mainloop_api*, void* userdata) { static_cast<Connection*>(userdata)->connect(); },
        &connection);
    if (pa_threaded_mainloop_start(connection.mainloop) < 0) {
        logError("Cannot start the sound server connection's thread", "Volume");
        connection.lose();
    }
}

PulseSystemVolume::~PulseSystemVolume() {
    Connection& connection = *connection_;
    connection.retry.reset();
    if (connection.mainloop != nullptr) {
        // Stopping the thread first means no callback runs while the context goes.
        pa_threaded_mainloop_stop(connection.mainloop);
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(connection.mainloop);
        if (connection.serverWatchEvent != nullptr) {
            api->io_free(connection.serverWatchEvent);
        }
    }
    connection.dropContext();
    if (connection.mainloop != nullptr) {
        pa_threaded_mainloop_free(connection.mainloop);
    }
    connection.handler = nullptr;
}

std::optional<double> PulseSystemVolume::volume() const {
    const std::lock_guard lock{connection_->mutex};
    return connection_->volume;
}

bool PulseSystemVolume::setVolume(double fraction) {
    Connection& connection = *connection_;
    if (connection.mainloop == nullptr || !std::isfinite(fraction)) {
        return false;
    }
    pa_cvolume channels{};
    std::string sink;
    {
        const std::lock_guard lock{connection.mutex};
        if (!connection.ready || connection.sinkName.empty()) {
            return false;
        }
        channels = connection.sinkVolume;
        sink = connection.sinkName;
    }
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    const auto target =
        static_cast<pa_volume_t>(std::lround(clamped * static_cast<double>(PA_VOLUME_NORM)));
    // Scaling keeps the balance between the channels.
    if (pa_cvolume_scale(&channels, target) == nullptr || !pa_cvolume_valid(&channels)) {
        return false;
    }
    pa_threaded_mainloop_lock(connection.mainloop);
    pa_operation* operation = connection.context == nullptr ? nullptr
                                                            : pa_context_set_sink_volume_by_name(
                                                                  connection.context, sink.c_str(),
                                                                  &channels, nullptr, nullptr);
    const bool sent = operation != nullptr;
    Connection::release(operation);
    pa_threaded_mainloop_unlock(connection.mainloop);
    return sent;
}

void PulseSystemVolume::setChangeHandler(ChangeHandler handler) {
    connection_->handler = std::move(handler);
}

bool PulseSystemVolume::waitUntilSettled(std::chrono::milliseconds timeout) {
    std::unique_lock lock{connection_->mutex};
    connection_->settledChanged.wait_for(lock, timeout, [this] { return connection_->settled; });
    return connection_->volume.has_value();
}

}  // namespace quorvel
