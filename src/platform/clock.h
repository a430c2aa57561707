// NowMs: a monotonic millisecond count (microseconds / 1000, truncated).
// Tests replace the source to control time.
#pragma once

#include <cstdint>
#include <functional>

int64_t NowMs();

// Replace the clock (nullptr restores the monotonic one).
void SetNowMsSource(std::function<int64_t()> source);
