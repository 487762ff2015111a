/*
 * Acts as a Bluetooth Low Energy central on top of Qt: it scans, connects, lists services and
 * characteristics, and exchanges values. Requests go from the public methods to Impl, which owns
 * the Qt objects; their signals come back through Subscribers, which posts each result to the run
 * loop its subscriber chose. Devices are known by address text and services by UUID text. A device
 * must have been seen in a scan before it can be connected, and a service needs
 * discoverCharacteristics() before setNotify() or write() can reach it.
 */
#include "Platform/QtBluetooth/QtBleCentral.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <map>
#include <mutex>

#include "Ports/HidManager.h"
#include "Ports/RunLoop.h"
#include "Ports/SubscriberToken.h"

namespace quorvel {
namespace {

// "FEE3" for the SIG's 16-bit UUIDs, the full upper-case form for the others.
std::string uuidText(const QBluetoothUuid& uuid) {
    bool isShort = false;
    const quint16 value = uuid.toUInt16(&isShort);
    if (isShort) {
        // Pads to four hexadecimal digits, so 0x180F gives "180F" and 0x00A1 gives "00A1";
        // uuidFrom() relies on that length.
        return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return uuid.toString(QUuid::WithoutBraces).toUpper().toStdString();
}

// The reverse of uuidText(): four characters are read as a hexadecimal 16-bit UUID, so "180F"
// becomes 0x180F. Other text, or four characters that are not hexadecimal, goes to the full UUID
// parser, which yields a null UUID when it can't read it.
QBluetoothUuid uuidFrom(const std::string& text) {
    if (text.size() == 4) {
        bool ok = false;
        const auto value = QString::fromStdString(text).toUShort(&ok, 16);
        if (ok) {
            return QBluetoothUuid(static_cast<quint16>(value));
        }
    }
    return QBluetoothUuid(QString::fromStdString(text));
}

std::string addressOf(const QBluetoothDeviceInfo& info) {
    return info.address().toString().toStdString();
}

}  // namespace

// The list of subscribers, held by shared pointer by the central, by Impl and by what subscribe()
// hands out, so that it lasts as long as the last of them. The mutex guards both the entries and
// the id counter.
struct QtBleCentral::Subscribers {
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<BleCentralCallbacks> callbacks;
        // Not owned: deliver() posts to it for as long as the entry is listed, so the loop must
        // outlive the entry.
        RunLoop* loop;
        // Shared with the calls already posted, which look at it only when they run; clearing it
        // therefore also silences those still waiting in the loop.
        std::shared_ptr<std::atomic<bool>> alive;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;

    void removeSubscriber(std::uint64_t id) {
        const std::lock_guard lock{mutex};
        std::erase_if(entries, [id](const auto& e) { return e.id == id; });
    }

    // Posts one copy of the call per subscriber, so `call` must capture by value: it runs later,
    // after the signal's arguments are gone. The mutex is held while posting, which relies on
    // post() only queuing; a callback run in place that subscribed would lock the mutex a second
    // time.
    void deliver(const std::function<void(BleCentralCallbacks&)>& call) {
        const std::lock_guard lock{mutex};
        for (const auto& entry : entries) {
            // The captured pointer keeps the callbacks in existence until the call has run, even
            // if the entry is removed in the meantime.
            entry.loop->post([callbacks = entry.callbacks, alive = entry.alive, call] {
                if (*alive) {
                    call(*callbacks);
                }
            });
        }
    }
};

struct QtBleCentral::Impl {
    // One connection attempt or connection. The QPointers turn null when Qt deletes the object, so
    // users test them before each use. `connected` turns true on the controller's signal and later
    // decides whether the end is reported as a disconnection or as a failed connect.
    struct Peripheral {
        QPointer<QLowEnergyController> controller;
        std::map<std::string, QPointer<QLowEnergyService>> services;  // by service UUID text
        bool connected = false;
    };

    explicit Impl(std::shared_ptr<Subscribers> s) : subscribers(std::move(s)) {
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): `context`, its Qt parent, owns it.
        agent = new QBluetoothDeviceDiscoveryAgent(&context);
        agent->setLowEnergyDiscoveryTimeout(0);  // scan until stopped
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): `context`, its Qt parent, owns it.
        local = new QBluetoothLocalDevice(&context);
        // Set directly rather than through setState(), as nobody can have subscribed yet;
        // subscribe() passes the current state to each newcomer.
        state = !local->isValid() ? BleCentralState::unsupported
                : local->hostMode() == QBluetoothLocalDevice::HostPoweredOff
                    ? BleCentralState::poweredOff
                    : BleCentralState::poweredOn;

        QObject::connect(local, &QBluetoothLocalDevice::hostModeStateChanged, &context,
                         [this](QBluetoothLocalDevice::HostMode mode) {
                             // Every mode other than powered off, whether connectable or
                             // discoverable, counts as powered on.
                             setState(mode == QBluetoothLocalDevice::HostPoweredOff
                                          ? BleCentralState::poweredOff
                                          : BleCentralState::poweredOn);
                         });
        const auto advertised = [this](const QBluetoothDeviceInfo& info) {
            // The configuration is a set of flags, so a device that offers both classic Bluetooth
            // and Low Energy passes and only those without Low Energy are dropped.
            if ((info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration) ==
                0) {
                return;
            }
            const auto address = addressOf(info);
            // Refreshed with every report, so connectTo() works from the latest data. Entries stay
            // when the scan stops or the adapter goes off, so a device can be connected later
            // without a new scan.
            known[address] = info;
            const BlePeripheralInfo peripheral{address, info.name().toStdString(), info.rssi()};
            subscribers->deliver([peripheral](BleCentralCallbacks& cb) {
                if (cb.discovered) {
                    cb.discovered(peripheral);
                }
            });
        };
        QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, &context,
                         advertised);
        // Updates go through the same path as first sightings, so `discovered` can be called many
        // times for one address, each time with the newest name and signal strength.
        QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, &context,
                         [advertised](const QBluetoothDeviceInfo& info,
                                      QBluetoothDeviceInfo::Fields) { advertised(info); });
        QObject::connect(
            agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, &context,
            [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                // Only errors that mean the adapter can't be used change the state; after others
                // the scan may have ended while the state stays as it was.
                if (error == QBluetoothDeviceDiscoveryAgent::PoweredOffError ||
                    error == QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError) {
                    setState(BleCentralState::poweredOff);
                }
            });
    }

    // Controllers and services are children of `context`: a QObject drops the connections it is
    // the context of before it deletes its children, so none of the lambdas below outlives us.

    void setState(BleCentralState next) {
        // Several host modes map to one state, so a change from connectable to discoverable
        // arrives here as poweredOn twice and must not be announced again.
        if (next == state) {
            return;
        }
        state = next;
        // Losing the adapter ends everything at once. With the map cleared, a late signal from an
        // old controller finds no entry in forget() and reports nothing, so subscribers get no
        // `disconnected` per device and must take the state change as the end of all connections.
        // Scanning does not resume by itself when power returns.
        if (state != BleCentralState::poweredOn) {
            agent->stop();
            for (auto& [address, peripheral] : peripherals) {
                if (peripheral.controller) {
                    peripheral.controller->deleteLater();
                }
            }
            peripherals.clear();
        }
        subscribers->deliver([next](BleCentralCallbacks& cb) {
            if (cb.stateChanged) {
                cb.stateChanged(next);
            }
        });
    }

    // The pointer stays valid while other entries come and go, but not past the removal of its
    // own, so the signal lambdas look the address up again instead of keeping it.
    Peripheral* find(const std::string& address) {
        const auto found = peripherals.find(address);
        return found == peripherals.end() ? nullptr : &found->second;
    }

    // Null when the device has no entry, when its characteristics were never asked for, or when Qt
    // has deleted the service. The UUID is compared as text, so it must be spelled as it was in
    // discoverCharacteristics(): "180f" does not find "180F".
    QLowEnergyService* service(const std::string& address, const std::string& uuid) {
        auto* peripheral = find(address);
        if (peripheral == nullptr) {
            return nullptr;
        }
        const auto found = peripheral->services.find(uuid);
        return found == peripheral->services.end() ? nullptr : found->second.data();
    }

    void connectTo(const std::string& address) {
        // An entry exists from the start of the attempt until forget() or the loss of the adapter
        // removes it, so a repeated request is dropped without a callback.
        if (find(address) != nullptr) {
            return;  // connecting or connected already
        }
        const auto info = known.find(address);
        if (info == known.end() || state != BleCentralState::poweredOn) {
            subscribers->deliver([address](BleCentralCallbacks& cb) {
                if (cb.connectFailed) {
                    cb.connectFailed(address, "peripheral unknown or Bluetooth off");
                }
            });
            return;
        }
        auto* controller = QLowEnergyController::createCentral(info->second, &context);
        // Stored before connecting, because the signal handlers below find their device through
        // this entry.
        peripherals[address].controller = controller;
        QObject::connect(controller, &QLowEnergyController::connected, &context, [this, address] {
            if (auto* peripheral = find(address)) {
                peripheral->connected = true;
            }
            subscribers->deliver([address](BleCentralCallbacks& cb) {
                if (cb.connected) {
                    cb.connected(address);
                }
            });
        });
        // An empty error text marks an end that came without an error.
        QObject::connect(controller, &QLowEnergyController::disconnected, &context,
                         [this, address] { forget(address, ""); });
        QObject::connect(controller, &QLowEnergyController::errorOccurred, &context,
                         [this, address, controller](QLowEnergyController::Error) {
                             // The text is never left empty here, so subscribers can tell a
                             // failure from a plain disconnection.
                             const auto error = controller->errorString().toStdString();
                             forget(address, error.empty() ? "error" : error);
                         });
        QObject::connect(controller, &QLowEnergyController::discoveryFinished, &context,
                         [this, address, controller] {
                             // Sends the full list found so far in one call; the empty last
                             // argument means success.
                             std::vector<std::string> uuids;
                             for (const auto& uuid : controller->services()) {
                                 uuids.push_back(uuidText(uuid));
                             }
                             subscribers->deliver([address, uuids](BleCentralCallbacks& cb) {
                                 if (cb.servicesDiscovered) {
                                     cb.servicesDiscovered(address, uuids, "");
                                 }
                             });
                         });
        // Started only after every signal is connected, so that an early failure is reported as
        // well.
        controller->connectToDevice();
    }

    // A connection ended or failed: reported once, and the controller released.
    void forget(const std::string& address, const std::string& error) {
        // Whichever signal comes first removes the entry. When an error is followed by
        // `disconnected`, the second call finds nothing and returns, which keeps the report
        // single.
        const auto found = peripherals.find(address);
        if (found == peripherals.end()) {
            return;
        }
        // Copied before the erase below destroys the entry.
        const bool wasConnected = found->second.connected;
        if (found->second.controller) {
            // This runs inside one of the controller's own signals, so deletion has to wait until
            // control is back in the event loop.
            found->second.controller->deleteLater();
        }
        peripherals.erase(found);
        subscribers->deliver([address, error, wasConnected](BleCentralCallbacks& cb) {
            if (wasConnected && cb.disconnected) {
                cb.disconnected(address, error);
            } else if (!wasConnected && cb.connectFailed) {
                // A link that never came up is a failed connect. For example, an error during the
                // attempt finds `connected` still false and ends here, while the same error a
                // minute into a connection is reported as `disconnected`.
                cb.connectFailed(address, error);
            }
        });
    }

    void discoverCharacteristics(const std::string& address, const std::string& serviceUuid) {
        auto* peripheral = find(address);
        if (peripheral == nullptr || !peripheral->controller) {
            return;
        }
        auto* svc = peripheral->controller->createServiceObject(uuidFrom(serviceUuid), &context);
        // Qt creates an object only for a service that it has found on the device, so asking
        // before service discovery has finished ends here too. The empty list comes with an error
        // text, unlike a service that really has no characteristics.
        if (svc == nullptr) {
            subscribers->deliver([address, serviceUuid](BleCentralCallbacks& cb) {
                if (cb.characteristicsDiscovered) {
                    cb.characteristicsDiscovered(address, serviceUuid, {}, "unknown service");
                }
            });
            return;
        }
        // The key is the caller's own text, which service() later looks for. Asking again for the
        // same service replaces the object that setNotify() and write() use.
        peripheral->services[serviceUuid] = svc;
        QObject::connect(
            svc, &QLowEnergyService::stateChanged, &context,
            [this, address, serviceUuid, svc](QLowEnergyService::ServiceState s) {
                // The service passes through intermediate states first; its characteristics are
                // complete only in this one.
                if (s != QLowEnergyService::RemoteServiceDiscovered) {
                    return;
                }
                std::vector<std::string> uuids;
                for (const auto& characteristic : svc->characteristics()) {
                    uuids.push_back(uuidText(characteristic.uuid()));
                }
                subscribers->deliver([address, serviceUuid, uuids](BleCentralCallbacks& cb) {
                    if (cb.characteristicsDiscovered) {
                        cb.characteristicsDiscovered(address, serviceUuid, uuids, "");
                    }
                });
            });
        // Values the device sends by itself once setNotify() has enabled them. The callback
        // receives the device and the characteristic but not the service.
        QObject::connect(svc, &QLowEnergyService::characteristicChanged, &context,
                         [this, address](const QLowEnergyCharacteristic& characteristic,
                                         const QByteArray& value) {
                             const auto uuid = uuidText(characteristic.uuid());
                             Bytes bytes(value.begin(), value.end());
                             subscribers->deliver([address, uuid, bytes](BleCentralCallbacks& cb) {
                                 if (cb.valueUpdated) {
                                     cb.valueUpdated(address, uuid, bytes, "");
                                 }
                             });
                         });
        QObject::connect(
            svc, &QLowEnergyService::errorOccurred, &context,
            [this, address, serviceUuid](QLowEnergyService::ServiceError error) {
                // write() and setNotify() have long returned when the device refuses, so this
                // callback is the only way a subscriber learns of it.
                if (error == QLowEnergyService::CharacteristicWriteError ||
                    error == QLowEnergyService::DescriptorWriteError) {
                    subscribers->deliver([address, serviceUuid](BleCentralCallbacks& cb) {
                        if (cb.writeFailed) {
                            cb.writeFailed(address, serviceUuid, "write refused");
                        }
                    });
                } else if (error == QLowEnergyService::UnknownError ||
                           error == QLowEnergyService::OperationError) {
                    // Reported through the discovery callback with an empty list, so that whoever
                    // waits for the characteristics gets an answer. Read errors match neither
                    // branch and are not reported.
                    subscribers->deliver([address, serviceUuid](BleCentralCallbacks& cb) {
                        if (cb.characteristicsDiscovered) {
                            cb.characteristicsDiscovered(address, serviceUuid, {},
                                                         "service discovery failed");
                        }
                    });
                }
            });
        // Begins the discovery whose end the stateChanged handler above reports; connected first,
        // so no step is missed.
        svc->discoverDetails();
    }

    std::shared_ptr<Subscribers> subscribers;
    // The Qt parent of the controllers, services, agent and adapter, and also the receiver named
    // in their connections. It is declared after `subscribers`, so it is destroyed first and the
    // handlers are gone before the list they deliver to.
    QObject context;
    QBluetoothDeviceDiscoveryAgent* agent = nullptr;  // owned by context
    QBluetoothLocalDevice* local = nullptr;           // owned by context
    BleCentralState state = BleCentralState::unknown;
    std::map<std::string, QBluetoothDeviceInfo> known;  // every peripheral seen, by address
    std::map<std::string, Peripheral> peripherals;      // connecting or connected, by address
};

QtBleCentral::QtBleCentral()
    : subscribers_(std::make_shared<Subscribers>()), impl_(std::make_unique<Impl>(subscribers_)) {}

QtBleCentral::~QtBleCentral() = default;

// Registers the callbacks and then posts the current state to the new subscriber alone, so that it
// need not wait for the next change to learn whether Bluetooth is on.
std::unique_ptr<BleSubscription> QtBleCentral::subscribe(BleCentralCallbacks callbacks,
                                                         RunLoop& loop) {
    Subscribers::Entry entry{0, std::make_shared<BleCentralCallbacks>(std::move(callbacks)), &loop,
                             std::make_shared<std::atomic<bool>>(true)};
    {
        // Held only for the id and the insertion. The id is assigned before the entry is copied
        // into the list, since removal later matches on it.
        const std::lock_guard lock{subscribers_->mutex};
        entry.id = subscribers_->nextId++;
        subscribers_->entries.push_back(entry);
    }
    const auto current = impl_->state;
    loop.post([callbacks = entry.callbacks, alive = entry.alive, current] {
        if (*alive && callbacks->stateChanged) {
            callbacks->stateChanged(current);
        }
    });
    return std::make_unique<SubscriberToken<BleSubscription, Subscribers>>(subscribers_, entry.id,
                                                                           entry.alive);
}

BleCentralState QtBleCentral::state() const {
    return impl_->state;
}

// A request is not remembered: called while Bluetooth is off it does nothing, so a subscriber has
// to ask again once `stateChanged` reports poweredOn. An active scan is left running.
void QtBleCentral::startScan() {
    if (impl_->state == BleCentralState::poweredOn && !impl_->agent->isActive()) {
        impl_->agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    }
}

void QtBleCentral::stopScan() {
    impl_->agent->stop();
}

std::vector<BlePeripheralInfo> QtBleCentral::connectedPeripherals(std::string_view) {
    // BlueZ does not say which services a connected device offers before we connect ourselves:
    // every connected device seen before is offered, and the transport filters by name.
    std::vector<BlePeripheralInfo> result;
    if (impl_->state != BleCentralState::poweredOn) {
        return result;
    }
    for (const auto& address : impl_->local->connectedDevices()) {
        // The adapter lists addresses only, so a device that is connected but was never seen in a
        // scan is left out, as neither its name nor what connectTo() needs is known.
        const auto found = impl_->known.find(address.toString().toStdString());
        if (found != impl_->known.end()) {
            // There is no fresh measurement to go with this listing, so the signal strength is
            // given as 0.
            result.push_back({found->first, found->second.name().toStdString(), 0});
        }
    }
    return result;
}

void QtBleCentral::connect(const std::string& address) {
    impl_->connectTo(address);
}

// Only asks for the disconnection. The entry stays until the controller's signal reaches forget(),
// so a connect() made in between is ignored.
void QtBleCentral::disconnect(const std::string& address) {
    if (auto* peripheral = impl_->find(address); peripheral && peripheral->controller) {
        peripheral->controller->disconnectFromDevice();
    }
}

// The answer comes as `servicesDiscovered`; an address without a connection entry gets none.
void QtBleCentral::discoverServices(const std::string& address) {
    if (auto* peripheral = impl_->find(address); peripheral && peripheral->controller) {
        peripheral->controller->discoverServices();
    }
}

void QtBleCentral::discoverCharacteristics(const std::string& address,
                                           const std::string& serviceUuid) {
    impl_->discoverCharacteristics(address, serviceUuid);
}

void QtBleCentral::setNotify(const std::string& address, const std::string& serviceUuid,
                             const std::string& characteristicUuid, bool enabled) {
    auto* svc = impl_->service(address, serviceUuid);
    if (svc == nullptr) {
        return;
    }
    // An unknown characteristic yields an invalid object, whose descriptor is invalid as well, so
    // the single check below covers both cases.
    const auto characteristic = svc->characteristic(uuidFrom(characteristicUuid));
    const auto descriptor = characteristic.descriptor(
        QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    if (descriptor.isValid()) {
        // Notifications are switched on the device itself by writing this descriptor; a refusal
        // comes back later as `writeFailed`.
        svc->writeDescriptor(descriptor, enabled ? QLowEnergyCharacteristic::CCCDEnableNotification
                                                 : QLowEnergyCharacteristic::CCCDDisable);
    }
}

// A return of 0 means that the write was handed to Qt, not that the device accepted it. An
// undiscovered service gives noDevice and an unknown characteristic badArgument, both without a
// callback.
int QtBleCentral::write(const std::string& address, const std::string& serviceUuid,
                        const std::string& characteristicUuid, ByteView value) {
    auto* svc = impl_->service(address, serviceUuid);
    if (svc == nullptr) {
        return HidResult::noDevice;
    }
    const auto characteristic = svc->characteristic(uuidFrom(characteristicUuid));
    if (!characteristic.isValid()) {
        return HidResult::badArgument;
    }
    // QByteArray copies the bytes, so the view has to stay valid only during this call. Writing
    // with response makes the device acknowledge, which is what lets a refusal show up as an
    // error.
    svc->writeCharacteristic(characteristic,
                             QByteArray(reinterpret_cast<const char*>(value.data()),
                                        static_cast<qsizetype>(value.size())),
                             QLowEnergyService::WriteWithResponse);
    return 0;
}

std::size_t QtBleCentral::maximumWriteLength(const std::string& address) const {
    auto* peripheral = impl_->find(address);
    if (peripheral == nullptr || !peripheral->controller) {
        return 0;
    }
    const int mtu = peripheral->controller->mtu();
    // An MTU of 23 leaves 20 bytes for the value. Qt gives -1 while the MTU is unknown, and the
    // comparison turns that into 0 instead of letting a negative number wrap to a huge size.
    return mtu > 3 ? static_cast<std::size_t>(mtu - 3) : 0;  // the ATT header takes three bytes
}

}  // namespace quorvel
