// Feeds arbitrary bytes to the receive side of the transport framework. The input is a series of
// pieces, each a selector byte, a length byte and that many bytes (or what is left). A piece goes
// as an input report to the 1K, 8K or wired device, as a Bluetooth notification, or straight to
// every record decoder. Every query is pending on every link before the pieces arrive, so reports
// reach the decoders through the framework's own dispatch too; the queries left are given up at
// the end.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Simulated/SimulatedBleCentral.h"
#include "Simulated/SimulatedHidManager.h"
#include "Simulated/SimulatedKvtHidPeer.h"
#include "Support/ManualRunLoop.h"
#include "TransportKit/KVTHIDFramework.h"

namespace {

using namespace quorvel;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A settings record read from a device encodes to a block that reads back as the same record.
template <typename Record>
void readBack(const std::optional<Record>& record) {
    if (!record) {
        return;
    }
    if constexpr (requires { record->encode(); }) {
        require(Record::decodeFromData(record->encode()) == record);
    } else {
        (void)record->description();
    }
}

template <typename Record>
KVTHIDQueryCompletion<Record> readBackAnswer() {
    return [](const std::optional<Record>& record, const std::optional<KVTHIDError>&) {
        readBack(record);
    };
}

void decodeEveryRecord(ByteView bytes) {
    readBack(KVTHIDProfileIDData::decodeFromData(bytes));
    readBack(KVTHIDPollRateData::decodeFromData(bytes));
    readBack(KVTHIDLightData::decodeFromData(bytes));
    readBack(KVTHIDSensorData::decodeFromData(bytes));
    readBack(KVTHIDButtonData::decodeFromData(bytes));
    readBack(KVTHIDMacroData::decodeFromData(bytes));
    readBack(KVTHIDOSDData::decodeFromData(bytes));
    readBack(KVTHIDFirmwareVersion::decodeFromData(bytes));
}

void queryEverything(KVTHIDFramework& framework, KVTHIDDeviceType type, std::uint8_t id) {
    framework.queryFirmwareVersion(type, id, readBackAnswer<KVTHIDFirmwareVersion>());
    framework.queryProfileID(type, id, readBackAnswer<KVTHIDProfileIDData>());
    framework.querySensorSetting(0, type, id, readBackAnswer<KVTHIDSensorData>());
    framework.queryLight(0, type, id, readBackAnswer<KVTHIDLightData>());
    framework.queryPollRate(0, type, id, readBackAnswer<KVTHIDPollRateData>());
    framework.queryKeys(0, type, id, readBackAnswer<KVTHIDButtonData>());
    framework.queryMacro(0, type, id, readBackAnswer<KVTHIDMacroData>());
}

struct Link {
    std::shared_ptr<SimulatedKvtHidPeer> peer;
    KVTHIDDeviceType type;
};

// One framework for the whole run (making one starts threads); each input starts from freshly
// plugged devices, so what an input does depends on that input alone.
struct Rig {
    ManualRunLoop loop;
    SimulatedHidManager hid;
    SimulatedBleCentral ble;
    KVTHIDFramework framework{hid, &ble, loop};
    Link links[3] = {
        {std::make_shared<SimulatedKvtHidPeer>(SimulatedKvtHidPeer::product1K, 0x01),
         KVTHIDDeviceType::hid1K},
        {std::make_shared<SimulatedKvtHidPeer>(SimulatedKvtHidPeer::product8K, 0x02),
         KVTHIDDeviceType::hid8K},
        {std::make_shared<SimulatedKvtHidPeer>(SimulatedKvtHidPeer::productWired, 0x03),
         KVTHIDDeviceType::wired},
    };
    std::shared_ptr<SimulatedBlePeripheral> peripheral =
        std::make_shared<SimulatedBlePeripheral>("C0:FF:EE:00:00:01", "TRV_KEQW4N-1");

    Rig() {
        loop.runPending();
        ble.addPeripheral(peripheral);
        ble.advertise(peripheral);
        loop.runPending();
    }

    void replug() {
        for (const Link& link : links) {
            hid.unplug(link.peer);
            hid.plug(link.peer);
            loop.runPending();
            // A first report registers the device, so the queries wait for its answers.
            hid.sendInputReport(link.peer, link.peer->report(0x02));
            loop.runPending();
            queryEverything(framework, link.type, link.peer->deviceID());
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    rig.replug();
    ManualRunLoop& loop = rig.loop;

    ByteView input(data, size);
    while (input.size() >= 2) {
        const std::uint8_t selector = input[0];
        const std::size_t length = std::min<std::size_t>(input[1], input.size() - 2);
        const ByteView piece = input.subspan(2, length);
        input = input.subspan(2 + length);
        switch (selector % 5U) {
            case 3:
                rig.ble.notify(rig.peripheral, "FEE4", Bytes(piece.begin(), piece.end()));
                break;
            case 4:
                decodeEveryRecord(piece);
                break;
            default:
                rig.hid.sendInputReport(rig.links[selector % 5U].peer, piece);
                break;
        }
        loop.runPending();
    }
    (void)rig.framework.cacheData(KVTHIDDeviceType::hid1K);
    (void)rig.framework.deviceTable(KVTHIDDeviceType::hid8K);
    loop.advance(std::chrono::seconds(3));
    return 0;
}
