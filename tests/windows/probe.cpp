// trvl_probe: what the Windows tests read back through the system's own API,
// run under Wine beside the programs it looks at. Prints UTF-8 lines.
//   trvl_probe link FILE     a shell link: target, working folder, description,
//                            show command (as the link object reads it, and as
//                            the file stores it), icon location
//   trvl_probe windows       every visible top-level window: title, client size,
//                            owner's title, whether it has a task bar button
// (Wine answers WM_GETICON only inside the window's own process: the icons
// are read from the X windows, where Wine puts what WM_GETICON answers.)
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text, int length = -1) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
  if (length < 0 && !out.empty()) out.pop_back();  // the terminator
  return out;
}

std::wstring title(HWND hwnd) {
  wchar_t text[512] = L"";
  GetWindowTextW(hwnd, text, 512);
  return text;
}

// The show command as the file holds it: the link object reads any value but
// "maximised" and "minimised" as "normal" (1). It is the header's 32-bit word
// at 0x3C, after the size, class, flags, attributes, three times, file size
// and icon index.
long storedShowCommand(const wchar_t* file) {
  HANDLE h = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return -1;
  unsigned char header[0x4C] = {};
  DWORD read = 0;
  const bool whole = ReadFile(h, header, sizeof header, &read, nullptr) && read == sizeof header;
  CloseHandle(h);
  if (!whole) return -1;
  return header[0x3C] | header[0x3D] << 8 | header[0x3E] << 16 | static_cast<long>(header[0x3F]) << 24;
}

int link(const wchar_t* file) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  IShellLinkW* shellLink = nullptr;
  IPersistFile* persist = nullptr;
  int status = 1;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&shellLink))) &&
      SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
      SUCCEEDED(persist->Load(file, STGM_READ))) {
    wchar_t text[MAX_PATH * 2] = L"";
    int show = 0, index = 0;
    shellLink->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
    std::printf("target=%s\n", utf8(text).c_str());
    text[0] = 0;
    shellLink->GetWorkingDirectory(text, MAX_PATH * 2);
    std::printf("working folder=%s\n", utf8(text).c_str());
    text[0] = 0;
    shellLink->GetDescription(text, MAX_PATH * 2);
    std::printf("description=%s\n", utf8(text).c_str());
    shellLink->GetShowCmd(&show);
    std::printf("show command=%d\n", show);
    std::printf("stored show command=%ld\n", storedShowCommand(file));
    text[0] = 0;
    shellLink->GetIconLocation(text, MAX_PATH * 2, &index);
    std::printf("icon=%s,%d\n", utf8(text).c_str(), index);
    status = 0;
  }
  if (persist) persist->Release();
  if (shellLink) shellLink->Release();
  CoUninitialize();
  return status;
}

// Windows gives a window a task bar button when it is shown, top-level and
// either unowned and no tool window, or marked as an application window.
BOOL CALLBACK describeWindow(HWND hwnd, LPARAM) {
  if (!IsWindowVisible(hwnd)) return TRUE;
  const HWND owner = GetWindow(hwnd, GW_OWNER);
  const LONG_PTR ex = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  const bool button = (ex & WS_EX_APPWINDOW) || (!owner && !(ex & WS_EX_TOOLWINDOW));
  RECT r{};
  GetClientRect(hwnd, &r);
  std::printf("window \"%s\" client=%ldx%ld owner=\"%s\" taskbar=%d\n", utf8(title(hwnd).c_str()).c_str(), r.right,
              r.bottom, owner ? utf8(title(owner).c_str()).c_str() : "", button ? 1 : 0);
  return TRUE;
}

int windows() {
  EnumWindows(describeWindow, 0);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"link" && argc == 3) return link(argv[2]);
  if (command == L"windows" && argc == 2) return windows();
  std::fprintf(stderr, "usage: trvl_probe link FILE | windows\n");
  return 2;
}
