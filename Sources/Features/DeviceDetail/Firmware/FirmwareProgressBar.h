#pragma once

#include <QWidget>

namespace quorvel {

// A pill-shaped bar that fills from the left with the progress of an upgrade, 0 to 1. A change
// of progress can slide to its new value.
class FirmwareProgressBar final : public QWidget {
    Q_OBJECT
  public:
    static constexpr double slideSeconds = 0.25;

    explicit FirmwareProgressBar(QWidget* parent = nullptr);

    // The value the bar shows, or slides to.
    double progress() const { return progress_; }
    // The value drawn at this moment.
    double shownProgress() const { return shown_; }
    // Values outside 0 to 1 are clipped.
    void setProgress(double progress, bool animated);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double progress_ = 0;
    double shown_ = 0;
};

}  // namespace quorvel
