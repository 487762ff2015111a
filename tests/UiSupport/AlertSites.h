#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::testing {

// A place in the application's sources that makes an alert or asks a question.
struct AlertSite {
    // From the source root, as "Sources/Features/MainUI/Controllers/DeviceCardView.cpp".
    std::string file;
    int line = 0;
    // The code that makes it, from the name to the closing parenthesis of its arguments (for a
    // class, its declaration line), on one line.
    std::string code;
};

// Every such place in Sources, Plugins, Launcher and Shared below `sourceRoot`: each
// AlertController constructed, each showOKAlert called, each class that is an InlineQuestion, each
// use of Qt's own message boxes and input dialogs. In the alert kit itself
// (Common/UIKit/AlertController), whose builders take their texts from their callers, only the
// fixed messages of MessageBoxUtils count. Comment lines are passed over.
std::vector<AlertSite> alertSitesInSources(const std::filesystem::path& sourceRoot);

}  // namespace quorvel::testing
