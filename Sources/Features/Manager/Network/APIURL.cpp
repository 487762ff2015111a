/*
 * Takes absolute addresses apart, puts them back together and resolves request paths against a
 * base address. ParsedURL::parse cuts off scheme and authority and leaves the remainder to
 * splitTail, which resolveRelativeURL also uses for its reference. Resolving copies the base and
 * replaces only path, query and fragment, so scheme and authority stay those of the base.
 * isSecureTransferURL compares against lower-case schemes, as parse stores them, and takes the
 * bare name or address from host().
 */
#include "Features/Manager/Network/APIURL.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace quorvel {
namespace {

// Bytes from 0x80 up fail whether char is signed or not, being either negative or above 0x7F.
// Empty text passes.
bool isPrintableASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool isSchemeText(std::string_view scheme) {
    if (scheme.empty() || std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) {
        return false;
    }
    return std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    });
}

// Splits "path?query#fragment".
void splitTail(std::string_view tail, std::string& path, std::optional<std::string>& query,
               std::optional<std::string>& fragment) {
    // The fragment is cut first because a "?" behind "#" belongs to it: "p#f?x" has the fragment
    // "f?x" and no query.
    if (const auto hash = tail.find('#'); hash != std::string_view::npos) {
        fragment = std::string(tail.substr(hash + 1));
        tail = tail.substr(0, hash);
    }
    if (const auto question = tail.find('?'); question != std::string_view::npos) {
        // A bare "?" gives an empty query rather than none, so text() writes the "?" back.
        query = std::string(tail.substr(question + 1));
        tail = tail.substr(0, question);
    }
    path = std::string(tail);
}

// Removes "." and ".." segments of an absolute path.
std::string removeDotSegments(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 1;  // path starts with "/"
    // The inclusive bound lets the empty segment after a closing slash through, so "/a/" stays
    // "/a/".
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto end = slash == std::string_view::npos ? path.size() : slash;
        const auto segment = path.substr(start, end - start);
        const bool last = slash == std::string_view::npos;
        if (segment == ".") {
            if (last) {
                segments.emplace_back();
            }
        } else if (segment == "..") {
            // At the root there is nothing left to drop: "/../a" becomes "/a".
            if (!segments.empty()) {
                segments.pop_back();
            }
            // A closing dot segment leaves an empty segment behind to keep the trailing slash:
            // "/a/b/.." becomes "/a/".
            if (last) {
                segments.emplace_back();
            }
        } else {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string result;
    for (const auto segment : segments) {
        result += '/';
        result += segment;
    }
    return result.empty() ? "/" : result;
}

}  // namespace

std::optional<ParsedURL> ParsedURL::parse(std::string_view text) {
    if (!isPrintableASCII(text)) {
        return std::nullopt;
    }
    const auto separator = text.find("://");
    if (separator == std::string_view::npos || !isSchemeText(text.substr(0, separator))) {
        return std::nullopt;
    }
    ParsedURL url;
    url.scheme = std::string(text.substr(0, separator));
    std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto rest = text.substr(separator + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    url.authority = std::string(rest.substr(0, authorityEnd));
    if (url.authority.empty()) {
        return std::nullopt;
    }
    if (authorityEnd != std::string_view::npos) {
        splitTail(rest.substr(authorityEnd), url.path, url.query, url.fragment);
    }
    return url;
}

std::string ParsedURL::text() const {
    std::string result = scheme + "://" + authority + path;
    if (query) {
        result += '?' + *query;
    }
    if (fragment) {
        result += '#' + *fragment;
    }
    return result;
}

std::optional<ParsedURL> resolveRelativeURL(const ParsedURL& base, std::string_view reference) {
    if (!isPrintableASCII(reference) || reference.starts_with("//")) {
        return std::nullopt;
    }
    // A ":" before the first "/", "?" or "#" would make the reference carry a scheme.
    const auto firstDelimiter = reference.find_first_of("/?#");
    if (reference.substr(0, firstDelimiter).find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
    splitTail(reference, path, query, fragment);

    ParsedURL target = base;
    target.fragment = fragment;
    // A reference without a path keeps the base path, and the base query unless it brings its own:
    // "?x=2" on "/zk/Ota?x=1" gives "/zk/Ota?x=2".
    if (path.empty()) {
        if (query) {
            target.query = query;
        }
        return target;
    }
    // Once the reference has a path, the base query no longer applies, even when the reference has
    // none.
    target.query = query;
    if (path.front() == '/') {
        target.path = removeDotSegments(path);
    } else {
        // The last segment of the base is replaced: "b" on "/zk/Ota" gives "/zk/b".
        const auto lastSlash = base.path.rfind('/');
        const std::string directory =
            lastSlash == std::string::npos ? "/" : base.path.substr(0, lastSlash + 1);
        target.path = removeDotSegments(directory + path);
    }
    return target;
}

std::string urlLogText(const std::optional<std::string>& url) {
    if (!url) {
        return {};
    }
    std::string_view text = *url;
    // The query goes before the search for "://", or an address carried inside it would be taken
    // for the start.
    text = text.substr(0, text.find('?'));
    if (const auto scheme = text.rfind("://"); scheme != std::string_view::npos) {
        text = text.substr(scheme + 3);
    }
    return std::string(text);
}

std::string ParsedURL::host() const {
    std::string_view rest = authority;
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        rest.remove_prefix(at + 1);
    }
    // Brackets come before the port split because an IPv6 address has colons itself: "[::1]:8080"
    // gives "::1". An unclosed bracket gives the empty text.
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string()
                                               : std::string(rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

bool isSecureTransferURL(const ParsedURL& url) {
    const std::string host = url.host();
    // A non-empty authority can still lack a host, as ":443" does.
    if (host.empty()) {
        return false;
    }
    return url.scheme == "https" || (url.scheme == "http" && isLoopbackHost(host));
}

}  // namespace quorvel
