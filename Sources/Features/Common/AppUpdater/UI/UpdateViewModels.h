#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "Features/Common/AppUpdater/UpdaterUserDriver.h"

namespace quorvel {

// What the dialog of a found update says and offers.
class UpdateOfferViewModel {
  public:
    enum class Action { install, later, skip, learnMore };
    struct Button {
        Action action;
        QString title;
    };

    UpdateOfferViewModel(const AppcastItem& item, const UpdateFoundState& state,
                         QString runningVersion);

    QString title() const;
    QString message() const;
    // The version offered, as the feed shows it.
    QString version() const { return QString::fromStdString(item_.displayVersion); }
    // The buttons, the default one first.
    std::vector<Button> buttons() const;
    // The page that "Learn More" opens: the release's page, else its release notes, else the
    // feed's page, else the application's website.
    QString learnMoreURL() const;

    // Release notes: the feed's own text first, replaced by the notes once they arrive.
    QString releaseNotesHtml() const { return releaseNotes_; }
    void setReleaseNotes(const QString& html) { releaseNotes_ = html; }
    void releaseNotesFailed();
    bool showsReleaseNotes() const { return !releaseNotes_.isEmpty(); }

    static std::optional<UpdateChoice> choice(Action action);

  private:
    AppcastItem item_;
    UpdateFoundState state_;
    QString runningVersion_;
    QString releaseNotes_;
};

// The phases of an accepted update and what its progress alert shows.
class UpdateProgressViewModel {
  public:
    enum class Phase { downloading, extracting, installing };

    void setExpectedLength(std::uint64_t bytes) { expected_ = bytes; }
    void addReceived(std::uint64_t bytes) { received_ += bytes; }
    void startExtracting() {
        phase_ = Phase::extracting;
        fraction_ = 0;
    }
    void setExtractionProgress(double fraction) { fraction_ = fraction; }
    void startInstalling() { phase_ = Phase::installing; }

    Phase phase() const { return phase_; }
    QString title() const;
    // "3.2 MB of 10.5 MB" while downloading; empty otherwise.
    QString status() const;
    // 0 to 100, or none while the amount is unknown (a busy bar).
    std::optional<int> percent() const;
    bool canCancel() const { return phase_ == Phase::downloading; }

  private:
    Phase phase_ = Phase::downloading;
    std::uint64_t expected_ = 0;
    std::uint64_t received_ = 0;
    double fraction_ = 0;
};

// The alert of a failed update: a translated sentence by the kind of failure, then the detail.
QString updateErrorMessage(const UpdaterError& error);

}  // namespace quorvel
