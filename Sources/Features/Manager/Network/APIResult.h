#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Features/Manager/Network/APIServerError.h"
#include "Ports/HttpClient.h"

namespace quorvel {

// A record the server client can fill from a JSON object.
template <typename T>
concept APIModel = requires(const nlohmann::json& object) {
    { T::fromJSON(object) } -> std::same_as<std::optional<T>>;
};

// The short text shown for a failure of the HTTP client, by kind; the detailed description
// for the kinds that have no short text of their own.
std::string apiClientErrorShortText(const HttpError& error);

// One reply of the update server, whatever its payload. Every derived value is worked out once
// when the record is made, so a record never changes and may be read from any thread.
class APIReply {
  public:
    APIReply(std::optional<HttpDataResponse> resp, std::optional<std::string> data,
             std::optional<HttpError> error);

    const std::optional<HttpDataResponse>& resp() const { return resp_; }
    const std::optional<HttpError>& error() const { return error_; }
    // The body when it is a JSON object, respectively a JSON array.
    const std::optional<nlohmann::json>& json() const { return json_; }
    const std::optional<nlohmann::json>& array() const { return array_; }
    // The reply's body as text; none without a reply, without a body or when it is not UTF-8.
    const std::optional<std::string>& plainText() const { return plainText_; }
    // "info" when it is a text, else "msg" or "message" as text, else the body as text.
    const std::optional<std::string>& info() const { return info_; }
    const std::vector<APIServerError>& serverErrors() const { return serverErrors_; }
    const std::optional<APIServerError>& serverError() const { return serverError_; }
    // Whether the request succeeded: no client error (so a 2xx status) and, when the body has a
    // "code", a code of 200; without a "code", a "result" of 1.
    bool suc() const { return suc_; }
    const std::string& dataKey() const { return dataKey_; }
    // The text to show for a failure, at most maxErrDescBytes long (a failed reply without a
    // message of its own shows its body, which may be a whole error page).
    const std::string& errDesc() const { return errDesc_; }
    static constexpr std::size_t maxErrDescBytes = 300;

  protected:
    // The value under the data key when it is present.
    const nlohmann::json* payload() const;

  private:
    std::optional<HttpDataResponse> resp_;
    std::optional<HttpError> error_;
    std::optional<nlohmann::json> json_;
    std::optional<nlohmann::json> array_;
    std::optional<std::string> plainText_;
    std::optional<std::string> info_;
    std::vector<APIServerError> serverErrors_;
    std::optional<APIServerError> serverError_;
    bool suc_ = false;
    std::string dataKey_ = "data";
    std::string errDesc_;
};

// A reply whose payload under "data" is read as a T.
template <APIModel T>
class APIResult : public APIReply {
  public:
    APIResult(std::optional<HttpDataResponse> resp, std::optional<std::string> data,
              std::optional<HttpError> error)
        : APIReply(std::move(resp), std::move(data), std::move(error)) {
        if (const nlohmann::json* value = payload()) {
            if (value->is_object()) {
                data_ = T::fromJSON(*value);
            } else if (value->is_array()) {
                std::vector<T> list;
                for (const auto& element : *value) {
                    if (auto mapped = element.is_object() ? T::fromJSON(element) : std::nullopt) {
                        list.push_back(std::move(*mapped));
                    }
                }
                dataList_ = std::move(list);
            }
        }
    }

    // The payload when it is an object the model accepts.
    const std::optional<T>& data() const { return data_; }
    // The payload when it is a list: its elements the model accepts.
    const std::optional<std::vector<T>>& dataList() const { return dataList_; }

  private:
    std::optional<T> data_;
    std::optional<std::vector<T>> dataList_;
};

}  // namespace quorvel
