/*
 * Runs the RS485 link for the main window. The reception timer drives passes of the receive state
 * machine, and a checked frame is dispatched by kind to decoding and alarms, EEPROM storage or
 * time stamps. After every good frame, the outgoing request is rebuilt. The timer repeats from the
 * moment data arrives until a pass leaves no bytes waiting. A converter frame also arms the
 * transmit slot with the delay typed in the view.
 */
#include "link/link_engine.h"

#include "link/converter_decoding.h"
#include "link/hpu_decoding.h"
#include "platform/clock.h"
#include "platform/numbers.h"

LinkEngine::LinkEngine(WindowMainState& state, SerialConnection& serial, LinkView& view, LinkTimers timers,
                       AlarmTimers& alarms)
    : s_(state),
      serial_(serial),
      view_(view),
      timers_(timers),
      alarms_(alarms),
      receiver_(state.link, serial, rawStream_, [this] { return view_.rawStreamTabShown(); }),
      requests_(state.emission, serial, rawStream_, timers.emission) {
  // Every line, from the receiver, the request slot or the engine, hands the view the whole new
  // text.
  rawStream_.onChanged = [this](const QString& text) { view_.rawStreamChanged(text); };
}

// ---- Reception ----

void LinkEngine::SerialConnection1_DataReceived() { timers_.reception->setRunMode(TimerRunMode::Repeating); }

void LinkEngine::TimerReceptionRS485_Action() {
  Update_RS485_State_Machine();
  // Checked after the pass: leftover bytes, such as a partial body, keep the timer running so the
  // next tick continues.
  if (serial_.bytesAvailable() <= 0) timers_.reception->setRunMode(TimerRunMode::Stopped);
}

// One pass: each state's step runs when the pass reaches it in that state,
// so a pass can go from a header to a checked frame when all its bytes are in.
void LinkEngine::Update_RS485_State_Machine() {
  LinkState& L = s_.link;
  if (L.StatutRS485 == RS485State::SearchHeader) receiver_.searchHeader();
  if (L.StatutRS485 == RS485State::WaitHeader) receiver_.waitHeader();
  if (L.StatutRS485 == RS485State::WaitBody) receiver_.waitBody();
  if (L.StatutRS485 == RS485State::CheckFrame) frameChecked(receiver_.checkFrame());
  // Reached after each good frame: the emission bytes are rebuilt from the stored request, and the
  // next header is expected directly. After a bad checksum the state is SearchHeader instead, so
  // this is skipped.
  if (L.StatutRS485 == RS485State::PrepareEmission) {
    requests_.rebuildEmissionBytes();
    L.StatutRS485 = RS485State::WaitHeader;
  }
}

void LinkEngine::frameChecked(FrameKind kind) {
  switch (kind) {
    case FrameKind::Converter:
      refreshDataConverter();
      s_.converter.timeLastDataCV = NowMs();
      // Opens the transmit slot with the delay text as it reads now.
      requests_.arm(view_.emissionDelayText());
      break;
    case FrameKind::HPU:
      refreshDataHPU();
      s_.hpu.presenceHPU = true;
      s_.hpu.timeLastDataHPU = NowMs();
      break;
    case FrameKind::EEPROMAnswer:
      // The answer is copied before reponseHPU is raised, so whatever reads the flag finds the
      // bytes already in place.
      stockAnswerHPU();
      s_.eeprom.reponseHPU = true;
      rawStream_.addLine(QStringLiteral("envoi EEPROM valide"));
      s_.hpu.timeLastDataHPU = NowMs();
      break;
    case FrameKind::WriteAck:
      s_.eeprom.reponseecritureHPU = true;
      rawStream_.addLine(QStringLiteral("ecriture EEPROM pris en compte"));
      s_.hpu.timeLastDataHPU = NowMs();
      break;
    case FrameKind::Other:
    // These kinds change nothing here. A bad checksum has already been listed and sent the machine
    // back to header search.
    case FrameKind::BadChecksum:
      break;
  }
}

void LinkEngine::stockAnswerHPU() {
  const TrameRS485& t = s_.link.TrameBuffer;
  const int64_t n = t[3];
  // Copies header, data and checksum, n + 4 elements, stopping at the buffer's capacity.
  for (int64_t i = 0; i <= n + 3 && i < kTrameCapacity; ++i) s_.eeprom.TrameBufferEEPROM[i] = t[i];
}

// ---- Decoding and alarms ----

void LinkEngine::refreshDataConverter() {
  s_.converter = DecodeConverter(s_.link.TrameBuffer, s_.converter);
  // The memo reformats only the captions whose value changed. The decimal mark is read on every
  // frame, so a change of mark reformats all six.
  view_.showConverterValues(captions_.captions(s_.converter, LocaleDecimalMark()));
  checkAlarms();
}

// A lit rectangle starts the blink, which clears it; the input-voltage alarm
// also starts the sound, and its end stops it.
void LinkEngine::checkAlarms() {
  const AlarmDecisions d = DecideAlarms(s_.converter, s_.alarms);

  view_.setAlarmFill(AlarmRect::RPM, d.rpm ? kAlarmColor : kAlarmClearColor);
  // blink is called once for each lit rectangle, so two alarms call it twice in one check.
  if (d.rpm) alarms_.blink();

  view_.setAlarmFill(AlarmRect::InputVoltage, d.inputVoltage ? kAlarmColor : kAlarmClearColor);
  if (d.inputVoltage) alarms_.blink();
  // Called on every frame, lit or not, so the sound both starts and stops with this alarm.
  alarms_.inputVoltageAlarm(d.inputVoltage);

  view_.setAlarmFill(AlarmRect::Temp, d.temp ? kAlarmColor : kAlarmClearColor);
  if (d.temp) alarms_.blink();
}

void LinkEngine::refreshDataHPU() {
  s_.hpu = DecodeHPU(s_.link.TrameBuffer, s_.hpu);
  const DataHPU& h = s_.hpu;
  view_.showHPUValues(FormatMask(h.Pression, QStringLiteral("0.00")), h.Pitch, h.ModeHPU);
  view_.showGauge();
  // The captions come from the raw frame's byte 8, not from the decoded values.
  const PumpCaptions captions = HPUButtonCaptions(s_.link.TrameBuffer, s_.alarms.ValeurModeCalage);
  view_.showPumpButtons(captions.pump, captions.release);
}

void LinkEngine::stopDataConverter() {
  DataConverter& c = s_.converter;
  // Every value becomes -1 and the labels are hidden, but their texts are left as they were.
  c.U_in = c.U_out = c.I_out = c.P_out = c.TempCV = -1.0;
  c.RPM1 = c.RPM2 = -1;
  view_.hideConverterValues();
}

void LinkEngine::stopDataHPU() {
  DataHPU& h = s_.hpu;
  h.Pression = -1.0;
  // Mode and pitch get a single space rather than an empty text.
  h.ModeHPU = QStringLiteral(" ");
  h.Pitch = QStringLiteral(" ");
  h.presenceHPU = false;
  view_.hideHPUValues();
}
