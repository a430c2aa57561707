// The RS485 link as the main window runs it: the receive state machine's
// passes, what a checked frame leads to (values shown, alarms, time stamps,
// the transmit slot) and the request builders. The work itself is done by
// the frame receiver, the decoders and the request slot; this class applies
// their results to the view and the timers in the order the program needs.
#pragma once

#include "link/converter_decoding.h"
#include "link/frame_receiver.h"
#include "link/hpu_decoding.h"
#include "link/link_view.h"
#include "link/raw_stream.h"
#include "link/request_slot.h"
#include "model/window_main_state.h"
#include "platform/serial_connection.h"
#include "platform/timer.h"

// The tab index of the raw stream in TabPanel1.
constexpr int kRawStreamTab = 1;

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
  bool checkCRCreception() { return receiver_.checkCRCreception(); }
  void stockAnswerHPU();

  // Decoding and alarms.
  void refreshDataConverter();
  void checkAlarms();
  void refreshDataHPU();
  void stopDataConverter();
  void stopDataHPU();

  // Requests and the transmit slot.
  void consignePOMPE_HPU() { requests_.consignePOMPE_HPU(); }
  void consigneRELEASE_HPU() { requests_.consigneRELEASE_HPU(); }
  void lectureEEPROM_HPU() { requests_.lectureEEPROM_HPU(); }
  void ecritureEEPROM_HPU(int64_t address, int64_t value) { requests_.ecritureEEPROM_HPU(address, value); }
  void PompeButton_Action() { consignePOMPE_HPU(); }
  void ReleaseButton_Action() { consigneRELEASE_HPU(); }
  void TimerEmissionRS485_Action() { requests_.TimerEmissionRS485_Action(); }

  RawStream& rawStream() { return rawStream_; }

 private:
  void frameChecked(FrameKind kind);

  WindowMainState& s_;
  SerialConnection& serial_;
  LinkView& view_;
  LinkTimers timers_;
  RawStream rawStream_;
  FrameReceiver receiver_;
  RequestSlot requests_;
};
