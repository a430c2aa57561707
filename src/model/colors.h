// The program's fixed colours. Alarm fills are &hAARRGGBB, AA being
// transparency (00 opaque, FF invisible); the value colour is &cRRGGBB.
#pragma once

#include <cstdint>

constexpr uint32_t kAlarmColor = 0x00FB0106;
constexpr uint32_t kAlarmClearColor = 0xFF000000;
// The blue-grey of the value labels and the gauge.
constexpr uint32_t kValueColor = 0x5A91A8;
