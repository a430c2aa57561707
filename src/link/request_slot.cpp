#include "link/request_slot.h"

#include <algorithm>
#include <climits>

#include "platform/numbers.h"

RequestSlot::RequestSlot(EmissionRS485& emission, SerialConnection& serial, RawStream& raw, Timer* emissionTimer)
    : e_(emission), serial_(serial), raw_(raw), timer_(emissionTimer) {}

// Writes a request into TrameBufferEmission (header, length byte, data,
// checksum) and raises it for the next transmit slot. Elements beyond the
// frame keep what an earlier, longer request left there.
void RequestSlot::buildRequest(int function, std::initializer_list<int64_t> data) {
  TrameRS485& t = e_.TrameBufferEmission;
  t[0] = kAddrHPU;
  t[1] = kAddrMonitor;
  t[2] = function;
  t[3] = static_cast<int64_t>(data.size()) + 2;
  int i = 4;
  for (int64_t byte : data) t[i++] = byte & 255;
  e_.TrameBufferEmissionSize = SealTrame(t);
  e_.emissionRequest = true;
}

void RequestSlot::consignePOMPE_HPU() { buildRequest(kFuncPump, {}); }
void RequestSlot::consigneRELEASE_HPU() { buildRequest(kFuncRelease, {}); }
void RequestSlot::lectureEEPROM_HPU() { buildRequest(kFuncEEPROMRead, {}); }

void RequestSlot::ecritureEEPROM_HPU(int64_t address, int64_t value) {
  buildRequest(kFuncEEPROMWrite, {address, value >> 8, value});
}

void RequestSlot::rebuildEmissionBytes() {
  e_.strbufferEmission.clear();
  e_.TrameBufferEmissionSize = std::min<int64_t>(e_.TrameBufferEmission[3] + 4, kTrameCapacity);
  for (int64_t i = 0; i < e_.TrameBufferEmissionSize; ++i)
    e_.strbufferEmission.append(static_cast<char>(e_.TrameBufferEmission[i] & 0xFF));
}

void RequestSlot::arm(const QString& delayText) {
  // A text that gives no period the timer can hold keeps the last one; a
  // negative delay counts as none.
  if (delayText != delayText_) {
    delayText_ = delayText;
    delay_ = TextToWholeNumber(delayText);
  }
  if (delay_ && *delay_ <= INT_MAX) timer_->setPeriod(static_cast<int>(std::max<int64_t>(*delay_, 0)));
  timer_->reset();
  timer_->setRunMode(TimerRunMode::Repeating);
}

void RequestSlot::TimerEmissionRS485_Action() {
  if (e_.emissionRequest) {
    // A request raised since the last good frame still goes out as itself.
    rebuildEmissionBytes();
    serial_.write(e_.strbufferEmission);
    raw_.addLine(QStringLiteral(" j'emets une trame  "));
    e_.emissionRequest = false;
  }
  timer_->setRunMode(TimerRunMode::Stopped);
}
