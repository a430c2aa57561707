// The state the main window holds for the whole program, grouped by the part
// of the system that shares it. Whole numbers are 64-bit, reals double.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

#include "model/trame.h"

// Receive states, with the values the receiver is known by.
enum class RS485State : int64_t { SearchHeader = 0, WaitHeader = 1, WaitBody = 2, CheckFrame = 3, PrepareEmission = 5 };

// The receiver's own state.
struct LinkState {
  RS485State StatutRS485 = RS485State::SearchHeader;
  int64_t TrameBufferSize = 0;  // N + 4 of the frame being received
  TrameRS485 TrameBuffer{};     // the frame being received
  int64_t CRC_temp = 0;         // checksum computed over the last tested frame
  int64_t serial_count_errors = 0;
};

// Live values of the power converter.
struct DataConverter {
  double U_in = 0.0;
  double U_out = 0.0;
  double I_out = 0.0;
  int64_t RPM1 = 0;
  double TempCV = 0.0;
  int64_t RPM2 = 0;
  int64_t timeLastDataCV = 0;
  double P_out = 0.0;
};

// Live values of the pitch unit.
struct DataHPU {
  double Pression = 0.0;
  QString Pitch;
  QString ModeHPU;
  bool presenceHPU = false;
  int64_t timeLastDataHPU = 0;
};

// The one pending outgoing request.
struct EmissionRS485 {
  bool emissionRequest = false;
  TrameRS485 TrameBufferEmission{};
  int64_t TrameBufferEmissionSize = 0;
  QByteArray strbufferEmission;  // the bytes the transmit slot writes
};

// Mailbox between the receiver and the EEPROM editor.
struct ReponseEEPROM_HPU {
  bool reponseHPU = false;
  TrameRS485 TrameBufferEEPROM{};
  bool reponseecritureHPU = false;
};

struct AlarmsSettings {
  int64_t ValeurAlarmeRPM = 3000;
  double ValeurAlarmeTemp = 80.0;
  double ValeurAlarmeUin = 53.0;
  double ValeurHautePression = 5.0;
  int64_t ValeurModeCalage = 0;
  int64_t VolumeAlarmeHydro = 100;
};

struct DatalogState {
  std::optional<QDateTime> d;
  QString timeStampLastLog = QStringLiteral("00:00:00");
  std::optional<QString> LogFolder;  // native path of the log folder
};

struct GaugeState {
  double filtered_alpha = 0.5;
};

// How long a unit may stay silent before its values are blanked.
constexpr int64_t kDataTimeout = 3000;

struct WindowMainState {
  LinkState link;
  DataConverter converter;
  DataHPU hpu;
  EmissionRS485 emission;
  ReponseEEPROM_HPU eeprom;
  AlarmsSettings alarms;
  DatalogState datalog;
  GaugeState gauge;
};
