/*
 * Finds interface texts by key, either through the translator installed in the application or
 * through a cache of one loaded translator per language, and gives the caller's fallback when a
 * key has no entry. installInterfaceLanguage swaps the translator that L reads through qtTrId,
 * while translatedText leaves it alone. Both lookups end in fromKey, which decides whether an
 * answer counts as a translation.
 */
#include "Common/UIKit/Localization.h"

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <mutex>

namespace quorvel {
namespace {

QString fromKey(const QString& text, const char* key, const char* fallback) {
    // qtTrId and QTranslator answer the id itself (or nothing) when a language lacks the key.
    if (text.isEmpty() || text == QLatin1String(key)) {
        return QString::fromUtf8(fallback);
    }
    return text;
}

std::unique_ptr<QTranslator>& installedTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// One loaded translator per language, kept for the process: cross-language comparisons ask
// them repeatedly.
QTranslator* cachedTranslator(AppLanguage language) {
    static std::mutex mutex;
    static std::map<AppLanguage, std::unique_ptr<QTranslator>> cache;
    const std::lock_guard lock{mutex};
    auto found = cache.find(language);
    if (found == cache.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(translationResourcePath(language))) {
            // A failed load is cached as null, so later calls give the fallback without trying the
            // resource again.
            translator.reset();
        }
        found = cache.emplace(language, std::move(translator)).first;
    }
    return found->second.get();
}

}  // namespace

QString L(const char* key, const char* fallback) {
    return fromKey(qtTrId(key), key, fallback);
}

QString translationResourcePath(AppLanguage language) {
    return QStringLiteral(":/translations/quorvel_%1.qm")
        .arg(QString::fromUtf8(rawValue(language).data(),
                               static_cast<qsizetype>(rawValue(language).size())));
}

bool installInterfaceLanguage(AppLanguage language) {
    auto& current = installedTranslator();
    // The old translator goes before the new one is loaded, so a failed load leaves none installed
    // here and returns false.
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(translationResourcePath(language))) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    // installTranslator takes no ownership, so the static pointer must keep the translator alive
    // while it is installed.
    current = std::move(translator);
    return true;
}

QString translatedText(AppLanguage language, const char* key, const char* fallback) {
    const QTranslator* translator = cachedTranslator(language);
    if (translator == nullptr) {
        return QString::fromUtf8(fallback);
    }
    return fromKey(translator->translate(nullptr, key), key, fallback);
}

}  // namespace quorvel
