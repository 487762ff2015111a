// The plug-in's only exported symbols: its build tag and the factory of its classes by name.

#include <exception>
#include <memory>
#include <string_view>

#include "Shared/Bridge/ZentrikAppKitBridge.h"
#include "ZentrikAppKitImpl.h"

#define QUORVEL_BRIDGE_EXPORT __attribute__((visibility("default")))

extern "C" QUORVEL_BRIDGE_EXPORT const char quorvel_bridge_abi_tag[] = QUORVEL_KIT_BRIDGE_ABI_TAG;

extern "C" QUORVEL_BRIDGE_EXPORT quorvel::ZentrikAppKitBridge* quorvel_bridge_create(
    const char* className, int protocolVersion) {
    if (className == nullptr || protocolVersion != quorvel::zentrikAppKitBridgeProtocolVersion) {
        return nullptr;
    }
    try {
        if (std::string_view{className} == quorvel::zentrikAppKitImplClassName) {
            // Ownership passes to the caller, who hands the object back to quorvel_bridge_destroy.
            return std::make_unique<quorvel::kitbridge::ZentrikAppKitImpl>().release();
        }
    } catch (const std::exception&) {
        // Nothing may cross the C boundary; the caller skips its service.
    }
    return nullptr;
}

extern "C" QUORVEL_BRIDGE_EXPORT void quorvel_bridge_destroy(quorvel::ZentrikAppKitBridge* object) {
    const std::unique_ptr<quorvel::ZentrikAppKitBridge> owned{object};
}
