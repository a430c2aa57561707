// Friendly names of serial ports for the port list: from the registry where
// there is one, else from the system's description of the device.
#pragma once

#include <QString>

#include "platform/registry.h"

// Where the registry's list of ports names each port's device path.
extern const QString kComNameArbiterKey;
// Above the device keys that hold the "FriendlyName" values.
extern const QString kDeviceEnumKey;

// The registry's friendly name of a port such as "COM3"; "" when any step of
// the lookup fails. Never fails otherwise and shows nothing.
QString RegistryFriendlyName(Registry& registry, const QString& portName);

// Without a registry: "FT232R USB UART (ttyUSB0)", or the port name alone
// when the system has no description, so that no row is blank.
QString DescribedFriendlyName(const QString& description, const QString& portName);
