/*
 * Sends JSON POSTs to the update server and turns whatever comes back, including failures before
 * sending, into one call of a handler. The firmware queries go through the POST template to
 * postRequest, which resolves the address, merges presets, encodes the body and wraps the handler
 * with the cancellation and status checks. A request that cannot be sent has its failure posted to
 * the main run loop, where it reaches the same wrapped handler. The base address is settled at
 * construction, whereas an HTTP client not given there is looked up for each request.
 */
#include "Features/Manager/Network/APIManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Ports/NetworkReachabilityWatcher.h"
#include "Ports/RunLoop.h"
#include "Ports/SettingsStore.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr std::string_view kLogTag = "API";

std::string trimTrailingSlashes(std::string text) {
    while (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

// The body is reported by its size only, so a failure log does not carry its content.
std::string debugDescription(const HttpDataResponse& response) {
    std::string text = "[Request]: " + response.request.method + " " + response.request.url;
    if (response.response) {
        text += "\n[Response]: " + std::to_string(response.response->statusCode);
    } else {
        text += "\n[Response]: None";
    }
    if (response.data) {
        text += "\n[Data]: " + std::to_string(response.data->size()) + " bytes";
    } else {
        text += "\n[Data]: None";
    }
    if (response.error) {
        text += "\n[Error]: " + response.error->description;
    }
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.3f", response.duration.count());
    text += "\n[Network Duration]: " + std::string(duration) + "s";
    return text;
}

// A std::logic_error becomes null, which configuredServerAddress takes as having no settings, so
// shared() can still start from the environment or the default.
const SettingsStore* installedSettings() {
    try {
        return &standardUserDefaults();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

// Sets only the request and the error, so the reply built from it has no body and takes its text
// from the error.
HttpDataResponse failedResponse(HttpRequest request, HttpError error) {
    HttpDataResponse response;
    response.request = std::move(request);
    response.error = std::move(error);
    return response;
}

}  // namespace

// The static is built once, even when first calls race. The address is fixed from then on: later
// changes to the variable or the setting do not reach this instance.
APIManager& APIManager::shared() {
    static APIManager manager(configuredAPIUrl(installedSettings()));
    return manager;
}

std::string APIManager::configuredAPIUrl(const SettingsStore* settings) {
    return configuredServerAddress(settings) + std::string(apiPath);
}

std::string APIManager::configuredServerAddress(const SettingsStore* settings) {
    std::string server(defaultServerAddress);
    // The copy into a std::string supplies the terminating null that getenv needs and a
    // string_view does not promise. An empty variable counts as unset; a filled one hides the
    // setting.
    if (const char* environment =
            std::getenv(std::string(serverAddressEnvironmentVariable).c_str());
        environment != nullptr && *environment != '\0') {
        server = environment;
    } else if (settings != nullptr) {
        // The type test has to come before get, which throws on a value that is not a string. A
        // setting of another type, or an empty one, leaves the default in place.
        if (const auto stored = settings->value(serverAddressSettingsKey);
            stored && stored->is_string() && !stored->get<std::string>().empty()) {
            server = stored->get<std::string>();
        }
    }
    return trimTrailingSlashes(std::move(server));
}

// The client is held as a plain pointer and not owned, so one passed in must outlive the manager's
// use of it.
APIManager::APIManager(std::string apiUrl, HttpClient* client)
    : apiUrl_(std::move(apiUrl)), client_(client) {
    // The general network is watched from the start; nothing acts on its changes yet.
    if (NetworkReachabilityWatcher* network = networkReachabilityWatcher()) {
        network->start([](NetworkReachability) {});
    }
}

// A watcher that does not know yet is passed over in favour of the HTTP client's own answer.
NetworkReachability APIManager::reachability() const {
    if (NetworkReachabilityWatcher* network = networkReachabilityWatcher();
        network != nullptr && network->status() != NetworkReachability::unknown) {
        return network->status();
    }
    HttpClient* client = client_ != nullptr ? client_ : (hasHttpClient() ? &httpClient() : nullptr);
    return client != nullptr ? client->reachability() : NetworkReachability::unknown;
}

std::optional<std::string> APIManager::url(std::string_view path) const {
    auto base = ParsedURL::parse(apiUrl_);
    if (!base) {
        return std::nullopt;
    }
    // Relative resolution replaces everything after the last slash. With the base path "/zk/Ota",
    // "getProOta" would give "/zk/getProOta"; the added slash makes it "/zk/Ota/getProOta".
    if (!base->path.empty() && !base->path.ends_with('/')) {
        base->path += '/';
    }
    const auto resolved = resolveRelativeURL(*base, path);
    if (!resolved) {
        return std::nullopt;
    }
    return resolved->text();
}

std::optional<HttpTask> APIManager::postRequest(std::string_view path, nlohmann::json parameters,
                                                bool enablePresetParams, HttpHeaders headers,
                                                bool enablePresetHeaders,
                                                ReplyHandler handler) const {
    const auto address = url(path);
    if (!address) {
        return std::nullopt;
    }
    // Keys can only be added to an object, so null, a list or a plain value is dropped and an
    // empty object sent instead.
    if (!parameters.is_object()) {
        parameters = nlohmann::json::object();
    }
    if (enablePresetParams) {
        for (const auto& [key, value] : presetParams_.items()) {
            // The test is for the key, not its value: a parameter the caller set to null also
            // keeps the preset out.
            if (!parameters.contains(key)) {
                parameters[key] = value;
            }
        }
    }
    if (enablePresetHeaders) {
        for (const auto& preset : presetHeaders_) {
            const bool given = std::any_of(headers.begin(), headers.end(), [&](const auto& header) {
                return header.first == preset.first;
            });
            if (!given) {
                headers.push_back(preset);
            }
        }
    }
    // This runs after the presets are merged, so a Content-Type from either source is kept and the
    // default fills in only when both lack one.
    const bool hasContentType = std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return header.first == "Content-Type";
    });
    if (!hasContentType) {
        headers.emplace_back("Content-Type", "application/json");
    }

    HttpRequest request;
    request.method = "POST";
    request.url = *address;
    request.headers = std::move(headers);
    request.timeout = requestTimeout;

    // The replace handler swaps invalid UTF-8 for a substitute character, so writing the log line
    // cannot throw on it. The body below is encoded strictly. This line does not depend on
    // enableLog.
    logMessage("POST: " + std::string(path) + "  params:" +
                   parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
               LogFlag::debug, kLogTag);

    // Read once here, so setEnableLog affects later requests but not replies already awaited. The
    // callback captures no pointer to the manager and so does not need it alive when the reply
    // arrives.
    const bool logEnabled = enableLog();
    // The reply is handled only for a request that was not cancelled, whatever the client did.
    auto onReply = [handler = std::move(handler), logEnabled](HttpDataResponse response) {
        if (response.error && response.error->kind == HttpErrorKind::cancelled) {
            return;
        }
        // Checked only without a client error, so a timeout keeps its own kind. A 404 becomes
        // responseValidationFailed with status 404, and the body stays in the response so that the
        // server's message can still be read.
        if (!response.error && response.response &&
            !isValidStatusCode(response.response->statusCode)) {
            const int status = response.response->statusCode;
            response.error = HttpError{
                HttpErrorKind::responseValidationFailed,
                "Response status code was unacceptable: " + std::to_string(status) + ".", status};
        }
        handler(std::move(response), logEnabled);
    };

    // Choosing the client per request lets one installed after the manager was made be used.
    HttpClient* client = client_ != nullptr ? client_ : (hasHttpClient() ? &httpClient() : nullptr);
    std::optional<HttpError> earlyFailure;
    try {
        // Strict encoding throws on text that is not valid UTF-8; the catch turns that into a
        // failure reply instead of letting it escape to the caller.
        request.body = parameters.dump();
    } catch (const nlohmann::json::exception& exception) {
        earlyFailure = HttpError{HttpErrorKind::encodingFailed, exception.what(), std::nullopt};
    }
    if (!earlyFailure && client == nullptr) {
        earlyFailure = HttpError{HttpErrorKind::clientUnavailable, "No HTTP client is installed.",
                                 std::nullopt};
    }
    if (!earlyFailure) {
        // The request and the callback are moved away here; the failure path below can use them
        // only because this branch returns.
        return client->send(std::move(request), std::move(onReply));
    }

    // A request that cannot be sent still ends with one reply, as any other failure does.
    if (!hasMainRunLoop()) {
        // Without a run loop there is nowhere to deliver the reply: the handler is not called, and
        // the caller gets none, just as for an address that does not parse.
        logMessage("POST " + std::string(path) + " not sent: " + earlyFailure->description,
                   LogFlag::error, kLogTag);
        return std::nullopt;
    }
    // The posted closure and the returned task share this state, so a cancel made before the
    // closure runs suppresses the reply. The closure is mutable because it moves its stored
    // response out, which makes it good for one run.
    auto state = std::make_shared<HttpTaskState>();
    mainRunLoop().post(
        [state, onReply = std::move(onReply),
         response = failedResponse(std::move(request), std::move(*earlyFailure))]() mutable {
            state->markFinished();
            if (!state->isCancelled()) {
                onReply(std::move(response));
            }
        });
    return HttpTask(std::move(state));
}

FirmwareAPIParams APIManager::rondel3Params(std::optional<bool> edition) {
    FirmwareAPIParams params;
    // This tests whether an edition was given, not which one, so false still sets a language and
    // only none leaves it out.
    if (edition) {
        params.language = std::string(*edition ? euEditionLanguage : usEditionLanguage);
    }
    params.type = 1;
    params.proDuctType = 1;
    params.model = 4;
    params.platformType = 0;
    params.platformModel = 0;
    params.solutionProvider = 0;
    params.producer = 0;
    return params;
}

// Differs from getDongleOta in the path alone; both send the same parameters and let the presets
// fill gaps.
std::optional<HttpTask> APIManager::getProOta(
    std::optional<bool> edition,
    std::function<void(APIResult<FirmwareInfoAPIData>)> completion) const {
    return POST<FirmwareInfoAPIData>("getProOta", rondel3Params(edition).parameters(), true, {},
                                     true, std::move(completion));
}

std::optional<HttpTask> APIManager::getDongleOta(
    std::optional<bool> edition,
    std::function<void(APIResult<FirmwareInfoAPIData>)> completion) const {
    return POST<FirmwareInfoAPIData>("getDongleOta", rondel3Params(edition).parameters(), true, {},
                                     true, std::move(completion));
}

void APIManager::logResponse(const HttpDataResponse& response, const APIReply& result) {
    // The address reported by the response is preferred; the requested one serves when there is no
    // response or its address is empty.
    const std::string address = urlLogText(
        response.response && !response.response->url.empty()
            ? std::optional<std::string>(response.response->url)
            : (response.request.url.empty() ? std::nullopt
                                            : std::optional<std::string>(response.request.url)));
    // The reply's own verdict decides, not the HTTP status: a 200 whose body says "code": 500 is
    // logged as a failure.
    if (result.suc()) {
        logMessage(address + " Completed. Duration: " + durationText(response.duration.count()),
                   LogFlag::info, kLogTag);
    } else {
        logMessage(address + " Failed! Info:\n" + debugDescription(response) + "\n", LogFlag::error,
                   kLogTag);
    }
}

std::string APIManager::durationText(double seconds) {
    if (seconds >= 1.0) {
        char text[48];
        std::snprintf(text, sizeof text, "%.3fs", seconds);
        return text;
    }
    // The cast cuts off fractions, so 0.9996 seconds reads "999ms". Negative durations count as
    // zero.
    const auto milliseconds = static_cast<long long>(std::max(0.0, seconds) * 1000.0);
    return std::to_string(milliseconds) + "ms";
}

}  // namespace quorvel
