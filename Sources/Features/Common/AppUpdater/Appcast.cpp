/*
 * Turns an RSS feed into release entries and picks the one to offer on this machine. parseAppcast
 * loads the XML, finds the namespace prefix on the root and hands each channel item to readItem,
 * which is lenient: a missing element becomes an empty string and a bad length becomes none. Items
 * are judged later, in newestAppcastCandidate, which drops them by version format and platform and
 * keeps the highest version. Addresses, lengths and signatures are not checked here, so the caller
 * must do that before downloading.
 */
#include "Features/Common/AppUpdater/Appcast.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "Utils/StringUtils.h"
#include "Utils/VersionUtils.h"

namespace quorvel {
namespace {

constexpr std::string_view kUpdateNamespace = "http://www.andymatuschak.org/xml-namespaces/sparkle";

// Folds ASCII letters only, whatever the locale, so that os names from the feed and the machine
// name from uname can be compared exactly in matches.
std::string lowerCased(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// The prefix (with its colon) bound to the update namespace on the root, "sparkle:" when the
// feed binds none.
std::string updatePrefix(const pugi::xml_node& root) {
    // The first binding in document order wins. Six characters are cut and a colon is added, so
    // "xmlns:up" gives "up:" and readItem then looks for "up:version".
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("xmlns:") && attribute.value() == kUpdateNamespace) {
            return std::string(name.substr(6)) + ":";
        }
    }
    return "sparkle:";
}

// A missing child is a null node in pugixml and gives an empty string here, so callers need not
// test for it.
std::string trimmedText(const pugi::xml_node& node) {
    return StringUtils::trimmed(node.text().as_string());
}

std::optional<std::uint64_t> parseLength(std::string_view raw) {
    const std::string text = StringUtils::trimmed(raw);
    std::uint64_t value = 0;
    const auto* end = text.data() + text.size();
    // from_chars takes no sign for an unsigned value and stops at the first other character, so
    // the whole text must be consumed: "2048" gives 2048, while "2048 bytes", "-1" and a number
    // beyond 64 bits give none.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

AppcastItem readItem(const pugi::xml_node& node, const std::string& prefix) {
    AppcastItem item;
    item.title = trimmedText(node.child("title"));
    item.infoURL = trimmedText(node.child("link"));
    item.itemDescription = node.child("description").text().as_string();
    item.pubDate = trimmedText(node.child("pubDate"));
    item.version = trimmedText(node.child((prefix + "version").c_str()));
    item.displayVersion = trimmedText(node.child((prefix + "shortVersionString").c_str()));
    item.releaseNotesURL = trimmedText(node.child((prefix + "releaseNotesLink").c_str()));
    for (const pugi::xml_node& enclosureNode : node.children("enclosure")) {
        AppcastEnclosure enclosure;
        enclosure.url = StringUtils::trimmed(enclosureNode.attribute("url").as_string());
        enclosure.length = parseLength(enclosureNode.attribute("length").as_string());
        enclosure.type = enclosureNode.attribute("type").as_string();
        enclosure.os = lowerCased(enclosureNode.attribute((prefix + "os").c_str()).as_string());
        enclosure.edSignature = StringUtils::trimmed(
            enclosureNode.attribute((prefix + "edSignature").c_str()).as_string());
        // Older feeds carry the version on the enclosure only.
        if (item.version.empty()) {
            item.version = StringUtils::trimmed(
                enclosureNode.attribute((prefix + "version").c_str()).as_string());
        }
        if (item.displayVersion.empty()) {
            item.displayVersion = StringUtils::trimmed(
                enclosureNode.attribute((prefix + "shortVersionString").c_str()).as_string());
        }
        item.enclosures.push_back(std::move(enclosure));
    }
    // Waits until after the loop, because an enclosure may still supply either version.
    if (item.displayVersion.empty()) {
        item.displayVersion = item.version;
    }
    return item;
}

// Tests the format by comparing the version with itself, relying on compare to answer Equal only
// for text it can read. Without this, an unreadable version could not be ordered against the
// others.
bool isFourPartVersion(const std::string& version) {
    return VersionUtils::compare(version, version) == VersionCompareResult::Equal;
}

}  // namespace

std::optional<Appcast> parseAppcast(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    // pugixml expands no entity beyond XML's own five and fetches nothing: the feed stays data.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("The feed is not valid XML: ") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ".";
        return std::nullopt;
    }
    const pugi::xml_node rss = document.child("rss");
    const pugi::xml_node channel = rss.child("channel");
    if (!rss || !channel) {
        error = "The feed is not an RSS channel.";
        return std::nullopt;
    }
    const std::string prefix = updatePrefix(rss);
    Appcast appcast;
    appcast.title = trimmedText(channel.child("title"));
    const std::string feedPage = trimmedText(channel.child("link"));
    for (const pugi::xml_node& itemNode : channel.children("item")) {
        appcast.items.push_back(readItem(itemNode, prefix));
        appcast.items.back().feedPageURL = feedPage;
    }
    return appcast;
}

UpdatePlatform UpdatePlatform::current() {
    UpdatePlatform platform;
    utsname name{};
    // If uname fails, machine stays empty and only archives marked plain "linux" match.
    if (::uname(&name) == 0) {
        platform.machine = lowerCased(name.machine);
    }
    return platform;
}

bool UpdatePlatform::matches(const AppcastEnclosure& enclosure) const {
    // With machine "x86_64" this accepts "linux" and "linux-x86_64" but not "linux-aarch64" or an
    // absent os. The empty test keeps an unknown machine from matching a bare "linux-".
    return enclosure.os == os || (!machine.empty() && enclosure.os == os + "-" + machine);
}

std::optional<AppcastCandidate> newestAppcastCandidate(const Appcast& appcast,
                                                       const UpdatePlatform& platform) {
    std::optional<AppcastCandidate> newest;
    for (const AppcastItem& item : appcast.items) {
        if (!isFourPartVersion(item.version)) {
            continue;
        }
        // Takes the first match in feed order, so a plain "linux" archive listed before a
        // machine-specific one is chosen.
        const auto enclosure = std::find_if(
            item.enclosures.begin(), item.enclosures.end(),
            [&](const AppcastEnclosure& candidate) { return platform.matches(candidate); });
        if (enclosure == item.enclosures.end()) {
            continue;
        }
        // Only a strictly higher version replaces the current pick, so of two items with equal
        // versions the earlier stays.
        if (!newest || VersionUtils::compare(newest->item.version, item.version) ==
                           VersionCompareResult::Low) {
            newest = AppcastCandidate{item, *enclosure};
        }
    }
    return newest;
}

}  // namespace quorvel
