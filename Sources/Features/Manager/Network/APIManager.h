#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Features/Manager/Network/APIResult.h"
#include "Features/Manager/Network/APIURL.h"
#include "Features/Manager/Network/FirmwareAPIRecords.h"
#include "Ports/HttpClient.h"

namespace quorvel {

class SettingsStore;

// The client of the maker's update server: JSON POSTs to paths under the API base address,
// replies handed over as `APIResult`s on the main run loop.
//
// The base address is, first found: the environment variable QUORVEL_API_BASE_URL, the
// setting "_api_server_address_key", or https://api.zentrik.com; the API lives under "/zk/Ota"
// below it. Plain http is accepted for the loopback address only (see HttpClient).
class APIManager {
  public:
    static constexpr std::string_view defaultServerAddress = "https://api.zentrik.com";
    static constexpr std::string_view serverAddressSettingsKey = "_api_server_address_key";
    static constexpr std::string_view serverAddressEnvironmentVariable = "QUORVEL_API_BASE_URL";
    static constexpr std::string_view apiPath = "/zk/Ota";
    // The "language" values of the firmware editions.
    static constexpr std::string_view euEditionLanguage = "欧版";
    static constexpr std::string_view usEditionLanguage = "美版";
    static constexpr std::chrono::seconds requestTimeout{30};
    // Accepted HTTP statuses: 200 up to, not including, 300.
    static constexpr std::pair<int, int> validStatusCodes{200, 300};

    // The process-wide client, made on first use from the configured address and the installed
    // HTTP client.
    static APIManager& shared();
    // The update server's address (scheme, host, port; no trailing "/") from the environment,
    // the settings (when given) or the default.
    static std::string configuredServerAddress(const SettingsStore* settings);
    // The API base address: the server's address and apiPath.
    static std::string configuredAPIUrl(const SettingsStore* settings);

    // A client for `apiUrl`; `client` none means the installed HTTP client at request time.
    explicit APIManager(std::string apiUrl, HttpClient* client = nullptr);
    APIManager(const APIManager&) = delete;
    APIManager& operator=(const APIManager&) = delete;

    const std::string& apiUrl() const { return apiUrl_; }
    bool enableLog() const { return enableLog_.load(); }
    void setEnableLog(bool enabled) { enableLog_.store(enabled); }
    static bool isValidStatusCode(int status) {
        return status >= validStatusCodes.first && status < validStatusCodes.second;
    }
    NetworkReachability reachability() const;

    // The full address of a request path: the path resolved against the base address, which
    // first gets a trailing "/" when its path has none. None when either does not parse.
    std::optional<std::string> url(std::string_view path) const;
    // The way log lines name an address.
    static std::string logURL(const std::optional<std::string>& url) { return urlLogText(url); }

    // POSTs `parameters` as a JSON object to `path` and hands the reply, read as a T, to
    // `completion` on the main run loop. Gives the started request, which the caller may
    // cancel (its completion is then never called), or none when the address cannot be built
    // (nothing is sent, the completion is never called).
    template <APIModel T>
    std::optional<HttpTask> POST(std::string_view path, nlohmann::json parameters,
                                 bool enablePresetParams, HttpHeaders headers,
                                 bool enablePresetHeaders,
                                 std::function<void(APIResult<T>)> completion) const {
        ReplyHandler handler = [completion = std::move(completion)](HttpDataResponse response,
                                                                    bool logEnabled) {
            auto data = response.data;
            auto error = response.error;
            APIResult<T> result(std::move(response), std::move(data), std::move(error));
            if (logEnabled) {
                logResponse(*result.resp(), result);
            }
            if (completion) {
                completion(std::move(result));
            }
        };
        return postRequest(path, std::move(parameters), enablePresetParams, std::move(headers),
                           enablePresetHeaders, std::move(handler));
    }

    // The newest headset (getProOta) or dongle (getDongleOta) firmware of the Rondel 3 line.
    // `edition`: true for the EU edition, false for the US edition, none for no edition.
    std::optional<HttpTask> getProOta(
        std::optional<bool> edition,
        std::function<void(APIResult<FirmwareInfoAPIData>)> completion) const;
    std::optional<HttpTask> getDongleOta(
        std::optional<bool> edition,
        std::function<void(APIResult<FirmwareInfoAPIData>)> completion) const;
    // The parameters both send.
    static FirmwareAPIParams rondel3Params(std::optional<bool> edition);

    // Writes the log line of one reply.
    static void logResponse(const HttpDataResponse& response, const APIReply& result);
    // "250ms" below one second, "2.000s" from one second on.
    static std::string durationText(double seconds);

    // Merged into every request's parameters and headers when asked; given values win.
    const nlohmann::json& presetParams() const { return presetParams_; }
    const HttpHeaders& presetHeaders() const { return presetHeaders_; }

  private:
    using ReplyHandler = std::function<void(HttpDataResponse response, bool logEnabled)>;
    std::optional<HttpTask> postRequest(std::string_view path, nlohmann::json parameters,
                                        bool enablePresetParams, HttpHeaders headers,
                                        bool enablePresetHeaders, ReplyHandler handler) const;

    const std::string apiUrl_;
    HttpClient* const client_;
    std::atomic<bool> enableLog_{true};
    const nlohmann::json presetParams_ = nlohmann::json::object();
    const HttpHeaders presetHeaders_;
};

}  // namespace quorvel
