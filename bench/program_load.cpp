// Measures the whole program under a full bus: the main window connected to
// a pseudo-terminal (the device list is the only thing replaced) while a child
// process plays 48 converter frames and 4 pitch-unit frames a second on the
// other side. Reports CPU seconds and memory with the raw-stream tab shown,
// then hidden; then feeds 100 000 converter frames as fast as the receiver
// takes them through an in-memory port and samples the memory as it goes.
//
// Usage: program_load [seconds per phase, default 30]
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <csignal>

#include "main_window/window_main.h"
#include "support/fake_serial_connection.h"
#include "support/fake_serial_devices.h"
#include "support/frames.h"
#include "support/pty_port.h"
#include "support/run_events.h"

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The process's peak resident memory (VmHWM).
long peakKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

long rssKiB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> parts = f.readAll().split(' ');
  return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

QByteArray converter() { return frames::converterFrame(485, 245, 123, 456, 100, 0); }
QByteArray hpu() { return frames::hpuFrame(250, 0x00, 0x00, 0x01); }

// The child: 48 converter frames a second, every twelfth followed by a
// pitch-unit frame, paced by the monotonic clock.
[[noreturn]] void playBus(PtyPort& pty, int seconds) {
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  const long stepNs = 1000000000L / 48;
  for (long i = 0; i < 48L * seconds; ++i) {
    QByteArray out = converter();
    if (i % 12 == 0) out += hpu();
    pty.writeMaster(out);
    next.tv_nsec += stepNs;
    while (next.tv_nsec >= 1000000000L) {
      next.tv_nsec -= 1000000000L;
      ++next.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
  }
  _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  const int phase = argc > 1 ? atoi(argv[1]) : 30;
  PtyPort pty;
  if (!pty.ok()) return 1;
  const pid_t child = fork();
  if (child == 0) {
    sleep(1);  // let the program connect first
    playBus(pty, 2 * phase + 2);
  }

  QApplication app(argc, argv);
  auto list = std::make_unique<FakeSerialDevices>();
  list->devices.push_back({pty.slavePath(), QString()});
  auto* window = new WindowMain(nullptr, std::move(list));
  window->show();
  window->PortListUpdater()->fire();
  window->ConnectButton()->click();
  if (window->SerialPortsPopupMenu()->isEnabled()) return 2;

  const double cpu0 = cpuSeconds();
  window->TabPanel1()->setCurrentIndex(1);
  RunEvents(1000 + phase * 1000);
  const double cpu1 = cpuSeconds();
  const long rss1 = rssKiB();
  window->TabPanel1()->setCurrentIndex(0);
  RunEvents(phase * 1000);
  const double cpu2 = cpuSeconds();
  const long rss2 = rssKiB();
  kill(child, SIGTERM);
  std::printf("bus phase, raw-stream tab shown: %.2f CPU s in %d s (%.1f%%), RSS %ld KiB\n", cpu1 - cpu0, phase + 1,
              100.0 * (cpu1 - cpu0) / (phase + 1), rss1);
  std::printf("bus phase, values tab shown:     %.2f CPU s in %d s (%.1f%%), RSS %ld KiB\n", cpu2 - cpu1, phase,
              100.0 * (cpu2 - cpu1) / phase, rss2);
  std::printf("converter frames decoded: last U_in %.2f; peak RSS so far %ld KiB\n", window->state.converter.U_in,
              peakKiB());
  delete window;

  // A long stream through the whole window, as fast as passes can run.
  auto fake = std::make_unique<FakeSerialConnection>();
  FakeSerialConnection* port = fake.get();
  window = new WindowMain(std::move(fake), std::make_unique<FakeSerialDevices>());
  window->show();
  window->TabPanel1()->setCurrentIndex(1);
  const QByteArray frame = converter();
  std::printf("frames  RSS(KiB)\n");
  for (int i = 1; i <= 100000; ++i) {
    port->feed(frame);
    window->TimerReceptionRS485_Action();
    if (i % 100 == 0) QCoreApplication::processEvents();
    if (i % 10000 == 0) std::printf("%6d  %ld\n", i, rssKiB());
  }
  std::printf("peak RSS %ld KiB\n", peakKiB());
  delete window;
  return 0;
}
