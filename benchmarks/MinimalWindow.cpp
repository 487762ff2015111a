// The yardstick of the start-up benchmark: a one-label Qt Widgets window of the application's size,
// which tells on standard error, as the application does with QUORVEL_REPORT_STARTUP, when its
// first frame has been drawn.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <cmath>
#include <cstdio>

#include "Utils/ProcessStartTime.h"

namespace {

class FirstPaintReport final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Paint) {
            reported_ = true;
            // Told once the frame is drawn and handed to the display, at the same moment as the
            // application tells of its own first frame.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fprintf(stderr,
                                 "quorvel: first window painted %lld ms after process start\n",
                                 std::llround(quorvel::millisecondsSinceProcessStart()));
                    std::fflush(stderr);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Quorvel"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(1440, 900);
    FirstPaintReport report;
    label.installEventFilter(&report);
    label.show();
    return QApplication::exec();
}
