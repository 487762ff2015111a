#pragma once

#include <string>
#include <vector>

namespace quorvel {

class AlertController;
class MainWindow;

namespace testing {

// What the main window holds, as the hooks tell it.

// The names on the device list's cards, in their order: every card listed, or with `shownOnly`
// the cards that show in the window.
std::vector<std::string> deviceCardNames(const MainWindow& window, bool shownOnly);

// The page that shows: "devices", "no device", or "none" (neither, or both, show).
std::string pageShown(const MainWindow& window);

// The alert nearest the front of the screens the window presents; none when it presents none.
AlertController* alertInFront(const MainWindow& window);

}  // namespace testing
}  // namespace quorvel
