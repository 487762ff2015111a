#include "Support/SimulatedUpdateServer.h"

#include <chrono>

#include "Support/EventDeadline.h"
#include "Support/FixtureFiles.h"

namespace quorvel::testing {

namespace {

constexpr std::string_view addressPrefix = "QUORVEL_API_BASE_URL=";

}  // namespace

SimulatedUpdateServer::SimulatedUpdateServer()
    // A free port, and images of 16 blocks.
    : server_({sourceDirectory() + "/scripts/firmware-server", "0", "16"}, {},
              ChildProcess::Read::standardOutputAndError) {
    // Its first line on standard output names its address.
    const std::string line = server_.waitForLine(
        [](const std::string& text) { return text.starts_with(addressPrefix); }, eventDeadline);
    if (!line.empty()) {
        address_ = line.substr(addressPrefix.size());
    }
}

std::string SimulatedUpdateServer::said() const {
    std::string text;
    for (const std::string& line : server_.lines()) {
        text += line + "\n";
    }
    return text;
}

}  // namespace quorvel::testing
