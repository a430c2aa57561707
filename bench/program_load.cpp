// Measures the whole program under a full bus: the main window connected to
// a pseudo-terminal (the device list is the only thing replaced) while a child
// process plays 48 converter frames and 4 pitch-unit frames a second on the
// other side. Reports the CPU seconds per 30 s with the raw-stream tab shown,
// then with the values tab shown, the peak memory and the time from start to
// an exposed window: once offscreen and once on the X server of DISPLAY, each
// in a process of its own. Then feeds 100 000 converter frames as fast as the
// receiver takes them through an in-memory port and samples the memory.
//
// Usage: program_load [seconds per tab, default 30]
//        program_load --one SECONDS [raw|values]
//          one process on the platform QT_QPA_PLATFORM names, both tabs or
//          one (for a profiler); prints a RESULT line.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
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

// Runs the event loop for ms with no timer of its own but the deadline, so
// that the program's own wake-ups are all that is measured.
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// CPU seconds per 30 s with one tab shown, after a second to settle.
double busPhase(WindowMain* window, int tab, int seconds) {
  window->TabPanel1()->setCurrentIndex(tab);
  runFor(1000);
  const double cpu0 = cpuSeconds();
  runFor(seconds * 1000);
  return (cpuSeconds() - cpu0) * 30.0 / seconds;
}

// One platform in this process: the window on the pseudo-terminal, the tabs
// asked for, then one RESULT line (-1 for a tab not measured).
int runOne(int argc, char** argv, int seconds, const char* only) {
  const double start = monotonicMs();
  const bool raw = !only || std::strcmp(only, "raw") == 0;
  const bool values = !only || std::strcmp(only, "values") == 0;
  // A connected window logs into the Documents folder: a home of its own.
  QTemporaryDir home;
  if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("Documents"))) return 1;
  qputenv("HOME", home.path().toLocal8Bit());
  PtyPort pty;
  if (!pty.ok()) return 1;
  const pid_t child = fork();
  if (child == 0) {
    sleep(1);  // let the program connect first
    playBus(pty, (raw + values) * (seconds + 1) + 3);
  }

  QApplication app(argc, argv);
  auto list = std::make_unique<FakeSerialDevices>();
  list->devices.push_back({pty.slavePath(), QString()});
  auto* window = new WindowMain(nullptr, std::move(list));
  window->show();
  RunEventsUntil([window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 10000);
  const double exposedMs = monotonicMs() - start;
  window->PortListUpdater()->fire();
  window->ConnectButton()->click();
  if (window->SerialPortsPopupMenu()->isEnabled()) return 2;
  runFor(1000);  // the bus starts

  const double rawCpu = raw ? busPhase(window, 1, seconds) : -1;
  const double valuesCpu = values ? busPhase(window, 0, seconds) : -1;
  kill(child, SIGTERM);
  std::printf("RESULT %s raw %.3f values %.3f peak %ld exposed %.0f U_in %.2f\n",
              qPrintable(QGuiApplication::platformName()), rawCpu, valuesCpu, peakKiB(), exposedMs,
              window->state.converter.U_in);
  delete window;
  return 0;
}

// Runs runOne in a child on one platform and prints its row of the table.
void runPlatform(const char* self, const char* platform, int seconds) {
  const std::string command = std::string("QT_QPA_PLATFORM=") + platform + " '" + self + "' --one " +
                              std::to_string(seconds) + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return;
  char line[512];
  bool seen = false;
  while (std::fgets(line, sizeof line, out)) {
    char name[64] = {};
    double raw = 0, values = 0, exposed = 0, uin = 0;
    long peak = 0;
    if (std::sscanf(line, "RESULT %63s raw %lf values %lf peak %ld exposed %lf U_in %lf", name, &raw, &values, &peak,
                    &exposed, &uin) == 6) {
      std::printf("%-10s %14.2f %14.2f %10ld %12.0f\n", name, raw, values, peak / 1024, exposed);
      seen = true;
    }
  }
  const int status = pclose(out);
  if (!seen) std::printf("%-10s failed (status %d)\n", platform, status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--one") == 0)
    return runOne(argc, argv, std::max(1, atoi(argv[2])), argc > 3 ? argv[3] : nullptr);

  const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  std::printf("bus of 48 converter frames/s for %d s per tab\n", seconds);
  std::printf("%-10s %14s %14s %10s %12s\n", "platform", "raw CPU s/30s", "values s/30s", "peak MiB",
              "exposed ms");
  std::fflush(stdout);
  runPlatform(argv[0], "offscreen", seconds);
  std::fflush(stdout);
  if (std::getenv("DISPLAY"))
    runPlatform(argv[0], "xcb", seconds);
  else
    std::printf("%-10s skipped: no DISPLAY\n", "xcb");
  std::fflush(stdout);

  // A long stream through the whole window, as fast as passes can run.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  auto fake = std::make_unique<FakeSerialConnection>();
  FakeSerialConnection* port = fake.get();
  auto* window = new WindowMain(std::move(fake), std::make_unique<FakeSerialDevices>());
  window->show();
  window->TabPanel1()->setCurrentIndex(1);
  const QByteArray frame = converter();
  std::printf("in-memory stream, raw-stream tab shown\nframes  RSS(KiB)\n");
  for (int i = 1; i <= 100000; ++i) {
    port->feed(frame);
    window->TimerReceptionRS485()->fire();
    if (i % 100 == 0) QCoreApplication::processEvents();
    if (i % 10000 == 0) std::printf("%6d  %ld\n", i, rssKiB());
  }
  std::printf("peak RSS %ld KiB\n", peakKiB());
  delete window;
  return 0;
}
