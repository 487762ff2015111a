#pragma once

#include <QString>
#include <memory>

#include "Utils/AppLanguage.h"

class QTranslator;

namespace quorvel {

// The text of `key` in the interface language, or `fallback` (the English text) when the
// language has no entry for it. Keys are the ids of the translation files.
QString L(const char* key, const char* fallback);

// Loads the translation of `language` and installs it for the whole application, replacing the
// one installed before. Returns whether a translation is now installed.
bool installInterfaceLanguage(AppLanguage language);

// The text of `key` in a given language, whatever language is installed; `fallback` when that
// language has no entry. Used where names must be compared across every language.
QString translatedText(AppLanguage language, const char* key, const char* fallback);

// The resource path of a language's compiled translation.
QString translationResourcePath(AppLanguage language);

}  // namespace quorvel
