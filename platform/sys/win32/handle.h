#pragma once
// A kernel handle owned by one object, closed when it goes.
#include <windows.h>

#include <utility>

namespace sys::win32 {

class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { reset(); }
  Handle(Handle&& other) noexcept : h_(std::exchange(other.h_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      reset();
      h_ = std::exchange(other.h_, INVALID_HANDLE_VALUE);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }
  HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
  // False when closing failed (a write-through file may report a late error here).
  bool close() { return !valid() || CloseHandle(release()) != 0; }
  void reset() { close(); }

 private:
  HANDLE h_ = INVALID_HANDLE_VALUE;
};

}  // namespace sys::win32
