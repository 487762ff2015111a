#include "Utils/AppLanguage.h"

#include <algorithm>
#include <cstdlib>

namespace quorvel {
namespace {

// "de_DE.UTF-8@euro" -> "de-DE"; none for the C locale or nothing.
std::optional<std::string> languageOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return std::nullopt;
    }
    std::string language(locale);
    std::replace(language.begin(), language.end(), '_', '-');
    return language;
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
            if (auto language = languageOfLocale(rest.substr(0, colon))) {
                languages.push_back(std::move(*language));
            }
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
        if (!languages.empty()) {
            return languages;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = environment(name);
        if (locale != nullptr && locale[0] != '\0') {
            if (auto language = languageOfLocale(locale)) {
                languages.push_back(std::move(*language));
            }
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
    const nlohmann::json list = stored ? *stored : nlohmann::json(systemLanguages);
    const bool isListOfTexts = list.is_array() && !list.empty() &&
                               std::all_of(list.begin(), list.end(),
                                           [](const nlohmann::json& e) { return e.is_string(); });
    if (isListOfTexts) {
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

void setLanguage(SettingsStore& store, AppLanguage language) {
    store.setValue(appleLanguagesKey, nlohmann::json::array({std::string(rawValue(language))}));
    store.synchronize();
}

void setLanguage(AppLanguage language) {
    setLanguage(standardUserDefaults(), language);
}

}  // namespace quorvel
