#pragma once
// What a window needs from the backend that made it: a place for the events
// its messages become, the program's cursor, and whether the screen saver is
// held off.
#include <windows.h>

#include "platform/backend/backend.h"

namespace backend::win32 {

class WindowHost {
 public:
  virtual void push(Event event) = 0;
  virtual HCURSOR cursor() const = 0;
  virtual bool screenSaverHeldOff() const = 0;
  virtual const wchar_t* windowClass() const = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace backend::win32
