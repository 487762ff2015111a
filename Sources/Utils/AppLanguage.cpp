/*
 * Picks the interface language from the stored list, or from the environment's locale variables
 * when none is stored. setLanguage writes the list whose first entry currentLanguage reads; if
 * that entry is not a known code, preferredSupportedLanguage decides from the system languages.
 * The shorter overloads plug in getenv, the system languages or the standard settings, so callers
 * can supply their own sources through the longer ones.
 */
#include "Utils/AppLanguage.h"

#include <algorithm>
#include <cstdlib>

#include "Ports/SettingsStore.h"

namespace quorvel {
namespace {

// Appends the language codes of one locale: "de_DE.UTF-8@euro" gives "de", then "de-DE"; "nl"
// gives "nl"; the C locale or nothing gives none. A code already listed is not repeated.
void appendLanguagesOfLocale(std::string_view locale, std::vector<std::string>& languages) {
    // The cut must come before the comparison, so that "C.UTF-8" is recognised as "C" and skipped.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return;
    }
    std::string full(locale);
    std::replace(full.begin(), full.end(), '_', '-');
    // The stored list holds bare codes, and only a bare code names an interface language.
    for (std::string code : {full.substr(0, full.find('-')), full}) {
        // For "nl" both forms are equal and the second is dropped. The check also works across
        // locales: "de_DE" followed by "de_AT" gives "de", "de-DE", "de-AT".
        if (std::find(languages.begin(), languages.end(), code) == languages.end()) {
            languages.push_back(std::move(code));
        }
    }
}

}  // namespace

std::string_view rawValue(AppLanguage language) {
    switch (language) {
        case AppLanguage::English:
            return "en";
        case AppLanguage::German:
            return "de";
        case AppLanguage::Dutch:
            return "nl";
        case AppLanguage::Polish:
            return "pl";
        case AppLanguage::Czech:
            return "cs";
        case AppLanguage::French:
            return "fr";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "en";
}

std::optional<AppLanguage> appLanguageFromRawValue(std::string_view text) {
    for (const AppLanguage language : allAppLanguages) {
        if (rawValue(language) == text) {
            return language;
        }
    }
    return std::nullopt;
}

const std::vector<AppLanguage>& fallbackLanguages() {
    // Must not be empty, because defaultLanguage takes the front element.
    static const std::vector<AppLanguage> languages{AppLanguage::English};
    return languages;
}

AppLanguage defaultLanguage() {
    return fallbackLanguages().front();
}

std::vector<std::string> systemPreferredLanguages() {
    return systemPreferredLanguages([](const char* name) { return std::getenv(name); });
}

std::vector<std::string> systemPreferredLanguages(
    const std::function<const char*(const char*)>& environment) {
    std::vector<std::string> languages;
    if (const char* list = environment("LANGUAGE"); list != nullptr) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            // When no colon is left, substr takes the whole remainder and the next line ends the
            // loop. An empty item, as in "de::nl", adds nothing.
            appendLanguagesOfLocale(rest.substr(0, colon), languages);
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
        // If LANGUAGE yields no code, for instance when it is just "C", the locale variables below
        // still get their turn.
        if (!languages.empty()) {
            return languages;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = environment(name);
        if (locale != nullptr && locale[0] != '\0') {
            appendLanguagesOfLocale(locale, languages);
            // The first non-empty variable decides even if it yields no code: LC_ALL=C hides
            // LANG=de_DE and leaves the list empty.
            break;
        }
    }
    return languages;
}

AppLanguage preferredSupportedLanguage() {
    return preferredSupportedLanguage(systemPreferredLanguages());
}

AppLanguage preferredSupportedLanguage(const std::vector<std::string>& preferredLanguages) {
    for (const std::string& code : preferredLanguages) {
        const auto language = appLanguageFromRawValue(code);
        // Being a known code is not enough; it must also be a fallback language. With {"de",
        // "de-DE", "en"}, "de" is known but passed over, "de-DE" is unknown, and "en" is returned.
        if (language && std::find(fallbackLanguages().begin(), fallbackLanguages().end(),
                                  *language) != fallbackLanguages().end()) {
            return *language;
        }
    }
    return defaultLanguage();
}

AppLanguage currentLanguage(const SettingsStore& store) {
    return currentLanguage(store, systemPreferredLanguages());
}

AppLanguage currentLanguage(const SettingsStore& store,
                            const std::vector<std::string>& systemLanguages) {
    const std::optional<nlohmann::json> stored = store.value(appleLanguagesKey);
    // The system list stands in only when nothing is stored, and its first entry may then name any
    // known language: LANG=de_DE gives "de" and so German. A stored value of the wrong shape is
    // not replaced by it.
    const nlohmann::json list = stored ? *stored : nlohmann::json(systemLanguages);
    const bool isListOfTexts = list.is_array() && !list.empty() &&
                               std::all_of(list.begin(), list.end(),
                                           [](const nlohmann::json& e) { return e.is_string(); });
    if (isListOfTexts) {
        // Only the first entry counts. A stored ["de-DE", "de"] does not match a code and goes on
        // to the bundle preference.
        if (const auto language =
                appLanguageFromRawValue(list.front().get_ref<const std::string&>())) {
            return *language;
        }
    }
    return preferredSupportedLanguage(systemLanguages);
}

AppLanguage currentLanguage() {
    return currentLanguage(standardUserDefaults());
}

bool setLanguage(SettingsStore& store, AppLanguage language) {
    // Stored as an array because currentLanguage accepts only a non-empty array of strings; a bare
    // string would be ignored there.
    store.setValue(appleLanguagesKey, nlohmann::json::array({std::string(rawValue(language))}));
    return store.synchronize();
}

bool setLanguage(AppLanguage language) {
    return setLanguage(standardUserDefaults(), language);
}

}  // namespace quorvel
