/*
 * Reports a quit: its steps go to the log and standard error, the work it drops to the log alone
 * as errors.
 */
#include "QuitReport.h"

#include "Common/Base/BaseViewController.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {

void tellOfQuit(const std::string& line) {
    logInfo(line);
    writeStandardErrorLine("quorvel: " + line);
}

void tellOfDroppedWork() {
    BaseViewController* root = keyWindowRootViewController();
    // With no key window there is no screen to ask.
    if (root == nullptr) {
        return;
    }
    for (const std::string& work : root->unsavedWorkPresented()) {
        logError("❌Quitting without saving " + work + "❌");
    }
}

}  // namespace quorvel
