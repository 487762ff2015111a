// The shipped translation files speak to the user in one voice: German, Dutch, Czech and French
// address the user formally ("Sie", "u", "vy", "vous") in every area, so an entry written in the
// familiar form is caught before it ships beside formal ones; and a French label capitalises its
// first word only, as French writes titles and names of controls; a numbered label keeps its
// number with its word.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Support/DesktopTestFiles.h"
#include "Support/FixtureFiles.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::readTextFile;
using testing::sourceDirectory;

struct Translation {
    std::string file;
    std::string id;
    std::string text;
};

fs::path translationsFolder() {
    return fs::path(sourceDirectory()) / "Resources" / "translations";
}

std::string unescapeXml(std::string text) {
    static const std::vector<std::pair<std::string_view, std::string_view>> entities = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + character.size())) {
            text.replace(at, entity.size(), character);
        }
    }
    return text;
}

// The text between `open` and `close` that starts at or after `from`, with `from` moved past it.
std::string between(const std::string& content, std::string_view open, std::string_view close,
                    std::size_t& from) {
    const std::size_t start = content.find(open, from);
    if (start == std::string::npos) {
        from = std::string::npos;
        return {};
    }
    const std::size_t end = content.find(close, start + open.size());
    if (end == std::string::npos) {
        throw std::runtime_error("unterminated " + std::string(open));
    }
    from = end + close.size();
    return content.substr(start + open.size(), end - start - open.size());
}

// Every translation of one language in every area's file.
std::vector<Translation> translationsOf(std::string_view language) {
    std::vector<Translation> all;
    const std::string name = "quorvel_" + std::string(language) + ".ts";
    for (const auto& area : fs::directory_iterator(translationsFolder())) {
        const fs::path file = area.path() / name;
        if (!area.is_directory() || !fs::exists(file)) {
            continue;
        }
        const std::string text = readTextFile(file);
        std::size_t at = 0;
        while (true) {
            std::string id = between(text, "<message id=\"", "\">", at);
            if (at == std::string::npos) {
                break;
            }
            std::string translation = between(text, "<translation>", "</translation>", at);
            if (at == std::string::npos) {
                throw std::runtime_error(file.string() + ": " + id + " has no translation");
            }
            all.push_back({area.path().filename().string(), std::move(id),
                           unescapeXml(std::move(translation))});
        }
    }
    return all;
}

// The words of `text` in lower case: runs of letters, where any byte of a multi-byte UTF-8
// character counts as a letter; the capital umlauts are lowered too.
std::vector<std::string> wordsOf(std::string_view text) {
    std::string lowered(text);
    for (const auto& [upper, lower] : {std::pair{"\u00c4", "\u00e4"}, std::pair{"\u00d6", "\u00f6"},
                                       std::pair{"\u00dc", "\u00fc"}}) {
        for (std::size_t at = lowered.find(upper); at != std::string::npos;
             at = lowered.find(upper, at)) {
            lowered.replace(at, std::string_view(upper).size(), lower);
        }
    }
    std::vector<std::string> words;
    std::string word;
    for (const char c : lowered) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || std::isalpha(byte) != 0) {
            word += static_cast<char>(std::tolower(byte));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

struct FamiliarForms {
    std::string_view language;
    std::set<std::string> words;
    // Beginnings of words that only the familiar form has (an elided pronoun).
    std::vector<std::string> beginnings = {};
};

// Whether `word` is one of the familiar forms, and which.
std::optional<std::string> familiarForm(const FamiliarForms& familiar, const std::string& word) {
    if (familiar.words.count(word) != 0) {
        return word;
    }
    for (const std::string& beginning : familiar.beginnings) {
        if (word.starts_with(beginning) && word.size() > beginning.size()) {
            return beginning;
        }
    }
    return std::nullopt;
}

TEST(TranslationFilesTest, GermanDutchCzechAndFrenchAddressTheUserFormallyInEveryArea) {
    const std::vector<FamiliarForms> languages = {
        {"de",
         {"du", "dich", "dir", "dein", "deine", "deinem", "deinen", "deiner", "deines", "euch",
          "euer", "eure", "euren", "eurem", "eurer", "eures",
          // The familiar imperatives these texts would use; the formal ones read "… Sie".
          "wähle", "ziehe", "klicke", "tippe", "drücke", "stecke", "verwende", "achte", "gib",
          "beende", "öffne", "kopiere", "lade", "aktualisiere", "schalte", "klappe", "prüfe",
          "warte"}},
        {"nl", {"je", "jij", "jou", "jouw", "jouwe", "jezelf", "jullie"}},
        // "ty" and "ti" are left out: they are also the plural "those".
        {"cs",
         {"tě", "tebe", "tobě", "tebou", "tvůj", "tvoje", "tvá", "tvé", "tvého", "tvému", "tvém",
          "tvým", "tvými", "tvých", "tvou", "tvoji", "jsi", "máš", "můžeš", "chceš", "musíš",
          "budeš",
          // The familiar imperatives these texts would use; the formal ones end in "-te".
          "vyber", "zvol", "zadej", "přetáhni", "klikni", "klepni", "stiskni", "zapni", "vypni",
          "otevři", "zkontroluj", "aktualizuj", "počkej", "připoj", "odpoj", "přiřaď", "odstraň",
          "doplň", "použij", "nainstaluj", "restartuj", "ulož", "zavři", "zkus"}},
        // "ton" is left out: it is also the tone of a sound. The familiar imperatives of verbs in
        // "-er" read as the third person and are left out too.
        {"fr",
         {"tu", "te", "toi", "ta", "tes", "tien", "tienne", "tiens", "peux", "veux", "dois", "as",
          "es", "choisis", "attends", "saisis", "fais", "mets"},
         {"t’"}},
    };
    for (const FamiliarForms& forms : languages) {
        SCOPED_TRACE(std::string(forms.language));
        const std::vector<Translation> translations = translationsOf(forms.language);
        // Every area's file is read, not only the first one found.
        std::set<std::string> areas;
        for (const Translation& translation : translations) {
            areas.insert(translation.file);
        }
        EXPECT_GE(areas.size(), 10U);
        for (const Translation& translation : translations) {
            std::string said;
            for (const std::string& word : wordsOf(translation.text)) {
                const std::optional<std::string> form = familiarForm(forms, word);
                if (form && said.find(" " + *form + " ") == std::string::npos) {
                    said += " " + *form + " ";
                }
            }
            EXPECT_TRUE(said.empty()) << translation.file << "/" << translation.id << " says"
                                      << said << "in: " << translation.text;
        }
    }
}

// Whether the UTF-8 word begins with a capital letter (Latin-1's capitals included: "É", "À").
bool beginsWithCapital(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    const auto first = static_cast<unsigned char>(word[0]);
    if (first < 0x80) {
        return std::isupper(first) != 0;
    }
    const auto second = word.size() > 1 ? static_cast<unsigned char>(word[1]) : 0;
    return first == 0xC3 && second >= 0x80 && second <= 0x9E && second != 0x97;
}

// Whether the word is written in capitals only, as an abbreviation ("DPI", "PC").
bool isAbbreviation(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) != 0 || std::isdigit(c) != 0;
    });
}

// The words of each part of a label: parts are what a slash keeps apart ("Lecture / Pause"), and
// words what spaces (no-break ones too) keep apart.
std::vector<std::vector<std::string>> partsOf(std::string text) {
    const std::string noBreak = "\u00a0";
    for (std::size_t at = text.find(noBreak); at != std::string::npos; at = text.find(noBreak)) {
        text.replace(at, noBreak.size(), " ");
    }
    std::vector<std::vector<std::string>> parts(1);
    std::string word;
    for (const char c : text + " ") {
        if (c == ' ' || c == '/') {
            if (!word.empty()) {
                parts.back().push_back(std::move(word));
                word.clear();
            }
            if (c == '/') {
                parts.emplace_back();
            }
        } else {
            word += c;
        }
    }
    return parts;
}

TEST(TranslationFilesTest, FrenchLabelsCapitaliseTheirFirstWordOnly) {
    // Names keep their capitals: the product's, the lines', features and controls of other
    // systems named as they name themselves, and keys named as their caps say.
    const std::vector<std::string> names = {"Quorvel",
                                            "Corvane",
                                            "Pallix",
                                            "Tamber",
                                            "Rondel",
                                            "Wireless",
                                            "Google",
                                            "Siri",
                                            "Win",
                                            "Rapid Trigger",
                                            "Rapid Tap",
                                            "Snap Tap",
                                            "DTS Super Stéréo",
                                            "Menu Démarrer",
                                            "Outil Capture",
                                            "Échap"};
    int labels = 0;
    for (const Translation& translation : translationsOf("fr")) {
        std::string text = translation.text;
        // Sentences (messages, hints) capitalise after every full stop; only labels are looked at.
        if (text.find_first_of(".?!:%") != std::string::npos) {
            continue;
        }
        ++labels;
        for (const std::string& name : names) {
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name)) {
                text.replace(at, name.size(), "name");
            }
        }
        std::string capitalised;
        for (const std::vector<std::string>& part : partsOf(text)) {
            for (std::size_t index = 1; index < part.size(); ++index) {
                if (beginsWithCapital(part[index]) && !isAbbreviation(part[index])) {
                    capitalised += " " + part[index];
                }
            }
        }
        EXPECT_TRUE(capitalised.empty())
            << translation.file << "/" << translation.id << " capitalises" << capitalised
            << " in: " << translation.text;
    }
    // The labels of every area are read.
    EXPECT_GE(labels, 300);
}

// A label numbered as one of a series ("Side Button 1", "Gaming 2") keeps its number on the line
// of its last word: a no-break space goes before it, in every language, so that a narrow row
// never leaves the number alone on a line of its own.
TEST(TranslationFilesTest, ANumberedLabelKeepsItsNumberWithItsWord) {
    // Product names keep the space they are written with.
    const std::set<std::string> names = {"Rondel 3"};
    const std::string noBreakSpace = "\u00a0";
    int numbered = 0;
    for (const std::string_view language : {"en", "de", "nl", "pl", "cs", "fr"}) {
        for (const Translation& translation : translationsOf(language)) {
            const std::string& text = translation.text;
            const std::size_t digits = text.find_last_not_of("0123456789");
            if (digits == std::string::npos || digits + 1 == text.size() ||
                names.count(text) != 0) {
                continue;
            }
            if (text[digits] == ' ') {
                ADD_FAILURE() << language << " " << translation.file << "/" << translation.id
                              << " breaks before its number: " << text;
            } else if (digits + 1 >= noBreakSpace.size() &&
                       text.compare(digits + 1 - noBreakSpace.size(), noBreakSpace.size(),
                                    noBreakSpace) == 0) {
                ++numbered;
            }
        }
    }
    // Side Button 1 and 2 and Gaming 1 to 3, in six languages.
    EXPECT_GE(numbered, 30);
}

}  // namespace
}  // namespace quorvel
