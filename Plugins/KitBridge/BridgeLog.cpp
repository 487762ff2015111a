/*
 * Writes tagged messages to standard error, each joined into one string for a single fwrite.
 */
#include "BridgeLog.h"

#include <cstdio>
#include <string>

namespace quorvel::kitbridge {

void bridgeLog(std::string_view text) {
    const std::string line = "ZentrikAppBridge " + std::string{text} + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace quorvel::kitbridge
