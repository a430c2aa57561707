// A pseudo-terminal pair standing in for a serial adapter: the program opens
// the slave side by its path, the test plays the bus on the master side.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class PtyPort {
 public:
  // Opens the pair; the slave is put in raw mode, the master made non-blocking.
  PtyPort();
  ~PtyPort();
  PtyPort(const PtyPort&) = delete;
  PtyPort& operator=(const PtyPort&) = delete;

  bool ok() const { return master_ >= 0 && slave_ >= 0; }
  // "/dev/pts/N", the port name to open.
  QString slavePath() const { return slavePath_; }
  // The slave side held open by the test, to read its line settings.
  int slaveFd() const { return slave_; }

  // Writes to the master side; the number of bytes written (-1 on error).
  int64_t writeMaster(const QByteArray& bytes);
  // Everything waiting on the master side (what the program wrote).
  QByteArray readMaster();
  // Closes the master side: the slave side hangs up, as when an adapter is
  // pulled out.
  void closeMaster();

 private:
  int master_ = -1;
  int slave_ = -1;
  QString slavePath_;
};
