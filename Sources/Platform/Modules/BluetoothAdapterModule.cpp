// The Bluetooth adapter module: the Bluetooth LE central over Qt Bluetooth (see AdapterModule).

#include "Platform/Modules/AdapterModule.h"
#include "Platform/QtBluetooth/QtBleCentral.h"

QUORVEL_ADAPTER_MODULE(quorvel::BleCentral, quorvel::QtBleCentral)
