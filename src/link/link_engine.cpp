#include "link/link_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/app_texts.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace {

// Appends a byte as two upper-case hexadecimal digits.
void appendHex2(QString& out, int64_t b) {
  static const char kDigits[] = "0123456789ABCDEF";
  out += QLatin1Char(kDigits[(b >> 4) & 0xF]);
  out += QLatin1Char(kDigits[b & 0xF]);
}

int findHeader(const QByteArray& bytes, const std::array<uint8_t, 4>& header) {
  const char h[4] = {static_cast<char>(header[0]), static_cast<char>(header[1]),
                     static_cast<char>(header[2]), static_cast<char>(header[3])};
  return static_cast<int>(bytes.indexOf(QByteArrayView(h, 4))) + 1;  // 1-based, 0 when absent
}

template <typename Array>
bool startsWith(const TrameRS485& t, const Array& header, int count) {
  for (int i = 0; i < count; ++i)
    if (t[i] != header[i]) return false;
  return true;
}

}  // namespace

LinkEngine::LinkEngine(WindowMainState& state, SerialConnection& serial, LinkView& view, LinkTimers timers)
    : s_(state), serial_(serial), view_(view), timers_(timers) {
  rawStream_.onChanged = [this](const QString& text) { view_.rawStreamChanged(text); };
}

// ---- Reception ----

void LinkEngine::SerialConnection1_DataReceived() { timers_.reception->setRunMode(kTimerRepeating); }

void LinkEngine::TimerReceptionRS485_Action() {
  Update_RS485_State_Machine();
  if (serial_.bytesAvailable() <= 0) timers_.reception->setRunMode(kTimerStopped);
}

int LinkEngine::take() {
  const int b = serial_.takeByte();
  return b < 0 ? 0 : b;
}

void LinkEngine::discardAllWaiting(QString& list) {
  while (serial_.bytesAvailable() > 0) {
    list += QLatin1Char(' ');
    appendHex2(list, take());
  }
}

void LinkEngine::Update_RS485_State_Machine() {
  LinkState& L = s_.link;
  TrameRS485& t = L.TrameBuffer;

  if (L.StatutRS485 == RS485_SEARCH_HEADER && serial_.bytesAvailable() > 4) {
    const QByteArray waiting = serial_.peekAll();
    const int posConverter = findHeader(waiting, kHeaderConverter);
    const int posHPU = findHeader(waiting, kHeaderHPU);
    int pos = 0;
    if (posConverter != 0 && posHPU != 0) pos = std::min(posConverter, posHPU);
    else pos = posConverter != 0 ? posConverter : posHPU;

    if (pos == 0) {
      QString list;
      discardAllWaiting(list);
      rawStream_.addLine(QStringLiteral(" junk1: ") + list);
    } else if (pos >= 2) {
      QString list;
      for (int i = 0; i < pos - 1; ++i) {
        list += QLatin1Char(' ');
        appendHex2(list, take());
      }
      rawStream_.addLine(QStringLiteral(" junk2: ") + list);
    } else {
      for (int i = 0; i < 4; ++i) t[i] = take();
      L.TrameBufferSize = t[3] + 4;
      L.StatutRS485 = RS485_WAIT_BODY;
    }
  }

  if (L.StatutRS485 == RS485_WAIT_HEADER && serial_.bytesAvailable() > 4) {
    t[0] = take();
    t[1] = take();
    const char* spurious = nullptr;
    if (t[0] == 0x00 && t[1] == 0x00) spurious = " 00 en trop ";
    else if (t[0] == 0xFF && t[1] == 0x00) spurious = " FF en trop ";
    else if (t[0] == 0xFE && t[1] == 0x00) spurious = " FE en trop ";
    if (spurious) {
      t[0] = t[1];
      t[1] = take();
      if (view_.rawStreamTabShown()) rawStream_.addLine(QString::fromLatin1(spurious));
    }
    t[2] = take();
    t[3] = take();
    L.TrameBufferSize = t[3] + 4;
    if (L.TrameBufferSize <= kMaxTrameSize && L.TrameBufferSize <= kTrameCapacity) {
      L.StatutRS485 = RS485_WAIT_BODY;
    } else {
      L.StatutRS485 = RS485_SEARCH_HEADER;
      QString list;
      discardAllWaiting(list);
      rawStream_.addLine(QStringLiteral(" junk4: ") + list);
    }
  }

  if (L.StatutRS485 == RS485_WAIT_BODY && serial_.bytesAvailable() >= L.TrameBufferSize - 4) {
    for (int64_t i = 4; i < L.TrameBufferSize; ++i) t[i] = take();
    if (view_.rawStreamTabShown()) {
      QString dump;
      dump.reserve(static_cast<int>(L.TrameBufferSize) * 3);
      for (int64_t i = 0; i < L.TrameBufferSize; ++i) {
        appendHex2(dump, t[i]);
        dump += QLatin1Char(' ');
      }
      rawStream_.addLine(dump);
    }
    L.StatutRS485 = RS485_CHECK_FRAME;
  }

  if (L.StatutRS485 == RS485_CHECK_FRAME) {
    if (checkCRCreception()) {
      static constexpr std::array<int, 3> kEEPROMAnswer = {0x00, kAddrHPU, kFuncEEPROMRead};
      static constexpr std::array<int, 3> kWriteAck = {0x00, kAddrHPU, kFuncEEPROMWriteAck};
      if (startsWith(t, kHeaderConverter, 4)) {
        refreshDataConverter();
        s_.converter.timeLastDataCV = NowMs();
        const int64_t delay = TextToInteger(view_.emissionDelayText());
        timers_.emission->setPeriod(static_cast<int>(std::clamp<int64_t>(delay, 0, INT_MAX)));
        timers_.emission->reset();
        timers_.emission->setRunMode(kTimerRepeating);
      } else if (startsWith(t, kHeaderHPU, 4)) {
        refreshDataHPU();
        s_.hpu.presenceHPU = true;
        s_.hpu.timeLastDataHPU = NowMs();
      } else if (startsWith(t, kEEPROMAnswer, 3)) {
        stockAnswerHPU();
        s_.eeprom.reponseHPU = true;
        rawStream_.addLine(QStringLiteral("envoi EEPROM valide"));
        s_.hpu.timeLastDataHPU = NowMs();
      } else if (startsWith(t, kWriteAck, 3)) {
        s_.eeprom.reponseecritureHPU = true;
        rawStream_.addLine(QStringLiteral("ecriture EEPROM pris en compte"));
        s_.hpu.timeLastDataHPU = NowMs();
      }
      L.StatutRS485 = RS485_PREPARE_EMISSION;
    } else {
      const int64_t n = t[3];
      const int64_t received = n + 3 < kTrameCapacity ? t[n + 2] * 256 + t[n + 3] : 0;
      rawStream_.addLine(QStringLiteral("erreur CRC : ") + FormatMask(static_cast<double>(received), QStringLiteral("00")) +
                         QStringLiteral("au lieu de ") + FormatMask(static_cast<double>(L.CRC_temp), QStringLiteral("00")));
      L.StatutRS485 = RS485_SEARCH_HEADER;
    }
  }

  if (L.StatutRS485 == RS485_PREPARE_EMISSION) {
    rebuildEmissionBytes();
    L.StatutRS485 = RS485_WAIT_HEADER;
  }
}

bool LinkEngine::checkCRCreception() {
  const TrameRS485& t = s_.link.TrameBuffer;
  const int64_t n = t[3];
  s_.link.CRC_temp = TrameChecksum(t, static_cast<int>(n + 2));
  // A length that does not fit the buffer never reaches here from the
  // receiver; refuse it rather than read past the frame.
  if (n + 3 >= kTrameCapacity) return false;
  return t[n + 2] * 256 + t[n + 3] == s_.link.CRC_temp;
}

void LinkEngine::stockAnswerHPU() {
  const TrameRS485& t = s_.link.TrameBuffer;
  const int64_t n = t[3];
  for (int64_t i = 0; i <= n + 3 && i < kTrameCapacity; ++i) s_.eeprom.TrameBufferEEPROM[i] = t[i];
}

// ---- Decoding ----

int64_t LinkEngine::word(int i) const {
  const TrameRS485& t = s_.link.TrameBuffer;
  return t[i] * 256 + t[i + 1];
}

void LinkEngine::refreshDataConverter() {
  DataConverter& c = s_.converter;
  c.U_in = word(4) / 10.0;
  const int64_t w = word(6);
  if (w > 70 && w < 350) {
    c.U_out = w / 10.0;
    c.I_out = word(8) / 10.0;
    c.TempCV = word(12) / 10.0;
    c.RPM1 = word(14) * 15;
    c.RPM2 = word(16) * 15;
  } else if (w > 7000 && w < 35000) {
    c.U_out = w / 1000.0;
    c.I_out = word(8) / 1000.0;
    c.TempCV = word(12) / 10.0;
    c.RPM1 = static_cast<int64_t>(std::trunc(word(14) * 1.5));
    c.RPM2 = 0;
  }
  c.P_out = c.U_out * c.I_out;

  view_.showConverterValues({FormatMask(c.U_in, QStringLiteral("0.00")), FormatMask(c.U_out, QStringLiteral("0.00")),
                             FormatMask(c.I_out, QStringLiteral("0.00")), FormatMask(c.P_out, QStringLiteral("000")),
                             FormatMask(c.TempCV, QStringLiteral("0.00")),
                             FormatMask(static_cast<double>(std::max(c.RPM1, c.RPM2)), QStringLiteral("0"))});
  checkAlarms();
}

void LinkEngine::checkAlarms() {
  const DataConverter& c = s_.converter;
  const AlarmsSettings& a = s_.alarms;
  const int64_t speed = std::max(c.RPM1, c.RPM2);

  if (speed > a.ValeurAlarmeRPM || (speed == 0 && c.U_in > 10.0)) {
    view_.setAlarmFill(AlarmRect::RPM, kAlarmColor);
    timers_.alarm->setRunMode(kTimerOnce);
  } else {
    view_.setAlarmFill(AlarmRect::RPM, kAlarmClearColor);
  }

  if (c.U_in > a.ValeurAlarmeUin) {
    view_.setAlarmFill(AlarmRect::InputVoltage, kAlarmColor);
    timers_.alarm->setRunMode(kTimerOnce);
    if (timers_.alarmSound->runMode() == kTimerStopped && a.VolumeAlarmeHydro > 0)
      timers_.alarmSound->setRunMode(kTimerOnce);
  } else {
    view_.setAlarmFill(AlarmRect::InputVoltage, kAlarmClearColor);
    timers_.alarmSound->setRunMode(kTimerStopped);
    timers_.alarmSound->setPeriod(15000);
  }

  if (c.TempCV > a.ValeurAlarmeTemp) {
    view_.setAlarmFill(AlarmRect::Temp, kAlarmColor);
    timers_.alarm->setRunMode(kTimerOnce);
  } else {
    view_.setAlarmFill(AlarmRect::Temp, kAlarmClearColor);
  }
}

void LinkEngine::refreshDataHPU() {
  const TrameRS485& t = s_.link.TrameBuffer;
  DataHPU& h = s_.hpu;
  h.Pression = word(4) / 100.0;
  if (t[6] == 0x00) h.ModeHPU = QStringLiteral("Manuel");
  else if (t[6] == 0xFF) h.ModeHPU = QStringLiteral("Auto");
  if (t[7] == 0x00) h.Pitch = AppTexts::kPitchInactive();
  else if (t[7] == 0xF0) h.Pitch = AppTexts::kPitchPump();
  else if (t[7] == 0x0F) h.Pitch = AppTexts::kPitchRelease();

  view_.showHPUValues(FormatMask(h.Pression, QStringLiteral("0.00")), h.Pitch, h.ModeHPU);
  view_.showGauge();
  if (t[8] + s_.alarms.ValeurModeCalage == 0)
    view_.showPumpButtons(AppTexts::kDrapeau(), QStringLiteral("STOP"));
  else
    view_.showPumpButtons(AppTexts::kPump(), AppTexts::kRelease());
}

void LinkEngine::stopDataConverter() {
  DataConverter& c = s_.converter;
  c.U_in = c.U_out = c.I_out = c.P_out = c.TempCV = -1.0;
  c.RPM1 = c.RPM2 = -1;
  view_.hideConverterValues();
}

void LinkEngine::stopDataHPU() {
  DataHPU& h = s_.hpu;
  h.Pression = -1.0;
  h.ModeHPU = QStringLiteral(" ");
  h.Pitch = QStringLiteral(" ");
  h.presenceHPU = false;
  view_.hideHPUValues();
}

// ---- Requests and the transmit slot ----

// Writes a request into TrameBufferEmission (header, length byte, data,
// checksum) and raises it for the next transmit slot. Elements beyond the
// frame keep what an earlier, longer request left there.
void LinkEngine::buildRequest(int function, std::initializer_list<int64_t> data) {
  TrameRS485& e = s_.emission.TrameBufferEmission;
  e[0] = kAddrHPU;
  e[1] = kAddrMonitor;
  e[2] = function;
  e[3] = static_cast<int64_t>(data.size()) + 2;
  int i = 4;
  for (int64_t byte : data) e[i++] = byte & 255;
  s_.emission.TrameBufferEmissionSize = SealTrame(e);
  s_.emission.emissionRequest = true;
}

void LinkEngine::consignePOMPE_HPU() { buildRequest(kFuncPump, {}); }
void LinkEngine::consigneRELEASE_HPU() { buildRequest(kFuncRelease, {}); }
void LinkEngine::lectureEEPROM_HPU() { buildRequest(kFuncEEPROMRead, {}); }

// Only bits 0 to 15 of the value are sent, high byte first.
void LinkEngine::ecritureEEPROM_HPU(int64_t address, int64_t value) {
  buildRequest(kFuncEEPROMWrite, {address, value >> 8, value});
}

void LinkEngine::PompeButton_Action() { consignePOMPE_HPU(); }
void LinkEngine::ReleaseButton_Action() { consigneRELEASE_HPU(); }

void LinkEngine::rebuildEmissionBytes() {
  EmissionRS485& em = s_.emission;
  em.strbufferEmission.clear();
  em.TrameBufferEmissionSize = std::min<int64_t>(em.TrameBufferEmission[3] + 4, kTrameCapacity);
  for (int64_t i = 0; i < em.TrameBufferEmissionSize; ++i)
    em.strbufferEmission.append(static_cast<char>(em.TrameBufferEmission[i] & 0xFF));
}

void LinkEngine::TimerEmissionRS485_Action() {
  EmissionRS485& em = s_.emission;
  if (em.emissionRequest) {
    // A request raised since the last good frame still goes out as itself.
    rebuildEmissionBytes();
    serial_.write(em.strbufferEmission);
    rawStream_.addLine(QStringLiteral(" j'emets une trame  "));
    em.emissionRequest = false;
  }
  timers_.emission->setRunMode(kTimerStopped);
}
