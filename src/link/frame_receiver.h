// The receive state machine's steps: finds frames in the bytes waiting on the
// port, reads them into TrameBuffer and checks their checksum. Each step is
// the work of one receive state; it reports discarded bytes and checksum
// errors to the raw stream and leaves the next state in LinkState.
#pragma once

#include <functional>

#include "link/raw_stream.h"
#include "model/window_main_state.h"
#include "platform/serial_connection.h"

// What a checked frame is, by its header.
enum class FrameKind { Converter, HPU, EEPROMAnswer, WriteAck, Other, BadChecksum };

class FrameReceiver {
 public:
  // rawStreamShown: whether the raw-stream tab is shown; frames and spurious
  // bytes are listed only then.
  FrameReceiver(LinkState& state, SerialConnection& serial, RawStream& raw, std::function<bool()> rawStreamShown);

  // State 0: looks for either header in the waiting bytes; bytes before it,
  // or all of them when there is none, are discarded and listed.
  void searchHeader();
  // State 1: reads the next header directly, skipping one spurious byte.
  void waitHeader();
  // State 2: reads the body once it has all arrived.
  void waitBody();
  // State 3: checks the checksum. A good frame leads to state 5, a bad one
  // back to state 0 with a raw-stream line.
  FrameKind checkFrame();

  // Whether TrameBuffer's checksum matches; keeps the computed one in CRC_temp.
  bool checkCRCreception();

 private:
  int take();
  QString takeAll();

  LinkState& s_;
  SerialConnection& serial_;
  RawStream& raw_;
  std::function<bool()> rawStreamShown_;
};
