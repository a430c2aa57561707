#include "hpu_editor/eeprom_transfer.h"

#include <algorithm>

namespace {
constexpr int kTickPeriodMs = 500;
}

EepromTransfer::EepromTransfer(EepromLink link, Timer& timer1) : link_(std::move(link)), timer1_(timer1) {}

void EepromTransfer::lowerFlags() {
  link_.mailbox.reponseHPU = false;
  link_.mailbox.reponseecritureHPU = false;
}

void EepromTransfer::startRead() {
  lowerFlags();
  Statut_EEPROM_ = EepromState::ReadPending;
  Update_EEPROM_State_Machine();
  timer1_.setRunMode(TimerRunMode::Repeating);
}

void EepromTransfer::startWrite(int64_t address, int64_t value) {
  Id_ = address;
  Val_ = value;
  lowerFlags();
  Statut_EEPROM_ = EepromState::WritePending;
  Update_EEPROM_State_Machine();
  timer1_.setRunMode(TimerRunMode::Repeating);
}

void EepromTransfer::Update_EEPROM_State_Machine() {
  ReponseEEPROM_HPU& box = link_.mailbox;
  switch (Statut_EEPROM_) {
    case EepromState::Idle:
      box.reponseHPU = false;
      box.reponseecritureHPU = false;
      progressValue_ = 0;
      timer1_.setRunMode(TimerRunMode::Stopped);
      break;
    case EepromState::ReadPending:
      if (box.reponseHPU) {
        Statut_EEPROM_ = EepromState::Idle;
        progressValue_ = 100;
      } else {
        link_.requests.lectureEEPROM_HPU();
        progressValue_ += 10;
      }
      break;
    case EepromState::WritePending:
      if (box.reponseecritureHPU) {
        Statut_EEPROM_ = EepromState::ReadPending;
        // The read-back, too, waits for its own answer, not for a late answer
        // to a read sent before the write.
        box.reponseHPU = false;
        link_.requests.lectureEEPROM_HPU();
        progressValue_ = 50;
      } else {
        // The builder raises the flag too: redundant and harmless, but the step
        // leaves the write raised whatever builder it was lent.
        link_.emission.emissionRequest = true;
        link_.requests.ecritureEEPROM_HPU(Id_, Val_);
        progressValue_ += 10;
      }
      break;
  }
}

EepromTransfer::Tick EepromTransfer::Timer1_Action(int64_t barMaximum) {
  Update_EEPROM_State_Machine();
  timer1_.setPeriod(kTickPeriodMs);
  return {std::min(progressValue_, barMaximum), link_.mailbox.reponseHPU};
}
