#include "Features/MainUI/Services/MainUIServices.h"

#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/MainUI/Services/AppEnvironment.h"
#include "Features/MainUI/Services/HeadsetDevices.h"
#include "Features/MainUI/Services/ProfileDirectory.h"

namespace quorvel {
namespace {

MainUIServices withStandIns(MainUIServices services) {
    static NoHeadsetDevices noDevices;
    static DetachedAppEnvironment detached;
    if (services.devices == nullptr) {
        services.devices = &noDevices;
    }
    if (services.environment == nullptr) {
        services.environment = &detached;
    }
    return services;
}

MainUIServices& installed() {
    static MainUIServices services = withStandIns({});
    return services;
}

}  // namespace

std::vector<DeviceMetadataPtr> mainWindowDevices(const HeadsetDevices& devices) {
    std::vector<DeviceMetadataPtr> listed;
    for (const HeadsetSubtype line : mainWindowHeadsetLines()) {
        const auto lineDevices = devices.devices(line);
        listed.insert(listed.end(), lineDevices.begin(), lineDevices.end());
    }
    return listed;
}

const MainUIServices& mainUIServices() {
    return installed();
}

void installMainUIServices(const MainUIServices& services) {
    installed() = withStandIns(services);
}

}  // namespace quorvel
