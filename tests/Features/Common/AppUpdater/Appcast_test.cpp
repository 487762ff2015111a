/*
 * Checks the two steps that stand between a feed and an installable update: reading the XML into
 * releases and picking the newest one for a platform, then verifying an archive against its
 * Ed25519 signature. parseAppcast() keeps every release it reads, and newestAppcastCandidate()
 * does the filtering by platform and version. The signature tests work on a generated key pair and
 * share nothing with the feed tests.
 */
#include "Features/Common/AppUpdater/Appcast.h"

#include <gtest/gtest.h>

#include <string>

#include "Features/Common/AppUpdater/UpdateSignature.h"
#include "Support/UpdaterFakes.h"

namespace quorvel {
namespace {

// Three releases, one of them only for another system, under a prefix of the feed's choosing.
constexpr std::string_view kFeed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:up="http://www.andymatuschak.org/xml-namespaces/sparkle">
 <channel>
  <title>Quorvel</title>
  <link> https://h/releases </link>
  <item>
   <title>1.0.2</title>
   <up:version>1.0.2.0</up:version>
   <enclosure url="https://h/mac.zip" length="10" up:os="macos" up:edSignature="x"/>
  </item>
  <item>
   <title>1.0.1</title>
   <link>https://h/1.0.1</link>
   <up:version>1.0.1.0</up:version>
   <up:shortVersionString>1.0.1</up:shortVersionString>
   <up:releaseNotesLink>https://h/notes.html</up:releaseNotesLink>
   <description><![CDATA[<p>Fixes</p>]]></description>
   <enclosure url="https://h/mac.zip" length="10" up:os="macos" up:edSignature="x"/>
   <enclosure url=" https://h/q-1.0.1.tar.xz " length="1234" type="application/x-xz"
              up:os="Linux-x86_64" up:edSignature="c2ln"/>
  </item>
  <item>
   <title>1.0.0.9</title>
   <enclosure url="https://h/q-1.0.0.9.tar.xz" length="5" up:os="linux"
              up:version="1.0.0.9" up:edSignature="c2ln"/>
  </item>
  <item>
   <title>not a version</title>
   <up:version>9.9</up:version>
   <enclosure url="https://h/q.tar.xz" length="5" up:os="linux" up:edSignature="c2ln"/>
  </item>
 </channel>
</rss>)";

TEST(AppcastTest, TheNewestReleaseForThisPlatformIsChosen) {
    std::string error;
    const auto appcast = parseAppcast(kFeed, error);
    ASSERT_TRUE(appcast) << error;
    EXPECT_EQ(appcast->title, "Quorvel");
    // All four releases are kept, the unusable ones included; they drop out when a candidate is
    // chosen.
    ASSERT_EQ(appcast->items.size(), 4U);

    // The feed writes "Linux-x86_64", so the match must ignore case. The macOS archive listed
    // first in the same release is passed over.
    const auto linux64 = newestAppcastCandidate(*appcast, {"linux", "x86_64"});
    ASSERT_TRUE(linux64);
    EXPECT_EQ(linux64->item.version, "1.0.1.0");
    EXPECT_EQ(linux64->item.displayVersion, "1.0.1");
    EXPECT_EQ(linux64->item.infoURL, "https://h/1.0.1");
    EXPECT_EQ(linux64->item.releaseNotesURL, "https://h/notes.html");
    EXPECT_EQ(linux64->item.itemDescription, "<p>Fixes</p>");
    // The feed has blanks around this address; they must be gone, since the address is used for
    // the download.
    EXPECT_EQ(linux64->enclosure.url, "https://h/q-1.0.1.tar.xz");
    EXPECT_EQ(linux64->enclosure.length, 1234U);
    EXPECT_EQ(linux64->enclosure.edSignature, "c2ln");

    // Another machine gets only the plain "linux" archive; the version on the enclosure counts.
    const auto arm = newestAppcastCandidate(*appcast, {"linux", "aarch64"});
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->item.version, "1.0.0.9");
    EXPECT_EQ(arm->item.displayVersion, "1.0.0.9");
    // A release without a page of its own still has the feed's.
    EXPECT_EQ(arm->item.infoURL, "");
    EXPECT_EQ(arm->item.feedPageURL, "https://h/releases");
    EXPECT_FALSE(newestAppcastCandidate(*appcast, {"windows", ""}));
}

TEST(AppcastTest, UnreadableFeedsAreRefusedWithAReason) {
    // Two kinds of failure: text that does not parse, such as an item closed by the wrong tag, and
    // well-formed XML that is no RSS channel. The reason is searched for within the error, so the
    // message may say more.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not valid XML"},
        {"<rss><channel><item></channel></rss>", "not valid XML"},
        {"<feed><entry/></feed>", "not an RSS channel"},
    };
    for (const auto& [xml, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parseAppcast(xml, error)) << xml;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    std::string error;
    // A channel without releases is a valid feed, not an error; it just yields no candidate.
    const auto empty = parseAppcast("<rss><channel/></rss>", error);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(newestAppcastCandidate(*empty, UpdatePlatform{}));
}

TEST(UpdateSignatureTest, OnlyTheSignatureOfTheKeyOverTheSameBytesVerifies) {
    // Two separate key pairs: the second makes signatures that are well formed but belong to
    // another key.
    const testing::TestSigningKey signer;
    const testing::TestSigningKey stranger;
    const auto key = UpdatePublicKey::fromBase64(signer.publicKeyBase64());
    ASSERT_TRUE(key);
    const std::string archive = "archive bytes";
    EXPECT_TRUE(key->verify(archive, signer.signatureBase64(archive)));
    EXPECT_FALSE(key->verify(archive + "!", signer.signatureBase64(archive)));
    EXPECT_FALSE(key->verify(archive, stranger.signatureBase64(archive)));
    EXPECT_FALSE(key->verify(archive, ""));
    EXPECT_FALSE(key->verify(archive, "not base64!"));
    // A signature with a byte too few.
    EXPECT_FALSE(key->verify(archive, signer.signatureBase64(archive).substr(0, 84) + "=="));

    // The key must be exactly the base64 of 32 bytes. Even one trailing blank is refused, so
    // callers have to trim the text first.
    EXPECT_FALSE(UpdatePublicKey::fromBase64(""));
    EXPECT_FALSE(UpdatePublicKey::fromBase64("c2hvcnQ="));
    EXPECT_FALSE(UpdatePublicKey::fromBase64(signer.publicKeyBase64() + " "));
}

}  // namespace
}  // namespace quorvel
