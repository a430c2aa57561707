/*
 * Simulates the bus side of a pseudo-terminal, driven by a precise timer. On each tick, tick()
 * queues the converter and pitch-unit frames that are now due, in order of their due times. It
 * then writes only as many queued bytes as the line rate allows, with busFreeMs_ carried from tick
 * to tick. Finally it reads the program's bytes, and takeRequests() turns complete, checksum-valid
 * requests into answers held in answersDue_. Those answers go out right behind the next pitch-unit
 * frame.
 */
#include "support/bus_simulator.h"

#include <algorithm>

#include "support/eeprom_answers.h"
#include "support/frames.h"

namespace {

// 48.5 V in, 24.5 V and 12.3 A out, 45.6 °C, 100 x 15 rpm.
QByteArray defaultConverterFrame() { return frames::converterFrame(485, 245, 123, 456, 100, 0); }
// 2.50 bar, manual mode, pitch inactive, pump captions.
QByteArray defaultHpuFrame() { return frames::hpuFrame(250, 0x00, 0x00, 0x01); }

}  // namespace

BusSimulator::BusSimulator(PtyPort& pty, Options options) : pty_(pty), options_(std::move(options)) {
  if (options_.converterFrame.isEmpty()) options_.converterFrame = defaultConverterFrame();
  if (options_.hpuFrame.isEmpty()) options_.hpuFrame = defaultHpuFrame();
  if (options_.eeprom.empty()) options_.eeprom = eeprom_answers::defaults();
  timer_.setTimerType(Qt::PreciseTimer);
  // A tickMs of zero or less still gives a 1 ms timer rather than a busy loop.
  timer_.setInterval(std::max(1, options_.tickMs));
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void BusSimulator::start() {
  clock_.start();
  busFreeMs_ = 0;
  nextConverterMs_ = 0;
  // The pitch unit starts half a period late: with the default 500 ms its frames are due at 250,
  // 750, 1250 ms.
  nextHpuMs_ = options_.hpuPeriodMs > 0 ? options_.hpuPeriodMs / 2.0 : 0;
  timer_.start();
}

void BusSimulator::stop() { timer_.stop(); }

void BusSimulator::tick() {
  const double now = static_cast<double>(clock_.elapsed());

  // Frames that are due join the queue for the bus, earliest first.
  for (;;) {
    const bool converterDue = options_.converterPeriodMs > 0 && nextConverterMs_ <= now;
    const bool hpuDue = options_.hpuPeriodMs > 0 && nextHpuMs_ <= now;
    if (!converterDue && !hpuDue) break;
    // On equal due times the converter frame goes first.
    if (converterDue && (!hpuDue || nextConverterMs_ <= nextHpuMs_)) {
      queue_.push_back({options_.converterFrame, Source::Converter, nextConverterMs_});
      nextConverterMs_ += options_.converterPeriodMs;
    } else {
      queue_.push_back({options_.hpuFrame, Source::HPU, nextHpuMs_});
      for (const QByteArray& answer : answersDue_) queue_.push_back({answer, Source::HPUAnswer, nextHpuMs_});
      answersDue_.clear();
      nextHpuMs_ += options_.hpuPeriodMs;
    }
  }
  // A pitch unit without data frames of its own answers at once.
  if (options_.hpuPeriodMs <= 0) {
    for (const QByteArray& answer : answersDue_) queue_.push_back({answer, Source::HPUAnswer, now});
    answersDue_.clear();
  }

  // Put on the bus every byte that the line rate has had time to carry.
  const double byteMs = 1000.0 / options_.bytesPerSecond;
  QByteArray out;
  std::vector<Source> completed;
  while (!queue_.empty()) {
    Queued& q = queue_.front();
    // A byte ends one byte time after the later of the bus falling free and its frame's due time.
    // At 960 bytes/s that is about 1.04 ms, so a 20-byte converter frame due at 0 ends near 20.8
    // ms. A frame due while another is still sending waits for it.
    const double done = std::max(busFreeMs_, q.enqueuedMs) + byteMs;
    if (done > now) break;
    out.append(q.bytes[q.next++]);
    busFreeMs_ = done;
    if (q.next == q.bytes.size()) {
      completed.push_back(q.source);
      queue_.pop_front();
    }
  }
  if (!out.isEmpty()) pty_.writeMaster(out);
  // One timestamp serves both the frames finished in this tick and the bytes read.
  const int64_t at = clock_.elapsed();
  for (Source s : completed) sent_.push_back({s, at});

  const QByteArray in = pty_.readMaster();
  if (!in.isEmpty()) {
    received_.push_back({in, at});
    rx_ += in;
    takeRequests();
  }
}

void BusSimulator::takeRequests() {
  for (;;) {
    const int start = rx_.indexOf(frames::bytes({0x12, 0x11}));
    if (start < 0) {
      // Keep a last 12 that may begin a request.
      rx_ = rx_.endsWith(char(0x12)) ? rx_.right(1) : QByteArray();
      return;
    }
    rx_.remove(0, start);
    if (rx_.size() < 4) return;
    // Byte 3 counts data plus checksum, so the whole request is that plus the four header bytes.
    // An EEPROM write with 3 data bytes has 05 there and is 9 bytes long.
    const int length = static_cast<unsigned char>(rx_[3]) + 4;
    if (rx_.size() < length) return;
    const QByteArray request = rx_.left(length);
    if (frames::sealed(request.left(length - 2)) != request) {
      // Dropping only the first byte lets a real header inside the rejected bytes be found on the
      // next pass.
      rx_.remove(0, 1);  // not a request after all
      continue;
    }
    rx_.remove(0, length);
    const auto byte = [&request](int i) { return static_cast<unsigned char>(request[i]); };
    if (byte(2) == 0x4C) {
      answersDue_.push_back(frames::eepromAnswer(eeprom_answers::block(options_.eeprom)));
    } else if (byte(2) == 0x45 && length == 9) {
      const int address = byte(4);
      // Writes outside 29 to 45 are acknowledged but not stored.
      if (address >= 29 && address <= 45) options_.eeprom[address] = byte(5) * 256 + byte(6);
      answersDue_.push_back(frames::writeAck());
    }
  }
}

int BusSimulator::eepromValue(int address) const {
  const auto it = options_.eeprom.find(address);
  // Returns -1 for an address the map does not hold.
  return it == options_.eeprom.end() ? -1 : it->second;
}

QByteArray BusSimulator::requests() const {
  QByteArray all;
  for (const Received& r : received_) all += r.bytes;
  return all;
}

int BusSimulator::framesSent(Source source) const {
  return static_cast<int>(std::count_if(sent_.begin(), sent_.end(), [source](const Sent& s) { return s.source == source; }));
}

std::optional<int64_t> BusSimulator::lastConverterFrameBefore(int64_t atMs) const {
  std::optional<int64_t> last;
  for (const Sent& s : sent_)
    if (s.source == Source::Converter && s.atMs < atMs) last = s.atMs;
  return last;
}
