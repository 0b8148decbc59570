/*
 * Moves text between the Windows clipboard and UTF-8 strings. Both functions open the clipboard
 * through a scope object that closes it on every return path, and give up quietly if it can't be
 * opened: the reader returns an empty string, the writer changes nothing.
 */
#include "platform/backend/win32/clipboard.h"

#include <cstring>

#include "platform/backend/win32/utf16.h"

namespace backend::win32 {
namespace {

// Open for the lifetime of one object; another program may hold it a moment.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) {
    // Ten tries with a 10 ms sleep after each failure, so a busy clipboard blocks the caller for
    // about 100 ms.
    for (int attempt = 0; attempt < 10 && !open_; ++attempt) {
      open_ = OpenClipboard(owner) != 0;
      if (!open_) Sleep(10);
    }
  }
  ~OpenClipboardScope() {
    if (open_) CloseClipboard();
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  explicit operator bool() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

std::string clipboardText(HWND owner) {
  const OpenClipboardScope open(owner);
  if (!open) return {};
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return {};
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (!text) return {};
  // Copies up to the first zero character, and must run before the unlock ends the pointer's
  // validity.
  std::string out = utf8FromWide(text);
  GlobalUnlock(data);
  return out;
}

void setClipboardText(HWND owner, const std::string& utf8) {
  const std::wstring wide = wideFromUtf8(utf8);
  const OpenClipboardScope open(owner);
  if (!open) return;
  EmptyClipboard();
  // The extra character is the terminating zero CF_UNICODETEXT requires: "ab" takes 6 bytes.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return;
  if (void* p = GlobalLock(memory)) {
    std::memcpy(p, wide.c_str(), bytes);
    GlobalUnlock(memory);
    // The clipboard owns the memory once it took it.
    if (SetClipboardData(CF_UNICODETEXT, memory)) return;
  }
  GlobalFree(memory);
}

}  // namespace backend::win32
