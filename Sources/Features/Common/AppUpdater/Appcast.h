#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The archive an appcast item offers for one platform.
struct AppcastEnclosure {
    std::string url;
    std::optional<std::uint64_t> length;  // bytes, as the feed states them
    std::string type;
    std::string os;           // "linux", or "linux-<machine>" such as "linux-x86_64"
    std::string edSignature;  // base64 of the archive's detached Ed25519 signature
};

// One release in the feed.
struct AppcastItem {
    std::string title;
    std::string version;         // dotted four-part version compared with the running one
    std::string displayVersion;  // the short version shown to people; the version when absent
    std::string infoURL;         // the release's web page (<link>)
    std::string releaseNotesURL;
    std::string feedPageURL;      // the feed's own web page (the channel's <link>)
    std::string itemDescription;  // inline release notes (HTML)
    std::string pubDate;
    std::vector<AppcastEnclosure> enclosures;
};

struct Appcast {
    std::string title;
    std::vector<AppcastItem> items;
};

// Reads an RSS appcast. The update namespace's elements and attributes are found under whatever
// prefix the feed binds to it. None when the text is not XML or not an RSS channel.
std::optional<Appcast> parseAppcast(std::string_view xml, std::string& error);

// The platform an archive must be built for.
struct UpdatePlatform {
    std::string os = "linux";
    std::string machine;  // as uname reports it; empty matches only plain "linux"

    // This process's platform.
    static UpdatePlatform current();
    bool matches(const AppcastEnclosure& enclosure) const;
};

// The newest release for the platform, whatever its version compared with the running one:
// items whose version is not a four-part version, or that have no archive for the platform, are
// passed over.
struct AppcastCandidate {
    AppcastItem item;
    AppcastEnclosure enclosure;
};
std::optional<AppcastCandidate> newestAppcastCandidate(const Appcast& appcast,
                                                       const UpdatePlatform& platform);

}  // namespace quorvel
