#include "Support/PrivateDisplay.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "Support/EventDeadline.h"

namespace quorvel::testing {

PrivateDisplay::PrivateDisplay()
    : server_({"Xvfb", "-displayfd", "2", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {}) {
    // Xvfb picks a free display itself and writes its number once it takes clients.
    const std::string number = server_.waitForLine(
        [](const std::string& line) {
            return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            });
        },
        eventDeadline);
    if (!number.empty()) {
        name_ = ":" + number;
    }
}

}  // namespace quorvel::testing
