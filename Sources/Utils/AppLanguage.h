#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class SettingsStore;

// The interface languages, in their listing order.
enum class AppLanguage { English, German, Dutch, Polish, Czech, French };

inline constexpr std::array<AppLanguage, 6> allAppLanguages{
    AppLanguage::English, AppLanguage::German, AppLanguage::Dutch,
    AppLanguage::Polish,  AppLanguage::Czech,  AppLanguage::French};

// "en", "de", "nl", "pl", "cs", "fr".
std::string_view rawValue(AppLanguage language);
// Exact match of one of the six codes (case and length included); none for anything else.
std::optional<AppLanguage> appLanguageFromRawValue(std::string_view text);

// The languages the bundle preference accepts: English only.
const std::vector<AppLanguage>& fallbackLanguages();
AppLanguage defaultLanguage();

// The key of the stored language list.
inline constexpr std::string_view appleLanguagesKey = "AppleLanguages";

// The user's preferred languages from the environment: LANGUAGE (colon-separated), else the first
// set of LC_ALL, LC_MESSAGES, LANG. Each locale gives its bare language code, then its full form
// without encoding and modifier ("de_DE.UTF-8" -> "de", "de-DE"); a code is listed once; "C" and
// "POSIX" are skipped.
std::vector<std::string> systemPreferredLanguages();
std::vector<std::string> systemPreferredLanguages(
    const std::function<const char*(const char*)>& environment);

// The first of the preferred languages that is a fallback language, else the default language.
AppLanguage preferredSupportedLanguage();
AppLanguage preferredSupportedLanguage(const std::vector<std::string>& preferredLanguages);

// The language in force: the first entry of the stored "AppleLanguages" when it is exactly one of
// the six codes, else the bundle preference. Without a stored list the system's list answers.
AppLanguage currentLanguage(const SettingsStore& store);
AppLanguage currentLanguage(const SettingsStore& store,
                            const std::vector<std::string>& systemLanguages);
AppLanguage currentLanguage();

// Stores the one-element list of the language's code and writes the settings at once; false when
// they could not be written, so that the next start would not find the choice.
bool setLanguage(SettingsStore& store, AppLanguage language);
bool setLanguage(AppLanguage language);

}  // namespace quorvel
