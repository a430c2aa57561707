/*
 * count() copies QSerialPortInfo's ports into parallel name and description lists; both lookups
 * read that copy until the next count().
 */
#include "platform/serial_devices.h"

#include <QSerialPortInfo>

int QtSerialDevices::count() {
  names_.clear();
  descriptions_.clear();
  const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
  for (const QSerialPortInfo& info : ports) {
    names_.append(info.portName());
    descriptions_.append(info.description());
  }
  return static_cast<int>(names_.size());
}

// QStringList::value gives "" for any index outside the copy.
QString QtSerialDevices::portName(int index) const { return names_.value(index); }

QString QtSerialDevices::description(int index) const { return descriptions_.value(index); }
