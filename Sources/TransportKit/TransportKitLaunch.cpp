/*
 * Both overloads pass launch a way to write the description, so creating the framework and
 * handling its failure are done in one place.
 */
#include "TransportKit/TransportKitLaunch.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "TransportKit/KVTHIDFramework.h"
#include "TransportKit/TransportLog.h"
#include "Utils/Console.h"

namespace quorvel {

namespace {

bool launch(const std::function<void(const std::string&)>& announce) {
    // The announcement is inside the try as well, so a std::exception thrown while writing the
    // description is also logged and returns false.
    try {
        const auto& framework = KVTHIDFramework::sharedFramework();
        announce(framework.description());
        return true;
    } catch (const std::exception& error) {
        kvtLogFailure(kvtFormat("The transport framework could not start: %s", error.what()));
        return false;
    }
}

}  // namespace

bool launchTransportFramework(std::ostream& out) {
    return launch([&out](const std::string& description) { out << description << std::endl; });
}

bool launchTransportFramework() {
    return launch([](const std::string& description) { writeStandardOutputLine(description); });
}

}  // namespace quorvel
