/*
 * Holds the wording and the arithmetic behind the update alerts, free of widgets. The offer model
 * picks message and buttons from the found state and keeps the release notes, which start as the
 * feed's text and can be replaced later. The progress model is a small state machine of phase,
 * byte counts and extraction fraction, from which title, status and percentage are worked out anew
 * at each call. The last function turns an updater error into the text of its alert.
 */
#include "Features/Common/AppUpdater/UI/UpdateViewModels.h"

#include <QLocale>
#include <algorithm>

#include "Common/UIKit/Localization.h"
#include "Features/MainUI/Controllers/AppLinks.h"

namespace quorvel {

// The item and state are copied, so the model does not depend on the caller's objects. Trimming
// makes a description of nothing but white space count as no notes, which keeps the notes view
// hidden.
UpdateOfferViewModel::UpdateOfferViewModel(const AppcastItem& item, const UpdateFoundState& state,
                                           QString runningVersion)
    : item_(item),
      state_(state),
      runningVersion_(std::move(runningVersion)),
      releaseNotes_(QString::fromStdString(item.itemDescription).trimmed()) {}

QString UpdateOfferViewModel::title() const {
    return L("updater_new_version_title", "A new version of Quorvel is available!");
}

QString UpdateOfferViewModel::message() const {
    const QString version = this->version();
    // The order of the tests matters: an installable update asks to install, an unverifiable one
    // points to the release page, and what remains is taken as managed by the system's package
    // tools. Both versions go into one arg() call, so a percent sign and digit inside the first is
    // not taken for a placeholder.
    if (state_.installable) {
        return L("updater_new_version_message",
                 "Quorvel %1 is now available (you have %2). Would you like to install it now?")
            .arg(version, runningVersion_);
    }
    if (state_.unverifiable) {
        return L("updater_unverified_offer_message",
                 "Quorvel %1 is now available (you have %2). This copy of Quorvel cannot verify "
                 "updates itself: get the new version from its release page.")
            .arg(version, runningVersion_);
    }
    return L("updater_offer_only_message",
             "Quorvel %1 is now available (you have %2). This installation is managed by your "
             "system: update it with your system's package tools.")
        .arg(version, runningVersion_);
}

std::vector<UpdateOfferViewModel::Button> UpdateOfferViewModel::buttons() const {
    std::vector<Button> buttons;
    if (state_.installable) {
        // Install or Learn More comes first because the first button is the default one. When
        // neither applies, Remind Me Later moves to the front.
        buttons.push_back({Action::install, L("updater_button_install", "Install Update")});
    } else if (!learnMoreURL().isEmpty()) {
        buttons.push_back({Action::learnMore, L("updater_button_learn_more", "Learn More…")});
    }
    buttons.push_back({Action::later, L("updater_button_later", "Remind Me Later")});
    buttons.push_back({Action::skip, L("updater_button_skip", "Skip This Version")});
    return buttons;
}

QString UpdateOfferViewModel::learnMoreURL() const {
    for (const std::string* page : {&item_.infoURL, &item_.releaseNotesURL, &item_.feedPageURL}) {
        // The first address that is not empty wins: with no infoURL but a releaseNotesURL, the
        // notes page opens and feedPageURL is not looked at.
        if (!page->empty()) {
            return QString::fromStdString(*page);
        }
    }
    // The offer tells the user to fetch the new version by hand: it always leads somewhere.
    return QString::fromStdString(appLinkAddress(AppLinkKind::website).value_or(""));
}

void UpdateOfferViewModel::releaseNotesFailed() {
    // Text that came with the feed is better than a failure sentence and stays. The sentence is
    // escaped because the notes are shown as HTML, where a translation's & or < would be read as
    // markup.
    if (releaseNotes_.isEmpty()) {
        releaseNotes_ = L("updater_release_notes_failed", "The release notes could not be loaded.")
                            .toHtmlEscaped();
    }
}

std::optional<UpdateChoice> UpdateOfferViewModel::choice(Action action) {
    switch (action) {
        case Action::install:
            return UpdateChoice::install;
        case Action::later:
            return UpdateChoice::dismiss;
        case Action::skip:
            return UpdateChoice::skip;
        case Action::learnMore:
            // No direct answer: the caller opens the page first and then replies itself.
            return std::nullopt;
    }
    return std::nullopt;
}

QString UpdateProgressViewModel::title() const {
    switch (phase_) {
        case Phase::downloading:
            return L("updater_downloading", "Downloading update…");
        case Phase::extracting:
            return L("updater_extracting", "Preparing update…");
        case Phase::installing:
            return L("updater_installing", "Installing update…");
    }
    return {};
}

QString UpdateProgressViewModel::status() const {
    // Without an expected length there is no total to show, so the text stays empty until one is
    // known.
    if (phase_ != Phase::downloading || expected_ == 0) {
        return {};
    }
    const QLocale locale;
    return L("updater_download_progress", "%1 of %2")
        .arg(
            locale.formattedDataSize(static_cast<qint64>(std::min(received_, expected_)), 1,
                                     QLocale::DataSizeSIFormat),
            locale.formattedDataSize(static_cast<qint64>(expected_), 1, QLocale::DataSizeSIFormat));
}

std::optional<int> UpdateProgressViewModel::percent() const {
    if (phase_ == Phase::downloading) {
        // Also guards the division below against zero.
        if (expected_ == 0) {
            return std::nullopt;
        }
        // Whole percent, rounded down and capped at 100: 3,200,000 of 10,500,000 bytes gives
        // 320,000,000 / 10,500,000, which is 30. Multiplying before dividing keeps the integer
        // division from yielding 0 until the end.
        return static_cast<int>(std::min<std::uint64_t>(100, received_ * 100 / expected_));
    }
    if (phase_ == Phase::extracting) {
        // The fraction is stored as reported and limited only here: 0.426 gives 42, and 1.2 gives
        // 100.
        return static_cast<int>(std::clamp(fraction_, 0.0, 1.0) * 100);
    }
    // Installing reports no amount, so the bar is a busy one.
    return std::nullopt;
}

QString updateErrorMessage(const UpdaterError& error) {
    QString sentence;
    switch (error.code) {
        case UpdaterErrorCode::signatureInvalid:
            sentence = L("updater_error_signature",
                         "The update is not signed by the maker of Quorvel and was not installed.");
            break;
        case UpdaterErrorCode::downloadFailed:
        // A wrong length is told to the user as a failed download; the details below carry the
        // difference.
        case UpdaterErrorCode::lengthMismatch:
            sentence = L("updater_error_download", "The update could not be downloaded.");
            break;
        // The remaining codes share the general sentence about a failed installation.
        default:
            sentence = L("updater_error_install",
                         "The update could not be installed. Quorvel was left as it was.");
            break;
    }
    // Without details the sentence stands alone, with no empty lines under it.
    const std::string& details = error.localizedDescription();
    return details.empty() ? sentence
                           : sentence + QStringLiteral("\n\n") + QString::fromStdString(details);
}

}  // namespace quorvel
