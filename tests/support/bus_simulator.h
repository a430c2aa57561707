// Plays the power converter and the pitch unit on the master side of a
// pseudo-terminal at the bus's own pace (9600 baud, 8N1: 960 bytes a second),
// and collects what the program writes to the bus. The pitch unit answers
// EEPROM reads with its parameter block and acknowledges writes, each in the
// gap right after its next data frame.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "support/pty_port.h"

class BusSimulator {
 public:
  enum class Source { Converter, HPU, HPUAnswer };

  struct Options {
    int bytesPerSecond = 960;
    // A frame of each device every so many ms; 0 for a device that is silent.
    // The bus carries at most 48 converter frames (20 bytes) a second; frames
    // due while the bus is busy wait their turn.
    int converterPeriodMs = 250;
    int hpuPeriodMs = 500;
    // How often the simulator puts the bytes that are due on the bus.
    int tickMs = 5;
    // Empty: a built-in frame of each kind (see the .cpp).
    QByteArray converterFrame;
    QByteArray hpuFrame;
    // The pitch unit's EEPROM by address (29 to 45, and the board number at
    // 46); empty for the parameter table's defaults.
    std::map<int, int> eeprom;
  };

  // A frame whose last byte went out at atMs (ms since start()).
  struct Sent {
    Source source;
    int64_t atMs;
  };
  // Bytes the program wrote, read from the bus at atMs.
  struct Received {
    QByteArray bytes;
    int64_t atMs;
  };

  BusSimulator(PtyPort& pty, Options options);
  explicit BusSimulator(PtyPort& pty) : BusSimulator(pty, Options()) {}

  void start();
  void stop();
  int64_t elapsedMs() const { return clock_.isValid() ? clock_.elapsed() : 0; }

  const Options& options() const { return options_; }
  const std::vector<Sent>& sent() const { return sent_; }
  const std::vector<Received>& received() const { return received_; }
  // Everything the program wrote, in order.
  QByteArray requests() const;
  int framesSent(Source source) const;
  // When the last converter frame that was complete on the bus before atMs
  // went out.
  std::optional<int64_t> lastConverterFrameBefore(int64_t atMs) const;

  // The pitch unit's stored parameter at an EEPROM address.
  int eepromValue(int address) const;

 private:
  struct Queued {
    QByteArray bytes;
    Source source;
    double enqueuedMs;
    int next = 0;
  };

  void tick();
  // Takes the program's complete requests from rx_ and prepares the answers.
  void takeRequests();

  PtyPort& pty_;
  Options options_;
  QTimer timer_;
  QElapsedTimer clock_;
  std::deque<Queued> queue_;
  double busFreeMs_ = 0;  // when the bus has finished the bytes already sent
  double nextConverterMs_ = 0;
  double nextHpuMs_ = 0;
  std::vector<Sent> sent_;
  std::vector<Received> received_;
  QByteArray rx_;                      // request bytes not yet taken
  std::vector<QByteArray> answersDue_;  // to go out after the next pitch-unit frame
};
