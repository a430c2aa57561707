// The floor program_load measures the program against: a bare Qt program that
// reads the bus the way the program must and does nothing else. The port's
// data-received event starts a 10 ms repeating timer; each tick runs one pass
// of a receive state machine (find a header, take the header, wait for and
// take the body one byte at a time, test the checksum) and stops the timer
// once no byte is left. It shows one empty window, so that it holds the same
// connection to the display as the program.
//
// Usage: bare_reader PORT SECONDS
//   waits for the first bytes, lets a second pass, then measures SECONDS and
//   prints "RESULT floor CPU frames GOOD BAD" (CPU seconds per 30 s).
#include <sys/resource.h>

#include <QApplication>
#include <QByteArray>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

class Reader {
 public:
  explicit Reader(QSerialPort& port) : port_(port) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(10);
    QObject::connect(&port_, &QSerialPort::readyRead, [this] {
      if (!timer_.isActive()) timer_.start();
    });
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      pass();
      if (port_.bytesAvailable() <= 0) timer_.stop();
    });
  }

  long good = 0;
  long bad = 0;

 private:
  enum State { Search, Header, Body, Check };

  int take() {
    char c = 0;
    return port_.read(&c, 1) == 1 ? static_cast<unsigned char>(c) : 0;
  }

  // One pass takes at most one frame; each state runs when the pass reaches it.
  void pass() {
    if (state_ == Search && port_.bytesAvailable() > 4) {
      const QByteArray waiting = port_.peek(port_.bytesAvailable());
      const qsizetype a = waiting.indexOf(QByteArrayView("\x00\x01\x10\x10", 4));
      const qsizetype b = waiting.indexOf(QByteArrayView("\x00\x12\x10\x07", 4));
      const qsizetype at = a < 0 ? b : (b < 0 ? a : std::min(a, b));
      if (at < 0) {
        while (port_.bytesAvailable() > 0) take();
      } else if (at > 0) {
        for (qsizetype i = 0; i < at; ++i) take();
      } else {
        for (int i = 0; i < 4; ++i) frame_[i] = take();
        state_ = Body;
      }
    }
    if (state_ == Header && port_.bytesAvailable() > 4) {
      for (int i = 0; i < 4; ++i) frame_[i] = take();
      state_ = frame_[3] + 4 <= 41 ? Body : Search;
      if (state_ == Search)
        while (port_.bytesAvailable() > 0) take();
    }
    if (state_ == Body && port_.bytesAvailable() >= frame_[3]) {
      for (int i = 4; i < frame_[3] + 4; ++i) frame_[i] = take();
      state_ = Check;
    }
    if (state_ == Check) {
      const int n = frame_[3];
      long sum = 0;
      for (int i = 0; i < n + 2; ++i) sum += frame_[i];
      if (frame_[n + 2] * 256 + frame_[n + 3] == sum % 65535) {
        ++good;
        state_ = Header;
      } else {
        ++bad;
        state_ = Search;
      }
    }
  }

  QSerialPort& port_;
  QTimer timer_;
  State state_ = Search;
  int frame_[41] = {};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bare_reader PORT SECONDS\n");
    return 2;
  }
  const int seconds = std::max(1, std::atoi(argv[2]));
  QApplication app(argc, argv);
  QWidget window;
  window.resize(720, 480);
  window.show();

  QSerialPort port(QString::fromLocal8Bit(argv[1]));
  port.setBaudRate(QSerialPort::Baud9600);
  port.setDataBits(QSerialPort::Data8);
  port.setParity(QSerialPort::NoParity);
  port.setStopBits(QSerialPort::OneStop);
  port.setFlowControl(QSerialPort::NoFlowControl);
  if (!port.open(QIODevice::ReadWrite)) {
    std::fprintf(stderr, "bare_reader: %s\n", qPrintable(port.errorString()));
    return 1;
  }
  Reader reader(port);

  QEventLoop first;
  QObject::connect(&port, &QSerialPort::readyRead, &first, &QEventLoop::quit);
  QTimer::singleShot(10000, &first, &QEventLoop::quit);
  first.exec();
  runFor(1000);
  const double cpu0 = cpuSeconds();
  const long good0 = reader.good;
  runFor(seconds * 1000);
  std::printf("RESULT floor %.3f frames %ld bad %ld\n", (cpuSeconds() - cpu0) * 30.0 / seconds, reader.good - good0,
              reader.bad);
  return 0;
}
