// A window of which at most one exists at a time: made on first use and
// forgotten once it is deleted (a closed window deletes itself), so the next
// use makes a new one that starts afresh.
#pragma once

#include <QPointer>
#include <functional>
#include <utility>

template <typename T>
class SingleWindow {
 public:
  explicit SingleWindow(std::function<T*()> make) : make_(std::move(make)) {}

  T* get() {
    if (!window_) window_ = make_();
    return window_;
  }

 private:
  std::function<T*()> make_;
  QPointer<T> window_;
};
