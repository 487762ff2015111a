/*
 * Checks how a server's reply becomes values and messages, from single JSON values up to the text
 * shown for a failure. The lowest layer converts numbers and texts, parses bodies and validates
 * UTF-8. Above it, APIServerError gathers messages and details from records that may be nested,
 * and APIReply chooses one short text from the server's message, the body or the client error.
 * Input that is malformed, out of range or too deep has to end in an empty result or a cut text,
 * not in a wrong value.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Features/Manager/Network/APIResult.h"
#include "Features/Manager/Network/APIServerError.h"
#include "Features/Manager/Network/JSONValue.h"

namespace quorvel {
namespace {

TEST(JSONValueTest, IntegersFromNumbersAndTextsWithoutSurprises) {
    using nlohmann::json;
    struct Case {
        json value;
        std::optional<std::int64_t> expected;
    };
    // Fractions are cut towards zero, so 200.9 gives 200 and -1.5 gives -1. A text must consist of
    // digits with at most one sign, so spaces, decimals and an empty text give nothing. Values
    // beyond the signed 64-bit range, which ends near 9.22e18, are refused instead of wrapped;
    // 9.3e18 lies just above it.
    const Case cases[] = {
        {200, 200},
        {"200", 200},
        {"+200", 200},
        {"-5", -5},
        {200.9, 200},
        {-1.5, -1},
        {true, 1},
        {false, 0},
        {" 200", std::nullopt},
        {"200.0", std::nullopt},
        {"+-1", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {std::numeric_limits<std::uint64_t>::max(), std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {9.3e18, std::nullopt},
        {nullptr, std::nullopt},
        {json::array({200}), std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(jsonToInt(testCase.value), testCase.expected) << testCase.value.dump();
    }
    EXPECT_EQ(jsonToString(5), "5");
    // A whole floating-point number loses its ".0", so 5 and 5.0 give the same text, unlike in a
    // JSON dump.
    EXPECT_EQ(jsonToString(5.0), "5");
    EXPECT_EQ(jsonToString(5.5), "5.5");
    EXPECT_EQ(jsonToString(nullptr), "null");
    EXPECT_EQ(jsonToString(true), "true");
}

TEST(JSONValueTest, BodiesNestedTooDeeplyAreNotJSON) {
    // The brackets are balanced, so depth is the only reason to refuse this body; the small nested
    // one below shows that nesting as such is accepted.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(parseJSONBody(deep).has_value());
    EXPECT_TRUE(parseJSONBody(R"({"a":[[1]]})").has_value());
    EXPECT_FALSE(parseJSONBody("{\"a\":").has_value());
    EXPECT_FALSE(isValidUTF8("\xc0\xaf"));      // overlong "/"
    EXPECT_FALSE(isValidUTF8("\xed\xa0\x80"));  // surrogate
    EXPECT_FALSE(isValidUTF8("\xe2\x82"));      // cut short
    EXPECT_TRUE(isValidUTF8("美版 ✓"));
}

TEST(APIServerErrorTest, NestedRecordsLendTheirMessagesAndFirstDetails) {
    // "msg" and "message" both count as a message. The two found are joined with a space, while
    // the details come from the first nested record alone: param is "p" and not "q", and the "v"
    // of the third record is not taken over.
    const auto error = APIServerError::fromJSON(nlohmann::json::parse(
        R"({"errors":[{"msg":"a","param":"p","location":"body"},{"message":"b","param":"q"},{"value":"v"}]})"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "a b");
    EXPECT_EQ(error->param, "p");
    EXPECT_EQ(error->location, "body");
    EXPECT_FALSE(error->value.has_value());
    EXPECT_EQ(error->errors.size(), 3u);

    // Keys inside an "errors" object count as the record's own.
    const auto dotted = APIServerError::fromJSON(
        nlohmann::json::parse(R"({"errors":{"message":"m","param":"x"}})"));
    ASSERT_TRUE(dotted.has_value());
    EXPECT_EQ(dotted->message, "m");
    EXPECT_EQ(dotted->param, "x");
    // The object was merged into the record itself, so it does not appear again as a nested error.
    EXPECT_TRUE(dotted->errors.empty());

    // A record's own message wins over the nested ones.
    const auto own = APIServerError::fromJSON(
        nlohmann::json::parse(R"({"msg":"own","errors":[{"msg":"inner","param":"p"}]})"));
    EXPECT_EQ(own->message, "own");
    // With a message of its own the record borrows nothing, not even the param that its nested
    // record carries.
    EXPECT_FALSE(own->param.has_value());
}

TEST(APIServerErrorTest, DeeplyNestedRecordsAreCutOffNotFollowed) {
    nlohmann::json nested = {{"msg", "bottom"}};
    // Each pass wraps the record so far in another "errors" list, which leaves the only message 40
    // levels down.
    for (int level = 0; level < 40; ++level) {
        nested = {{"errors", nlohmann::json::array({nested})}};
    }
    const auto error = APIServerError::fromJSON(nested);
    ASSERT_TRUE(error.has_value());
    // The outer record is still accepted; just the message below the depth limit is missing.
    EXPECT_FALSE(error->message.has_value());
}

TEST(APIReplyTest, ShortTextsOfClientErrors) {
    // The text "x" stands in each of these errors, so a fixed wording shows that the kind decides
    // and the error's own text is passed over. A timeout is the opposite case and keeps its own
    // text.
    EXPECT_EQ(apiClientErrorShortText({HttpErrorKind::invalidURL, "x", {}}), "Invalid URL");
    EXPECT_EQ(apiClientErrorShortText({HttpErrorKind::serverTrustFailed, "x", {}}),
              "Illegal Request");
    EXPECT_EQ(apiClientErrorShortText({HttpErrorKind::insecureURL, "x", {}}), "Illegal Request");
    EXPECT_EQ(apiClientErrorShortText({HttpErrorKind::cancelled, "x", {}}), "Cancelled");
    EXPECT_EQ(apiClientErrorShortText({HttpErrorKind::timedOut, "The request timed out.", {}}),
              "The request timed out.");
    // No reply and no error at all.
    const APIReply nothing(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(nothing.suc());
    EXPECT_EQ(nothing.errDesc(), "Request Failed");
}

TEST(APIReplyTest, ALongErrorTextIsCutToAShortOneAtACharacterBoundary) {
    // Builds a reply that has a body and no client error, so its text can come only from what the
    // server sent.
    const auto replyWith = [](std::string body) {
        HttpDataResponse resp;
        resp.data = body;
        return APIReply(resp, body, std::nullopt);
    };
    // A failed reply without a message shows its body: an error page of two megabytes.
    std::string page = "<html>";
    // The shift binds tighter than the comparison, so the page grows to at least 2,097,152 bytes.
    while (page.size() < std::size_t{2} << 20) {
        page += "Ошибка сервера ";
    }
    const APIReply bodyOnly = replyWith(page);
    EXPECT_FALSE(bodyOnly.suc());
    // Cyrillic letters take two bytes in UTF-8, so a cut at the byte limit may have to step back
    // to keep a letter whole. The length is therefore bounded and not exact, and the ellipsis
    // comes on top of the limit.
    EXPECT_LE(bodyOnly.errDesc().size(), APIReply::maxErrDescBytes + std::string("…").size());
    EXPECT_TRUE(bodyOnly.errDesc().starts_with("<html>Ошибка"));
    EXPECT_TRUE(bodyOnly.errDesc().ends_with("…"));
    EXPECT_TRUE(isValidUTF8(bodyOnly.errDesc()));

    // A server's own long message is cut the same way; a short one stays whole.
    const APIReply longMessage =
        replyWith(nlohmann::json{{"code", 500}, {"msg", std::string(5000, 'x')}}.dump());
    // One byte per character means that no stepping back is needed, so here the cut falls exactly
    // on the limit.
    EXPECT_EQ(longMessage.errDesc(), std::string(APIReply::maxErrDescBytes, 'x') + "…");
    EXPECT_EQ(replyWith(R"({"code": 500, "msg": "Busy"})").errDesc(), "Busy");
}

}  // namespace
}  // namespace quorvel
