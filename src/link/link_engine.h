// The RS485 link as the main window runs it: the receive state machine's
// passes and what a checked frame leads to (values shown, alarms, time stamps,
// the transmit slot). The steps are the frame receiver's, the decoding the
// decoders', the requests the request slot's; this class runs them and applies
// their results to the view and the timers in the order the program needs.
#pragma once

#include "link/alarm_timers.h"
#include "link/frame_receiver.h"
#include "link/link_view.h"
#include "link/raw_stream.h"
#include "link/request_slot.h"
#include "model/window_main_state.h"
#include "platform/serial_connection.h"
#include "platform/timer.h"

// The tab index of the raw stream in TabPanel1.
constexpr int kRawStreamTab = 1;

// The link's own timers in the main window.
struct LinkTimers {
  Timer* reception = nullptr;  // TimerReceptionRS485
  Timer* emission = nullptr;   // TimerEmissionRS485
};

class LinkEngine {
 public:
  // alarms: the blink and sound timers the alarm tests arm.
  LinkEngine(WindowMainState& state, SerialConnection& serial, LinkView& view, LinkTimers timers,
             AlarmTimers& alarms);

  // Reception.
  void SerialConnection1_DataReceived();
  void TimerReceptionRS485_Action();
  void Update_RS485_State_Machine();
  void stockAnswerHPU();

  // Decoding and alarms.
  void refreshDataConverter();
  void checkAlarms();
  void refreshDataHPU();
  void stopDataConverter();
  void stopDataHPU();

  // The request builders and the transmit slot.
  RequestSlot& requests() { return requests_; }

 private:
  void frameChecked(FrameKind kind);

  WindowMainState& s_;
  SerialConnection& serial_;
  LinkView& view_;
  LinkTimers timers_;
  AlarmTimers& alarms_;
  RawStream rawStream_;
  ConverterCaptionMemo captions_;
  FrameReceiver receiver_;
  RequestSlot requests_;
};
