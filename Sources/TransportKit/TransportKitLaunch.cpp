#include "TransportKit/TransportKitLaunch.h"

#include <ostream>
#include <stdexcept>

#include "TransportKit/KVTHIDFramework.h"
#include "TransportKit/TransportLog.h"

namespace quorvel {

bool launchTransportFramework(std::ostream& out) {
    try {
        const auto& framework = KVTHIDFramework::sharedFramework();
        out << framework.description() << std::endl;
        return true;
    } catch (const std::exception& error) {
        kvtLogFailure(kvtFormat("The transport framework could not start: %s", error.what()));
        return false;
    }
}

}  // namespace quorvel
