/*
 * Gives the millisecond clock: the installed source when one is set, otherwise the steady clock,
 * which changes to system time never move.
 */
#include "platform/clock.h"

#include <chrono>

namespace {
std::function<int64_t()>& source() {
  static std::function<int64_t()> s;
  return s;
}
}  // namespace

int64_t NowMs() {
  if (source()) return source()();
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return static_cast<int64_t>(us / 1000);
}

void SetNowMsSource(std::function<int64_t()> s) { source() = std::move(s); }
