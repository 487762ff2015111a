/*
 * Translates between the raw preset names that are stored and the titles a user reads. Showing a
 * name and telling custom names apart use exact matches on the raw value, while the check on typed
 * names is deliberately wider.
 */
#include "Features/MainUI/Models/ProfileNames.h"

#include "Common/UIKit/Localization.h"

namespace quorvel {

QString ProfileNames::displayName(const std::string& rawValue) const {
    for (const PresetName& preset : presets_) {
        if (preset.rawValue == rawValue) {
            return L(preset.titleKey.c_str(), preset.englishTitle.c_str());
        }
    }
    return QString::fromStdString(rawValue);
}

bool ProfileNames::isCustom(const std::string& rawValue) const {
    for (const PresetName& preset : presets_) {
        if (preset.rawValue == rawValue) {
            return false;
        }
    }
    return true;
}

bool ProfileNames::isPresetName(const QString& name) const {
    const QString wanted = name.trimmed();
    const auto same = [&wanted](const QString& other) {
        return QString::compare(wanted, other.trimmed(), Qt::CaseInsensitive) == 0;
    };
    // With a preset whose raw value is "default", a typed " Default " is trimmed, compared without
    // regard to case and matches. The titles of every language are tried too, not just the current
    // one.
    for (const PresetName& preset : presets_) {
        if (same(QString::fromStdString(preset.rawValue)) ||
            same(L(preset.titleKey.c_str(), preset.englishTitle.c_str()))) {
            return true;
        }
        for (const AppLanguage language : allAppLanguages) {
            if (same(translatedText(language, preset.titleKey.c_str(),
                                    preset.englishTitle.c_str()))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace quorvel
