// The one outgoing request: the builders that fill and raise it, and the
// transmit slot that sends it a set delay after a converter frame.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "link/raw_stream.h"
#include "model/window_main_state.h"
#include "platform/serial_connection.h"
#include "platform/timer.h"

class RequestSlot {
 public:
  // emissionTimer: TimerEmissionRS485.
  RequestSlot(EmissionRS485& emission, SerialConnection& serial, RawStream& raw, Timer* emissionTimer);

  // The builders: each overwrites a request not yet sent and raises it.
  void consignePOMPE_HPU();
  void consigneRELEASE_HPU();
  void lectureEEPROM_HPU();
  // Only bits 0 to 15 of the value are sent, high byte first.
  void ecritureEEPROM_HPU(int64_t address, int64_t value);

  // The request as the bytes the slot writes.
  void rebuildEmissionBytes();
  // Opens the slot after a converter frame: the timer runs the typed delay.
  void arm(const QString& delayText);
  // The slot: sends the raised request, if any, and closes.
  void TimerEmissionRS485_Action();

 private:
  void buildRequest(int function, std::initializer_list<int64_t> data);

  EmissionRS485& e_;
  SerialConnection& serial_;
  RawStream& raw_;
  Timer* timer_;
  // The delay field as last read, and the delay it gave: it is read after
  // every converter frame and rarely changes.
  QString delayText_;
  std::optional<int64_t> delay_;
};
