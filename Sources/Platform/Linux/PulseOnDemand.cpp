// The entry points of libpulse that the system volume uses, each handing its call to libpulse
// opened when the volume is first made (see OnDemandLibrary). The application does not link
// libpulse itself: with the codecs it brings it is a tenth of what the loader would otherwise map
// and relocate before the window can show.

#include <pulse/pulseaudio.h>
#include <pulse/thread-mainloop.h>

#include "Utils/OnDemandLibraries.h"

// Each entry gives a libpulse function's result type, name, parameters and arguments to pass on,
// then the value that stands in when the library cannot be used. Those values follow libpulse's
// own failure results, so callers need no separate path: a null operation makes setVolume return
// false, and a negative connect result leads to a retry. pa_cvolume_scale hands its argument back,
// but pa_cvolume_valid then answers 0, so that volume is still refused. PulseSystemVolume asks
// libpulse().unavailability() before its first call and makes no main loop if there is a reason. A
// further libpulse function needs its own entry here, or linking fails.
QUORVEL_ON_DEMAND_LIBRARY(libpulse, libpulseName)

#define QUORVEL_PULSE_ENTRY(...) QUORVEL_ON_DEMAND_ENTRY(libpulse, __VA_ARGS__)

QUORVEL_PULSE_ENTRY(pa_threaded_mainloop*, pa_threaded_mainloop_new, (), (), nullptr)
QUORVEL_PULSE_ENTRY(void, pa_threaded_mainloop_free, (pa_threaded_mainloop * loop), (loop), (void)0)
QUORVEL_PULSE_ENTRY(int, pa_threaded_mainloop_start, (pa_threaded_mainloop * loop), (loop), -1)
QUORVEL_PULSE_ENTRY(void, pa_threaded_mainloop_stop, (pa_threaded_mainloop * loop), (loop), (void)0)
QUORVEL_PULSE_ENTRY(void, pa_threaded_mainloop_lock, (pa_threaded_mainloop * loop), (loop), (void)0)
QUORVEL_PULSE_ENTRY(void, pa_threaded_mainloop_unlock, (pa_threaded_mainloop * loop), (loop),
                    (void)0)
QUORVEL_PULSE_ENTRY(pa_mainloop_api*, pa_threaded_mainloop_get_api, (pa_threaded_mainloop * loop),
                    (loop), nullptr)
QUORVEL_PULSE_ENTRY(void, pa_mainloop_api_once,
                    (pa_mainloop_api * api, void (*callback)(pa_mainloop_api*, void*),
                     void* userdata),
                    (api, callback, userdata), (void)0)
QUORVEL_PULSE_ENTRY(pa_context*, pa_context_new, (pa_mainloop_api * api, const char* name),
                    (api, name), nullptr)
QUORVEL_PULSE_ENTRY(int, pa_context_connect,
                    (pa_context * context, const char* server, pa_context_flags_t flags,
                     const pa_spawn_api* spawn),
                    (context, server, flags, spawn), -PA_ERR_NOTSUPPORTED)
QUORVEL_PULSE_ENTRY(void, pa_context_disconnect, (pa_context * context), (context), (void)0)
QUORVEL_PULSE_ENTRY(void, pa_context_unref, (pa_context * context), (context), (void)0)
QUORVEL_PULSE_ENTRY(int, pa_context_errno, (const pa_context* context), (context),
                    PA_ERR_NOTSUPPORTED)
QUORVEL_PULSE_ENTRY(pa_context_state_t, pa_context_get_state, (const pa_context* context),
                    (context), PA_CONTEXT_FAILED)
QUORVEL_PULSE_ENTRY(void, pa_context_set_state_callback,
                    (pa_context * context, pa_context_notify_cb_t callback, void* userdata),
                    (context, callback, userdata), (void)0)
QUORVEL_PULSE_ENTRY(void, pa_context_set_subscribe_callback,
                    (pa_context * context, pa_context_subscribe_cb_t callback, void* userdata),
                    (context, callback, userdata), (void)0)
QUORVEL_PULSE_ENTRY(pa_operation*, pa_context_subscribe,
                    (pa_context * context, pa_subscription_mask_t mask,
                     pa_context_success_cb_t callback, void* userdata),
                    (context, mask, callback, userdata), nullptr)
QUORVEL_PULSE_ENTRY(pa_operation*, pa_context_get_server_info,
                    (pa_context * context, pa_server_info_cb_t callback, void* userdata),
                    (context, callback, userdata), nullptr)
QUORVEL_PULSE_ENTRY(pa_operation*, pa_context_get_sink_info_by_name,
                    (pa_context * context, const char* name, pa_sink_info_cb_t callback,
                     void* userdata),
                    (context, name, callback, userdata), nullptr)
QUORVEL_PULSE_ENTRY(pa_operation*, pa_context_set_sink_volume_by_name,
                    (pa_context * context, const char* name, const pa_cvolume* volume,
                     pa_context_success_cb_t callback, void* userdata),
                    (context, name, volume, callback, userdata), nullptr)
QUORVEL_PULSE_ENTRY(void, pa_operation_unref, (pa_operation * operation), (operation), (void)0)
QUORVEL_PULSE_ENTRY(pa_volume_t, pa_cvolume_max, (const pa_cvolume* volume), (volume),
                    PA_VOLUME_MUTED)
QUORVEL_PULSE_ENTRY(pa_cvolume*, pa_cvolume_scale, (pa_cvolume * volume, pa_volume_t maximum),
                    (volume, maximum), volume)
QUORVEL_PULSE_ENTRY(int, pa_cvolume_valid, (const pa_cvolume* volume), (volume), 0)
QUORVEL_PULSE_ENTRY(const char*, pa_strerror, (int error), (error), "libpulse is not available")
