#pragma once

#include <QObject>

class QEvent;

namespace quorvel {

class MainWindow;

namespace testing {

// Tells on standard error what the window shows each time its drawing has come to rest, so that
// a test can take the picture on the display server then, however long the drawing took:
// "quorvel: window drawn: <JSON>" with the "page" that shows ("devices", "no device", "none"),
// the names on the "cards" that show, the title of the "alert" in front ("" when none) and the
// text of the control that shows the keyboard's focus "ring" ("" when none).
// The drawing has come to rest once a frame of the window has been painted and handed to the
// display server, a turn of the event loop has passed in which no event at all came (no frame,
// layout, input, timer or message was pending), and the display server has answered a request
// sent after all that drawing: so it has done the drawing, and a client of the server that has
// had every event the server sent it before this line (XSync) has every damage it made.
class DrawnWindowReporter final : public QObject {
  public:
    explicit DrawnWindowReporter(MainWindow& window);
    ~DrawnWindowReporter() override;
    DrawnWindowReporter(const DrawnWindowReporter&) = delete;
    DrawnWindowReporter& operator=(const DrawnWindowReporter&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

  private:
    // Posts a look behind every event pending now, a frame's among them.
    void lookLater();
    void report() const;

    MainWindow& window_;
    // A frame of the window was painted since the last report.
    bool painted_ = false;
    // A look whether the drawing has come to rest is on its way; and whether an event came
    // since it was sent.
    bool looking_ = false;
    bool eventCame_ = false;
};

}  // namespace testing
}  // namespace quorvel
