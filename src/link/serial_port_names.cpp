/*
 * Finds a port's friendly name in two registry steps. The port name gives a device path under the
 * COM Name Arbiter key. The first three "#"-separated parts of that path then name the device's
 * key under Enum, whose FriendlyName value is returned. An empty or missing value at any step
 * gives an empty string.
 */
#include "link/serial_port_names.h"

#include <QStringList>

const QString kComNameArbiterKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\COM Name Arbiter\\Devices");
const QString kDeviceEnumKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum");

QString RegistryFriendlyName(Registry& registry, const QString& portName) {
  const std::unique_ptr<RegistryKey> ports = registry.openKey(kComNameArbiterKey, false);
  if (!ports) return QString();
  const std::optional<QString> devicePath = ports->readText(portName);
  if (!devicePath || devicePath->isEmpty()) return QString();

  // "\\?\ftdibus#VID_0403+PID_6001+A1B2C3D4A#0000#{86e0d1e0-...}": the first
  // three parts name the device's key; the rest is not used.
  const QStringList parts = devicePath->split(QLatin1Char('#'));
  // Fewer than three parts cannot name a device key.
  if (parts.size() < 3) return QString();
  QString bus = parts[0];
  const int prefix = static_cast<int>(bus.indexOf(QStringLiteral("\\\\?\\")));
  // The "\\?\" prefix is removed, so only the bus name, such as ftdibus, joins the Enum path.
  if (prefix >= 0) bus.remove(prefix, 4);
  const QString deviceKey = kDeviceEnumKey + QLatin1Char('\\') + bus + QLatin1Char('\\') + parts[1] +
                            QLatin1Char('\\') + parts[2];

  const std::unique_ptr<RegistryKey> device = registry.openKey(deviceKey, true);
  if (!device) return QString();
  return device->readText(QStringLiteral("FriendlyName")).value_or(QString());
}

QString DescribedFriendlyName(const QString& description, const QString& portName) {
  if (description.isEmpty()) return portName;
  return description + QStringLiteral(" (") + portName + QLatin1Char(')');
}
