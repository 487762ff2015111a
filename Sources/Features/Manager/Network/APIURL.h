#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Utils/LoopbackHost.h"

namespace quorvel {

// An absolute address split into its parts, e.g. "https://host:8080/zk/Ota?x=1#f".
struct ParsedURL {
    std::string scheme;     // lower case
    std::string authority;  // "host:8080"
    std::string path;       // "/zk/Ota"; may be empty
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    // Parses an absolute address with an authority. Only printable ASCII is accepted (no
    // spaces), the scheme must be well formed and the authority must not be empty.
    static std::optional<ParsedURL> parse(std::string_view text);
    std::string text() const;
    // The host of the authority, without user, port and the brackets of an IPv6 address.
    std::string host() const;
};

// Whether an address may carry downloads and feeds: https with a host, or plain http to the
// loopback address (which nothing but tests serves).
bool isSecureTransferURL(const ParsedURL& url);

// Resolves a relative reference (a path with optional query) against `base`. References that
// carry a scheme or an authority of their own, or characters outside printable ASCII, give
// none: a request path can never leave the server it is resolved against. Dot segments are
// removed, so "../" cannot climb above the server's root either.
std::optional<ParsedURL> resolveRelativeURL(const ParsedURL& base, std::string_view reference);

// The way log lines name an address: the text before the first "?", without what comes before
// the last "://". The empty text for no address.
std::string urlLogText(const std::optional<std::string>& url);

}  // namespace quorvel
