#pragma once
// What a window needs from the backend that made it: a place for the events
// its messages become, the program's cursor and icons, and whether the screen
// saver is held off.
#include <windows.h>

#include "platform/backend/backend.h"

namespace backend::win32 {

class WindowHost {
 public:
  virtual void push(Event event) = 0;
  virtual HCURSOR cursor() const = 0;
  virtual bool screenSaverHeldOff() const = 0;
  virtual const wchar_t* windowClass() const = 0;
  // The program's icon (resource 1) at the caption's and the task bar's size
  // (`big` false) or at Alt+Tab's (`big` true); null in a program without one.
  virtual HICON icon(bool big) const = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace backend::win32
