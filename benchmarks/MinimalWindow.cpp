// The yardstick of the start-up benchmark: a one-label Qt Widgets window of the application's
// size. The benchmark catches its first frame on the display server, as it does the
// application's.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Quorvel"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(1440, 900);
    label.show();
    return QApplication::exec();
}
