#pragma once
// The clipboard's text, as UTF-8. The window that takes the clipboard owns what is put there.
#include <windows.h>

#include <string>

namespace backend::win32 {

std::string clipboardText(HWND owner);
void setClipboardText(HWND owner, const std::string& utf8);

}  // namespace backend::win32
