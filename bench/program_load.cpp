// Measures the whole program under a full bus: the main window connected to
// a pseudo-terminal (the device list is the only thing replaced) while a child
// process plays 48 converter frames and 4 pitch-unit frames a second on the
// other side. Beside it, in the same run, the floor: bare_reader, a bare Qt
// program that reads the same bus the way the program must (the data-received
// event starts the 10 ms receive timer, whose ticks run a receive state
// machine until no byte is left). Three interleaved rounds, each measuring the
// floor, the program's two tabs with the input-voltage alarm off and on, and
// the floor again, offscreen and on the X server of DISPLAY, each in a process
// of its own; every tab is reported in CPU seconds per 30 s and as a ratio to
// the mean of the two floors around it, since only ratios within one run
// compare on a shared machine.
// Then feeds 100 000 converter frames as fast as the receiver takes them
// through an in-memory port and samples the memory.
//
// Usage: program_load [seconds per measurement, default 30] [rounds, default 3]
//        program_load --one SECONDS [raw|values|both] [on|off] [counts]
//          one process on the platform QT_QPA_PLATFORM names, both tabs or
//          one (for a profiler), the alarm off unless "on"; prints a RESULT
//          line, and with "counts" how often each widget was painted and the
//          window's backing store flushed while measuring.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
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
#include <vector>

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

// U_in is the word over 10: 48.5 V lies under the input-voltage threshold
// (53.0 V), 54.5 V over it, so that the alarm's rectangle blinks.
QByteArray converter(bool alarm = false) { return frames::converterFrame(alarm ? 545 : 485, 245, 123, 456, 100, 0); }
QByteArray hpu() { return frames::hpuFrame(250, 0x00, 0x00, 0x01); }

// The child: 48 converter frames a second, every twelfth followed by a
// pitch-unit frame, paced by the monotonic clock.
[[noreturn]] void playBus(PtyPort& pty, int seconds, bool alarm) {
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  const long stepNs = 1000000000L / 48;
  for (long i = 0; i < 48L * seconds; ++i) {
    QByteArray out = converter(alarm);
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

// Counts paint events per widget (by object name, else class) and the
// window's repaint-and-flush passes, while switched on.
class EventCounts : public QObject {
 public:
  bool on = false;
  QMap<QString, long> counts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!on) return false;
    const QString name = watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                          : watched->objectName();
    if (event->type() == QEvent::Paint) {
      ++counts[QStringLiteral("paint ") + name];
    } else if (event->type() == QEvent::PaletteChange && watched->isWidgetType() &&
               !static_cast<QWidget*>(watched)->parentWidget()->testAttribute(Qt::WA_SetPalette)) {
      ++counts[QStringLiteral("palette ") + name];
    } else if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
      ++counts[QStringLiteral("flush window")];
    }
    return false;
  }
};

// CPU seconds per 30 s with one tab shown, after a second to settle.
double busPhase(WindowMain* window, int tab, int seconds, EventCounts* counts) {
  window->TabPanel1()->setCurrentIndex(tab);
  runFor(1000);
  const double cpu0 = cpuSeconds();
  if (counts) counts->on = true;
  runFor(seconds * 1000);
  const double cpu = (cpuSeconds() - cpu0) * 30.0 / seconds;
  if (counts) {
    counts->on = false;
    for (auto it = counts->counts.cbegin(); it != counts->counts.cend(); ++it)
      std::printf("COUNT %s %s %.1f/s\n", tab == 1 ? "raw" : "values", qPrintable(it.key()),
                  double(it.value()) / seconds);
    counts->counts.clear();
  }
  return cpu;
}

// One platform in this process: the window on the pseudo-terminal, the tabs
// asked for, then one RESULT line (-1 for a tab not measured).
int runOne(int argc, char** argv, int seconds, const char* only, bool alarm, bool withCounts) {
  const double start = monotonicMs();
  const bool both = !only || std::strcmp(only, "both") == 0;
  const bool raw = both || std::strcmp(only, "raw") == 0;
  const bool values = both || std::strcmp(only, "values") == 0;
  // A connected window logs into the Documents folder: a home of its own.
  QTemporaryDir home;
  if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("Documents"))) return 1;
  qputenv("HOME", home.path().toLocal8Bit());
  PtyPort pty;
  if (!pty.ok()) return 1;
  const pid_t child = fork();
  if (child == 0) {
    sleep(1);  // let the program connect first
    playBus(pty, (raw + values) * (seconds + 1) + 3, alarm);
  }

  QApplication app(argc, argv);
  EventCounts counts;
  if (withCounts) app.installEventFilter(&counts);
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

  EventCounts* c = withCounts ? &counts : nullptr;
  const double rawCpu = raw ? busPhase(window, 1, seconds, c) : -1;
  const double valuesCpu = values ? busPhase(window, 0, seconds, c) : -1;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  std::printf("RESULT %s raw %.3f values %.3f peak %ld exposed %.0f U_in %.2f threshold %.2f\n",
              qPrintable(QGuiApplication::platformName()), rawCpu, valuesCpu, peakKiB(), exposedMs,
              window->state.converter.U_in, window->state.alarms.ValeurAlarmeUin);
  delete window;
  return 0;
}

// One program or floor measurement, from the RESULT line of a child.
struct ProgramRun {
  bool ok = false;
  double raw = 0, values = 0, exposed = 0, uin = 0, threshold = 0;
  long peak = 0;
};

// Runs runOne in a child on one platform.
ProgramRun runProgram(const char* self, const char* platform, int seconds, bool alarm) {
  const std::string command = std::string("QT_QPA_PLATFORM=") + platform + " '" + self + "' --one " +
                              std::to_string(seconds) + " both " + (alarm ? "on" : "off") + " 2>/dev/null";
  ProgramRun run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    char name[64] = {};
    if (std::sscanf(line, "RESULT %63s raw %lf values %lf peak %ld exposed %lf U_in %lf threshold %lf", name,
                    &run.raw, &run.values, &run.peak, &run.exposed, &run.uin, &run.threshold) == 7)
      run.ok = true;
  }
  pclose(out);
  // The alarm must be what the row says it is.
  if (run.ok && (run.uin > run.threshold) != alarm) run.ok = false;
  return run;
}

// Runs bare_reader on one platform over a pseudo-terminal of its own, with the
// same bus played into it; its CPU seconds per 30 s, or -1.
double runFloor(const char* platform, int seconds) {
  PtyPort pty;
  if (!pty.ok()) return -1;
  const pid_t child = fork();
  if (child == 0) {
    sleep(1);  // let the reader open the port first
    playBus(pty, seconds + 6, false);
  }
  const std::string command = std::string("QT_QPA_PLATFORM=") + platform + " '" + FENDREL_BARE_READER + "' '" +
                              pty.slavePath().toStdString() + "' " + std::to_string(seconds) + " 2>/dev/null";
  double cpu = -1;
  long frames = 0, bad = 0;
  if (FILE* out = popen(command.c_str(), "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
      double c = 0;
      if (std::sscanf(line, "RESULT floor %lf frames %ld bad %ld", &c, &frames, &bad) == 3) cpu = c;
    }
    pclose(out);
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  // It must have read the bus: 52 frames a second, none of them refused.
  if (bad != 0 || frames < 50L * seconds) return -1;
  return cpu;
}

std::string ratioCell(double cpu, double floor) {
  char cell[32];
  if (cpu < 0 || floor <= 0)
    std::snprintf(cell, sizeof cell, "%-13s", "failed");
  else
    std::snprintf(cell, sizeof cell, "%5.2f (%4.1fx)", cpu, cpu / floor);
  return cell;
}

struct Ratios {
  std::vector<double> rawOff, valuesOff, rawOn, valuesOn;
};

// The CPU seconds of every round, for the lowest-to-lowest comparison: a busy
// machine only ever adds time, so the lowest of the rounds is the least noisy.
struct Lowest {
  double floor = -1, rawOff = -1, valuesOff = -1, rawOn = -1, valuesOn = -1;
  static void take(double& lowest, double value) {
    if (value > 0 && (lowest < 0 || value < lowest)) lowest = value;
  }
};

std::string lowestCell(double cpu, double floor) {
  char cell[48];
  if (cpu < 0 || floor <= 0) return "-";
  std::snprintf(cell, sizeof cell, "%.2f (%.2f)", cpu / floor, cpu);
  return cell;
}

std::string spread(std::vector<double> v) {
  if (v.empty()) return "-";
  std::sort(v.begin(), v.end());
  char cell[48];
  std::snprintf(cell, sizeof cell, "%.2f [%.2f-%.2f]", v[v.size() / 2], v.front(), v.back());
  return cell;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--one") == 0)
    return runOne(argc, argv, std::max(1, atoi(argv[2])), argc > 3 ? argv[3] : nullptr,
                  argc > 4 && std::strcmp(argv[4], "on") == 0, argc > 5 && std::strcmp(argv[5], "counts") == 0);

  const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
  std::vector<const char*> platforms = {"offscreen"};
  if (std::getenv("DISPLAY")) platforms.push_back("xcb");
  std::printf("bus of 48 converter frames/s, a pitch-unit frame after every twelfth; %d s per measurement\n",
              seconds);
  std::printf("CPU s per 30 s, and (ratio to the floor: the mean of the floors before and after the program);\n"
              "alarm on: U_in 54.5 V over 53.0 V\n");
  if (!std::getenv("DISPLAY")) std::printf("xcb skipped: no DISPLAY\n");
  std::printf("%-5s %-9s %-10s | %-13s %-13s | %-13s %-13s | %8s %10s\n", "round", "platform", "floor", "raw off",
              "values off", "raw on", "values on", "peak MiB", "exposed ms");
  std::fflush(stdout);
  std::vector<Ratios> ratios(platforms.size());
  std::vector<Lowest> lowest(platforms.size());
  for (int round = 1; round <= rounds; ++round) {
    for (size_t p = 0; p < platforms.size(); ++p) {
      const double floorBefore = runFloor(platforms[p], seconds);
      const ProgramRun off = runProgram(argv[0], platforms[p], seconds, false);
      const ProgramRun on = runProgram(argv[0], platforms[p], seconds, true);
      const double floorAfter = runFloor(platforms[p], seconds);
      const double floor = floorBefore > 0 && floorAfter > 0 ? (floorBefore + floorAfter) / 2 : -1;
      auto cell = [&](const ProgramRun& r, double cpu) { return ratioCell(r.ok ? cpu : -1, floor); };
      std::printf("%-5d %-9s %4.2f, %4.2f | %s %s | %s %s | %8ld %10.0f\n", round, platforms[p], floorBefore,
                  floorAfter, cell(off, off.raw).c_str(), cell(off, off.values).c_str(), cell(on, on.raw).c_str(),
                  cell(on, on.values).c_str(), off.peak / 1024, off.exposed);
      std::fflush(stdout);
      Lowest& low = lowest[p];
      Lowest::take(low.floor, floorBefore);
      Lowest::take(low.floor, floorAfter);
      if (off.ok) {
        Lowest::take(low.rawOff, off.raw);
        Lowest::take(low.valuesOff, off.values);
      }
      if (on.ok) {
        Lowest::take(low.rawOn, on.raw);
        Lowest::take(low.valuesOn, on.values);
      }
      if (floor <= 0) continue;
      if (off.ok) {
        ratios[p].rawOff.push_back(off.raw / floor);
        ratios[p].valuesOff.push_back(off.values / floor);
      }
      if (on.ok) {
        ratios[p].rawOn.push_back(on.raw / floor);
        ratios[p].valuesOn.push_back(on.values / floor);
      }
    }
  }
  std::printf("\nratio to the floor: median [lowest-highest] of the rounds\n");
  std::printf("%-9s %-18s %-18s %-18s %-18s\n", "platform", "raw off", "values off", "raw on", "values on");
  for (size_t p = 0; p < platforms.size(); ++p)
    std::printf("%-9s %-18s %-18s %-18s %-18s\n", platforms[p], spread(ratios[p].rawOff).c_str(),
                spread(ratios[p].valuesOff).c_str(), spread(ratios[p].rawOn).c_str(),
                spread(ratios[p].valuesOn).c_str());
  std::printf("lowest of the rounds over the lowest floor (lowest CPU s per 30 s)\n");
  for (size_t p = 0; p < platforms.size(); ++p) {
    const Lowest& low = lowest[p];
    std::printf("%-9s %-18s %-18s %-18s %-18s floor %.2f\n", platforms[p], lowestCell(low.rawOff, low.floor).c_str(),
                lowestCell(low.valuesOff, low.floor).c_str(), lowestCell(low.rawOn, low.floor).c_str(),
                lowestCell(low.valuesOn, low.floor).c_str(), low.floor);
  }
  std::printf("goal: values at most 2x the floor with the alarm off, 2.5x with it on; raw stream at most 3.5x\n\n");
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
