/*
 * Works out everything a caller can ask of a reply in one pass through the APIReply constructor.
 * The order of the steps matters: the message falls back to the plain text, the single server
 * error comes from the list, and the text to show draws on all of these. A typed result then reads
 * its payload from the parsed object.
 */
#include "Features/Manager/Network/APIResult.h"

#include "Features/Manager/Network/JSONValue.h"
#include "Utils/StringUtils.h"

namespace quorvel {

// The switch has no default label, so compilers that warn about unhandled enum values will point
// here when a kind is added.
std::string apiClientErrorShortText(const HttpError& error) {
    switch (error.kind) {
        case HttpErrorKind::invalidURL:
            return "Invalid URL";
        case HttpErrorKind::encodingFailed:
            // The parameters are JSON values written out in one step; there is no typed encoder
            // beside it whose failure would read "Encoder Error".
            return "Encoding Error";
        case HttpErrorKind::responseValidationFailed:
            return "Invalid Response";
        case HttpErrorKind::responseTooLarge:
            return "Invalid Response Data";
        case HttpErrorKind::insecureURL:
        case HttpErrorKind::serverTrustFailed:
            return "Illegal Request";
        case HttpErrorKind::clientUnavailable:
            return "Invalid Request";
        case HttpErrorKind::cancelled:
            return "Cancelled";
        case HttpErrorKind::cannotConnect:
        case HttpErrorKind::timedOut:
        case HttpErrorKind::transportFailed:
        case HttpErrorKind::fileWriteFailed:
        case HttpErrorKind::invalidDestination:
            break;
    }
    return error.description;
}

// The parameters resp and error are moved from before the body runs, so the code below must read
// the members instead.
APIReply::APIReply(std::optional<HttpDataResponse> resp, std::optional<std::string> data,
                   std::optional<HttpError> error)
    : resp_(std::move(resp)), error_(std::move(error)) {
    if (data) {
        // A body that is valid JSON but a bare value, such as 42, fills neither member and
        // survives only as plain text.
        if (auto parsed = parseJSONBody(*data)) {
            if (parsed->is_object()) {
                json_ = std::move(*parsed);
            } else if (parsed->is_array()) {
                array_ = std::move(*parsed);
            }
        }
    }

    if (resp_ && resp_->data && isValidUTF8(*resp_->data)) {
        plainText_ = *resp_->data;
    }

    const nlohmann::json empty;
    const nlohmann::json& object = json_ ? *json_ : empty;

    // "info" counts only when it is a text, whereas "msg" and "message" are converted, so a "msg"
    // of 404 becomes "404".
    if (auto text = jsonText(object, "info")) {
        info_ = std::move(text);
    } else if (const auto* msg = jsonMember(object, "msg")) {
        info_ = jsonToString(*msg);
    } else if (const auto* message = jsonMember(object, "message")) {
        info_ = jsonToString(*message);
    } else {
        info_ = plainText_;
    }

    const auto* errors = jsonMember(object, "errors");
    const auto* singleError = jsonMember(object, "error");
    // An "errors" list takes precedence even when it is empty; an "error" list is then not read.
    if (errors != nullptr && errors->is_array()) {
        serverErrors_ = APIServerError::listFromJSON(*errors);
    } else if (singleError != nullptr && singleError->is_array()) {
        serverErrors_ = APIServerError::listFromJSON(*singleError);
    }

    // With an empty "errors" list and an "error" object, the list gives nothing and the object
    // supplies the error.
    if (!serverErrors_.empty()) {
        serverError_ = serverErrors_.front();
    } else if (errors != nullptr && errors->is_object()) {
        serverError_ = APIServerError::fromJSON(*errors);
    } else if (singleError != nullptr && singleError->is_object()) {
        serverError_ = APIServerError::fromJSON(*singleError);
    } else if (errors != nullptr && errors->is_string()) {
        serverError_.emplace().message = errors->get<std::string>();
    } else if (singleError != nullptr && singleError->is_string()) {
        serverError_.emplace().message = singleError->get<std::string>();
    }

    if (!error_) {
        // A "code" the server sends decides on its own: a failing code is never outvoted by
        // a "result" flag.
        const auto* code = jsonMember(object, "code");
        // {"code": 500, "result": 1} fails, while {"code": null, "result": 1} succeeds because a
        // null code counts as absent. With neither key the reply stays unsuccessful.
        if (code != nullptr && !code->is_null()) {
            suc_ = jsonToInt(*code) == 200;
        } else if (const auto* result = jsonMember(object, "result")) {
            suc_ = jsonToInt(*result) == 1;
        }
    }

    // The server's own message beats the client's, so a rejected status still shows what the
    // server said. Successful replies get a text here too, so it says nothing about success.
    if (serverError_ && serverError_->message) {
        errDesc_ = *serverError_->message;
    } else if (error_) {
        errDesc_ = apiClientErrorShortText(*error_);
    } else if (info_) {
        errDesc_ = *info_;
    } else {
        errDesc_ = "Request Failed";
    }
    errDesc_ = StringUtils::shortened(errDesc_, maxErrDescBytes);
}

// The pointer leads into this record's own JSON and must not be kept beyond it.
const nlohmann::json* APIReply::payload() const {
    return json_ ? jsonMember(*json_, dataKey_) : nullptr;
}

}  // namespace quorvel
