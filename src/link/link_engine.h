// The RS485 link: the receive state machine, decoding of the converter and
// pitch-unit frames with the alarm tests, and the request builders with the
// transmit slot. Plain logic over the main window's state: it reaches the
// controls through LinkView and the port through SerialConnection.
#pragma once

#include <initializer_list>

#include "link/link_view.h"
#include "link/raw_stream.h"
#include "main_window/window_main_state.h"
#include "platform/serial_connection.h"
#include "platform/timer.h"

// Receive states.
constexpr int RS485_SEARCH_HEADER = 0;
constexpr int RS485_WAIT_HEADER = 1;
constexpr int RS485_WAIT_BODY = 2;
constexpr int RS485_CHECK_FRAME = 3;
constexpr int RS485_PREPARE_EMISSION = 5;

constexpr int kRawStreamTab = 1;
constexpr int64_t kDataTimeout = 3000;

// The timers of the main window that the link drives.
struct LinkTimers {
  Timer* reception = nullptr;   // TimerReceptionRS485
  Timer* emission = nullptr;    // TimerEmissionRS485
  Timer* alarm = nullptr;       // TimerAlarm
  Timer* alarmSound = nullptr;  // TimerAlarmSound
};

class LinkEngine {
 public:
  LinkEngine(WindowMainState& state, SerialConnection& serial, LinkView& view, LinkTimers timers);

  // Reception.
  void SerialConnection1_DataReceived();
  void TimerReceptionRS485_Action();
  void Update_RS485_State_Machine();
  bool checkCRCreception();
  void stockAnswerHPU();

  // Decoding and alarms.
  void refreshDataConverter();
  void checkAlarms();
  void refreshDataHPU();
  void stopDataConverter();
  void stopDataHPU();

  // Requests and the transmit slot.
  void consignePOMPE_HPU();
  void consigneRELEASE_HPU();
  void lectureEEPROM_HPU();
  void ecritureEEPROM_HPU(int64_t address, int64_t value);
  void PompeButton_Action();
  void ReleaseButton_Action();
  void TimerEmissionRS485_Action();

  RawStream& rawStream() { return rawStream_; }

 private:
  int take();
  void discardAllWaiting(QString& list);
  void buildRequest(int function, std::initializer_list<int64_t> data);
  void rebuildEmissionBytes();
  int64_t word(int i) const;

  WindowMainState& s_;
  SerialConnection& serial_;
  LinkView& view_;
  LinkTimers timers_;
  RawStream rawStream_;
};
