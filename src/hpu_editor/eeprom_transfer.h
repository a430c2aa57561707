// Sequencing of the EEPROM editor's transfers: a read of the whole parameter
// block, or a write of one parameter followed by a read-back. Each step queues
// at most one request in the main window's request buffer and returns; the
// answers come back through the mailbox that the receiver fills.
#pragma once

#include <cstdint>
#include <functional>

#include "model/window_main_state.h"
#include "platform/timer.h"

enum class EepromState : int64_t {
  Idle = 0,
  ReadPending = 1,
  WritePending = 2,
};

// The link's request builders: each builds its request in the request buffer
// and raises emissionRequest.
struct EepromRequests {
  std::function<void()> lectureEEPROM_HPU;
  std::function<void(int64_t address, int64_t value)> ecritureEEPROM_HPU;
};

// What the main window lends the editor for its transfers.
struct EepromLink {
  EmissionRS485& emission;
  ReponseEEPROM_HPU& mailbox;
  EepromRequests requests;
};

class EepromTransfer {
 public:
  // Timer1 is the editor's own timer; the transfer starts and stops it and
  // sets its period.
  EepromTransfer(EepromLink link, Timer& timer1);

  // The editor opened: read the whole block.
  void startRead();
  // An edit was committed: write value at address, then read back.
  void startWrite(int64_t address, int64_t value);

  // One step for the current state.
  void Update_EEPROM_State_Machine();

  // What a tick leaves for the window: the progress bar's value, and whether a
  // read answer waits to be shown (then the window refreshes and enables the list).
  struct Tick {
    int64_t barValue;
    bool answerArrived;
  };
  // One tick of Timer1; barMaximum is the progress bar's maximum.
  Tick Timer1_Action(int64_t barMaximum);

  EepromState Statut_EEPROM() const { return Statut_EEPROM_; }
  int64_t progressValue() const { return progressValue_; }
  int64_t Id() const { return Id_; }
  int64_t Val() const { return Val_; }

 private:
  // A transfer waits for its own answer: a flag left raised by an earlier
  // transfer, or by an answer that came after the editor closed, is not one.
  void lowerFlags();

  EepromLink link_;
  Timer& timer1_;
  EepromState Statut_EEPROM_ = EepromState::Idle;
  int64_t progressValue_ = -1;
  int64_t Id_ = -1;
  int64_t Val_ = -1;
};
