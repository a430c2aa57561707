// A long stream of noise and good frames, fed in random chunk sizes and read
// by reception-timer passes. Whatever the noise, the receiver stays within its
// states and buffer bounds, and once it has taken a good frame it takes every
// good frame that follows it back to back (after at most one spurious byte).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "link_fixture.h"

namespace {

enum class Kind { Converter, HPU, EEPROMAnswer, WriteAck, Other };

struct PlacedFrame {
  int64_t end;     // offset just past its last byte
  Kind kind;
  int follows;     // index of the good frame it follows back to back, or -1
  bool accepted = false;
};

class StreamBuilder {
 public:
  explicit StreamBuilder(uint32_t seed) : rng_(seed) {}

  void build(int64_t size) {
    int previous = -1;  // the last good frame, while nothing has come after it
    while (bytes_.size() < size) {
      const int run = uniform(1, 8);
      for (int i = 0; i < run; ++i) {
        if (previous >= 0 && chance(10)) bytes_.append(static_cast<char>(pick({0x00, 0xFF, 0xFE})));
        bytes_ += goodFrame();
        placed_.push_back({bytes_.size(), lastKind_, previous});
        previous = static_cast<int>(placed_.size()) - 1;
      }
      const int64_t before = bytes_.size();
      switch (uniform(0, 4)) {
        case 0:  // a header declaring more than the buffers hold
          bytes_ += frames::bytes({0x00, pick({0x01, 0x12, 0x05}), 0x10, uniform(0x26, 0xFF)});
          noise(uniform(0, 60));
          break;
        case 1: {  // a good frame with one byte damaged
          QByteArray f = goodFrame();
          const int at = uniform(4, static_cast<int>(f.size()) - 1);
          f[at] = static_cast<char>(f[at] ^ uniform(1, 255));
          bytes_ += f;
          break;
        }
        case 2:
          noise(uniform(1, 80));
          break;
        case 3:  // spurious bytes and header pieces
          for (int i = uniform(1, 6); i > 0; --i)
            bytes_ += chance(50) ? frames::bytes({pick({0x00, 0xFF, 0xFE})}) : frames::hex("00 01 10").left(uniform(1, 3));
          break;
        default:  // the next run follows directly
          break;
      }
      if (bytes_.size() != before) previous = -1;
    }
  }

  const QByteArray& bytes() const { return bytes_; }
  std::vector<PlacedFrame>& placed() { return placed_; }
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(int percent) { return uniform(1, 100) <= percent; }

 private:
  int pick(std::initializer_list<int> values) { return values.begin()[uniform(0, static_cast<int>(values.size()) - 1)]; }

  QByteArray randomBytes(int count) {
    QByteArray d;
    for (int i = 0; i < count; ++i) d.append(static_cast<char>(uniform(0, 255)));
    return d;
  }

  void noise(int count) { bytes_ += randomBytes(count); }

  QByteArray goodFrame() {
    const int r = uniform(1, 100);
    if (r <= 45) {
      lastKind_ = Kind::Converter;
      return frames::converterFrame(uniform(0, 0xFFFF), uniform(0, 0xFFFF), uniform(0, 0xFFFF), uniform(0, 0xFFFF),
                                    uniform(0, 0xFFFF), uniform(0, 0xFFFF));
    }
    if (r <= 80) {
      lastKind_ = Kind::HPU;
      return frames::hpuFrame(uniform(0, 0xFFFF), uniform(0, 255), uniform(0, 255), uniform(0, 255));
    }
    if (r <= 90) {
      lastKind_ = Kind::EEPROMAnswer;
      return frames::eepromAnswer(randomBytes(uniform(0, 35)));
    }
    if (r <= 95) {
      lastKind_ = Kind::WriteAck;
      return frames::writeAck();
    }
    lastKind_ = Kind::Other;
    return frames::frame(0x00, 0x05, 0x10, randomBytes(uniform(0, 35)));
  }

  std::mt19937 rng_;
  QByteArray bytes_;
  std::vector<PlacedFrame> placed_;
  Kind lastKind_ = Kind::Other;
};

}  // namespace

class RandomStream : public LinkTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomStream, StaysInStepWithGoodFrames) {
  StreamBuilder sb(GetParam());
  sb.build(600000);  // 2.4 MB over the four seeds
  const QByteArray& stream = sb.bytes();
  std::vector<PlacedFrame>& placed = sb.placed();
  view.rawTab = GetParam() == 3;  // frame dumps and spurious-byte lines too

  int64_t fed = 0;
  size_t nextFrame = 0;  // first placed frame not yet ended before the consumed offset
  int converterAccepted = 0, hpuAccepted = 0, strayAccepted = 0, passes = 0;

  auto pass = [&] {
    const RS485State statusBefore = state.link.StatutRS485;
    const int64_t consumedBefore = fed - serial.bytesAvailable();
    const int convShows = view.converterShows, hpuShows = view.hpuShows;
    state.eeprom.reponseHPU = state.eeprom.reponseecritureHPU = false;

    reception.fire();
    ++passes;

    const RS485State status = state.link.StatutRS485;
    const int64_t consumed = fed - serial.bytesAvailable();
    ASSERT_TRUE(status == RS485State::SearchHeader || status == RS485State::WaitHeader || status == RS485State::WaitBody)
        << static_cast<int64_t>(status);
    if (status == RS485State::WaitBody) {
      ASSERT_GE(state.link.TrameBufferSize, 4);
      ASSERT_LE(state.link.TrameBufferSize, kTrameCapacity);
    }
    ASSERT_EQ(reception.runMode() == TimerRunMode::Stopped, serial.bytesAvailable() == 0);

    const int dConv = view.converterShows - convShows, dHPU = view.hpuShows - hpuShows;
    const bool accepted = status == RS485State::WaitHeader && (statusBefore != RS485State::WaitHeader || consumed != consumedBefore);
    const int dispatches = dConv + dHPU + state.eeprom.reponseHPU + state.eeprom.reponseecritureHPU;
    ASSERT_LE(dispatches, accepted ? 1 : 0);
    if (!accepted) return;
    ASSERT_LE(state.link.TrameBufferSize, kTrameCapacity);

    while (nextFrame < placed.size() && placed[nextFrame].end < consumed) ++nextFrame;
    if (nextFrame < placed.size() && placed[nextFrame].end == consumed) {
      PlacedFrame& f = placed[nextFrame];
      f.accepted = true;
      ASSERT_EQ(dConv, f.kind == Kind::Converter ? 1 : 0);
      ASSERT_EQ(dHPU, f.kind == Kind::HPU ? 1 : 0);
      ASSERT_EQ(state.eeprom.reponseHPU, f.kind == Kind::EEPROMAnswer);
      ASSERT_EQ(state.eeprom.reponseecritureHPU, f.kind == Kind::WriteAck);
      converterAccepted += dConv;
      hpuAccepted += dHPU;
    } else {
      // Bytes that happen to form a good frame of no data kind, such as 00 00 00 00.
      ASSERT_EQ(dConv + dHPU, 0);
      ++strayAccepted;
    }
  };

  while (fed < stream.size()) {
    const int chunk = std::min<int64_t>(sb.uniform(1, 48), stream.size() - fed);
    serial.feed(stream.mid(fed, chunk));
    fed += chunk;
    ASSERT_EQ(reception.runMode(), TimerRunMode::Repeating);
    for (int ticks = sb.uniform(0, 2); ticks > 0 && reception.runMode() != TimerRunMode::Stopped; --ticks) {
      pass();
      if (HasFatalFailure()) return;
    }
    // The bus is faster than the timer here; catch up as the timer would.
    while (serial.bytesAvailable() > 256) {
      pass();
      if (HasFatalFailure()) return;
    }
    if (emission.runMode() != TimerRunMode::Stopped && sb.chance(20)) {
      if (sb.chance(10)) engine.requests().consignePOMPE_HPU();
      emission.fire();
      ASSERT_EQ(emission.runMode(), TimerRunMode::Stopped);
    }
  }
  for (int guard = 0; reception.runMode() != TimerRunMode::Stopped && guard < 1000; ++guard) {
    pass();
    if (HasFatalFailure()) return;
  }

  int followers = 0, missed = 0;
  for (const PlacedFrame& f : placed) {
    if (f.follows < 0 || !placed[f.follows].accepted) continue;
    ++followers;
    if (!f.accepted && ++missed <= 5) ADD_FAILURE() << "frame ending at " << f.end << " was not taken";
  }
  EXPECT_EQ(missed, 0);
  EXPECT_EQ(view.converterShows, converterAccepted);
  EXPECT_EQ(view.hpuShows, hpuAccepted);
  EXPECT_GT(followers, static_cast<int>(placed.size()) / 3);  // the check had something to check
  RecordProperty("passes", passes);
  RecordProperty("stray", strayAccepted);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStream, ::testing::Values(1u, 2u, 3u, 20240611u));
