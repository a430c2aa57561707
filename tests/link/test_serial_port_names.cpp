// Friendly names of the ports: the registry lookup, the system's description
// where there is no registry, and which one the port list uses.
#include <gtest/gtest.h>

#include "link/serial_port_names.h"
#include "link/serial_port_panel.h"
#include "support/fake_serial_connection.h"
#include "support/fake_serial_devices.h"
#include "support/in_memory_registry.h"
#include "support/qt_print.h"

namespace {

// Registry key whose values map a port name to a device path; each test writes its port's path
// here as a text value.
const QString kArbiter =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\COM Name Arbiter\\Devices");
// The trailing backslash lets a device key be appended directly, so kEnum + "ROOT\\PORTS\\0000" is
// the full path of the key that holds FriendlyName.
const QString kEnum = QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\");

// One row of the lookup table: devicePath goes under the arbiter for COM3, and deviceKey says
// which Enum key, if any, exists to answer it.
struct NameCase {
  const char* what;
  QString devicePath;     // the arbiter's value for COM3
  QString deviceKey;      // below Enum\, where FriendlyName is set ("" for none)
  const char* friendlyName;  // nullptr: no such value
  QString expected;
};

TEST(RegistryFriendlyName, FollowsTheArbiterToTheDeviceKey) {
  // The device path is split at '#', and its first three parts are joined with backslashes to form
  // the key. For example, "ACPI#PNP0501#1" becomes ACPI\PNP0501\1, and parts past the third are
  // dropped. The "\\?\" prefix is removed once, even from the middle of the first part, and is
  // kept in later parts. Fewer than three parts read nothing, and key names match regardless of
  // case.
  const NameCase cases[] = {
      {"four parts, the fourth unused", "\\\\?\\FTDIBUS#VID_0403+PID_6001+A1#0000#{86e0d1e0-8089-11d0-9ce4-08003e301f73}",
       "FTDIBUS\\VID_0403+PID_6001+A1\\0000", "USB Serial Port (COM3)", "USB Serial Port (COM3)"},
      {"three parts", "ACPI#PNP0501#1", "ACPI\\PNP0501\\1", "Communications Port (COM3)",
       "Communications Port (COM3)"},
      {"five parts use the first three", "\\\\?\\USB#VID_1A86#5&1#{guid}#extra", "USB\\VID_1A86\\5&1", "CH340 (COM3)",
       "CH340 (COM3)"},
      {"prefix removed once", "\\\\?\\\\\\?\\ROOT#PORTS#0000", "\\\\?\\ROOT\\PORTS\\0000", "Twice", "Twice"},
      {"prefix removed inside the first part", "X\\\\?\\Y#A#B", "XY\\A\\B", "Inside", "Inside"},
      {"prefix kept in the second part", "ROOT#\\\\?\\PORTS#0000", "ROOT\\\\\\?\\PORTS\\0000", "Kept", "Kept"},
      {"two parts", "ROOT#PORTS", "ROOT\\PORTS", "Never read", ""},
      {"one part", "ROOT", "", nullptr, ""},
      {"empty path", "", "", nullptr, ""},
      {"device key without the value", "ROOT#PORTS#0000", "ROOT\\PORTS\\0000", nullptr, ""},
      {"empty friendly name", "ROOT#PORTS#0000", "ROOT\\PORTS\\0000", "", ""},
      {"case of key and value names", "root#ports#0000", "ROOT\\PORTS\\0000", "Folded", "Folded"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh registry for each row, so keys left by an earlier row cannot answer a later one.
    InMemoryRegistry registry;
    registry.setText(kArbiter, QStringLiteral("COM3"), c.devicePath);
    // An empty deviceKey means no Enum key is made, for rows whose path yields no key.
    if (!c.deviceKey.isEmpty()) {
      registry.addKey(kEnum + c.deviceKey);
      // nullptr makes the key without the value, which differs from "", which sets the value to
      // empty text.
      if (c.friendlyName)
        registry.setText(kEnum + c.deviceKey, QStringLiteral("FriendlyName"), QString::fromUtf8(c.friendlyName));
    }
    EXPECT_EQ(RegistryFriendlyName(registry, QStringLiteral("COM3")), c.expected);
  }
}

TEST(RegistryFriendlyName, EveryFailureGivesEmptyText) {
  InMemoryRegistry registry;
  EXPECT_EQ(RegistryFriendlyName(registry, QStringLiteral("COM3")), QString());  // no arbiter key
  // The arbiter key is only read, never created, by a failed lookup.
  EXPECT_FALSE(registry.hasKey(kArbiter));  // and it is not created

  registry.setText(kArbiter, QStringLiteral("COM4"), QStringLiteral("ROOT#PORTS#0000"));
  EXPECT_EQ(RegistryFriendlyName(registry, QStringLiteral("COM3")), QString());  // no value for the port

  // A missing device key is opened with creation: empty, so no name.
  registry.setText(kArbiter, QStringLiteral("COM3"), QStringLiteral("ROOT#PORTS#0001"));
  EXPECT_EQ(RegistryFriendlyName(registry, QStringLiteral("COM3")), QString());
  // The lookup leaves the newly created device key behind in the registry.
  EXPECT_TRUE(registry.hasKey(kEnum + QStringLiteral("ROOT\\PORTS\\0001")));

  // One that cannot be created either.
  registry.setText(kArbiter, QStringLiteral("COM5"), QStringLiteral("ROOT#PORTS#0002"));
  // With creation refused, COM5's missing device key 0002 cannot be opened at all, and the result
  // is still empty.
  registry.readOnly = true;
  EXPECT_EQ(RegistryFriendlyName(registry, QStringLiteral("COM5")), QString());
}

TEST(DescribedFriendlyName, DescriptionThenPortElseThePortAlone) {
  EXPECT_EQ(DescribedFriendlyName(QStringLiteral("FT232R USB UART"), QStringLiteral("ttyUSB0")),
            QStringLiteral("FT232R USB UART (ttyUSB0)"));
  // An empty description gives the bare port name, with no empty parentheses.
  EXPECT_EQ(DescribedFriendlyName(QString(), QStringLiteral("ttyS0")), QStringLiteral("ttyS0"));
}

// The port list names its rows from the registry when it has one, else from
// the devices' descriptions.
class NullPortView : public PortView {
 public:
  // Keeps only the row texts; every other window call is ignored, and no row is ever selected.
  int portRowCount() const override { return static_cast<int>(rows.size()); }
  void removeAllPortRows() override { rows.clear(); }
  void addPortRow(const QString& text) override { rows.append(text); }
  QString portRowText(int row) const override { return rows.value(row); }
  int selectedPortRow() const override { return -1; }
  void setSelectedPortRow(int) override {}
  bool portListEnabled() const override { return true; }
  void setPortListEnabled(bool) override {}
  void setConnectEnabled(bool) override {}
  void setConnectCaption(const QString&) override {}
  void pressConnectButton() override {}
  void setLogCheckBoxEnabled(bool) override {}
  void setHPUMenuEnabled(bool) override {}
  void setHPUEEPROMEnabled(bool) override {}
  void setLabel1Text(const QString&) override {}
  void setLabel1TextColor(uint32_t) override {}
  void showMessage(const QString&) override {}
  void beep() override {}
  void openUrl(const QString&) override {}
  QStringList rows;
};

TEST(PortListNames, RegistryWhenThereIsOneElseTheDescription) {
  WindowMainState state;
  FakeSerialConnection serial;
  FakeSerialDevices devices;
  devices.devices = {{QStringLiteral("ttyUSB0"), QStringLiteral("FT232R USB UART")}, {QStringLiteral("ttyS0"), QString()}};
  NullPortView view;

  // No timer and no registry, so rows come from DescribedFriendlyName.
  SerialPortPanel withoutRegistry{state, serial, devices, view, nullptr};
  withoutRegistry.PortListUpdater_Action();
  EXPECT_EQ(view.rows, (QStringList{QStringLiteral("FT232R USB UART (ttyUSB0)"), QStringLiteral("ttyS0")}));

  InMemoryRegistry registry;
  // The arbiter is looked up with the device's port name as it stands, here ttyUSB0.
  registry.setText(kArbiter, QStringLiteral("ttyUSB0"), QStringLiteral("FTDIBUS#A#0000"));
  registry.setText(kEnum + QStringLiteral("FTDIBUS\\A\\0000"), QStringLiteral("FriendlyName"), QStringLiteral("USB Serial Port"));
  SerialPortPanel withRegistry{state, serial, devices, view, nullptr, &registry};
  // The same view is reused, so its rows are cleared before the second refresh.
  view.rows.clear();
  withRegistry.PortListUpdater_Action();
  // ttyS0 has no arbiter value, so its row is empty rather than falling back to the description.
  EXPECT_EQ(view.rows, (QStringList{QStringLiteral("USB Serial Port"), QString()}));  // one row per device
}

}  // namespace
