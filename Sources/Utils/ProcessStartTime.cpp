#include "Utils/ProcessStartTime.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quorvel {

double millisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(statFile)),
                           std::istreambuf_iterator<char>());
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 2 > stat.size() || uptime <= 0) {
        return -1;
    }
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Field 22 (start time, in clock ticks after boot), counted from field 3 after the name.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    try {
        return (uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace quorvel
