/*
 * Opens a pseudo-terminal pair and puts the slave side in raw mode. It makes the master side
 * non-blocking, so reads return at once when nothing waits. Writes loop until all bytes are taken,
 * and each descriptor is closed once.
 */
#include "support/pty_port.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

PtyPort::PtyPort() {
  char name[256] = {};
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    master_ = slave_ = -1;
    return;
  }
  slavePath_ = QString::fromLocal8Bit(name);
  termios t{};
  if (tcgetattr(slave_, &t) == 0) {
    // Raw mode passes every byte unchanged, with no echo or line editing.
    cfmakeraw(&t);
    tcsetattr(slave_, TCSANOW, &t);
  }
  const int flags = fcntl(master_, F_GETFL);
  fcntl(master_, F_SETFL, flags | O_NONBLOCK);
}

PtyPort::~PtyPort() {
  closeMaster();
  if (slave_ >= 0) ::close(slave_);
}

int64_t PtyPort::writeMaster(const QByteArray& bytes) {
  if (master_ < 0) return -1;
  int64_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      // A write that fails after some bytes went out reports how many did.
      return done > 0 ? done : -1;
    }
    done += n;
  }
  return done;
}

QByteArray PtyPort::readMaster() {
  QByteArray out;
  if (master_ < 0) return out;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<int>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // nothing waiting (EAGAIN), or no slave open (EIO)
  }
  return out;
}

void PtyPort::closeMaster() {
  if (master_ < 0) return;
  ::close(master_);
  // Marking it closed makes the destructor's call do nothing.
  master_ = -1;
}
