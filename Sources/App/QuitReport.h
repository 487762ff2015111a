#pragma once

#include <string>

namespace quorvel {

// A step of a quit that does not come at once: in the log, and on the terminal that may have asked
// for the quit, so that a process that does not end at once says why.
void tellOfQuit(const std::string& line);

// Names in the log the work that the screens shown in the key window would lose, as a quit that
// asks nobody (a signal, a lost display) drops it with them: nothing when they hold none. A quit
// that can ask has the screens ask instead (see MainWindow::closeEvent).
void tellOfDroppedWork();

}  // namespace quorvel
