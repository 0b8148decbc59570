// The Windows shell: known folders, shortcut (.lnk) files through the shell's
// own link object, and programs started on their own.
#include "platform/sys/shell.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>
#include <system_error>

#include "platform/sys/cp1250.h"
#include "platform/sys/utf8_path.h"
#include "platform/sys/win32/com.h"
#include "platform/sys/win32/wide.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

// Any failure gives nullopt, and the string is freed on both paths because the call may have left
// it null, which CoTaskMemFree accepts.
std::optional<fs::path> knownFolder(REFKNOWNFOLDERID id) {
  PWSTR text = nullptr;
  std::optional<fs::path> out;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &text) == S_OK) out = fs::path(text);
  CoTaskMemFree(text);
  return out;
}

// One argument of a command line, quoted the way the C runtime splits it.
std::wstring quotedArgument(const std::wstring& text) {
  // Backslashes are literal unless a quote follows them, so the run is counted and doubled only
  // there. With a\"b the run is 1 at the quote, two more are added, and a\\\"b comes out: one
  // backslash and one literal quote.
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : text) {
    if (c == L'\\') {
      ++slashes;
    } else if (c == L'"') {
      out.append(slashes + 1, L'\\');
      slashes = 0;
    } else {
      slashes = 0;
    }
    out.push_back(c);
  }
  out.append(slashes, L'\\');
  return out + L'"';
}

}  // namespace

std::optional<fs::path> desktopFolder() { return knownFolder(FOLDERID_Desktop); }

std::optional<fs::path> applicationsFolder() { return knownFolder(FOLDERID_Programs); }

bool saveShellLink(const ShellLink& link, const fs::path& file) {
  std::error_code made;
  // The error is not looked at, since a folder that could not be made shows up as a failed Save
  // below.
  fs::create_directories(file.parent_path(), made);
  // Declared before both interface pointers, so it is destroyed after them.
  const win32::ComScope com(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  if (!com.usable()) return false;
  win32::ComPtr<IShellLinkW> shellLink;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, shellLink.putVoid())))
    return false;
  const std::wstring description = win32::wideFromCp1250(link.description);
  if (FAILED(shellLink->SetPath(link.target.c_str())) ||
      FAILED(shellLink->SetWorkingDirectory(link.workingFolder.c_str())) ||
      FAILED(shellLink->SetDescription(description.c_str())) ||
      // The program opens its window as it shows it.
      FAILED(shellLink->SetShowCmd(SW_SHOW)))
    return false;
  // Index 0 picks the first icon in the file; without an icon path the link keeps the shell's
  // default.
  if (!link.icon.empty() && FAILED(shellLink->SetIconLocation(link.icon.c_str(), 0))) return false;
  win32::ComPtr<IPersistFile> persist;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, persist.putVoid()))) return false;
  return SUCCEEDED(persist->Save(file.c_str(), TRUE));
}

bool shellOpen(const fs::path& program, const fs::path& folder) {
  // CreateProcessW may write into the command line, so it needs a buffer of its own. The program
  // is also passed by name, which avoids any search along the path.
  std::wstring commandLine = quotedArgument(program.wstring());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Not a console child, inheriting no handle: it lives on after we end.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, folder.c_str(), &startup, &process))
    return false;
  // Closing these handles does not end the program. True means only that it started, not that it
  // went on to succeed.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

fs::path executableFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) {
      std::error_code ec;
      return fs::current_path(ec);
    }
    // A path that does not fit is cut and the full buffer size returned, so only a smaller n is a
    // whole path. Otherwise the buffer doubles, from 260 to 520 and so on.
    if (n < name.size()) {
      name.resize(n);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

std::string programFileName(std::string_view program) { return std::string(program) + ".exe"; }
std::string shellLinkFileName(std::string_view name) { return std::string(name) + ".lnk"; }
// The program name is ignored here: the entry is called after its title, so "Game" gives
// "Game.lnk".
std::string menuEntryFileName(std::string_view, std::string_view title) { return shellLinkFileName(title); }
std::string iconFileName(std::string_view program) { return programFileName(program); }

std::string windowsPath(const fs::path& native) {
  std::wstring text = native.lexically_normal().wstring();
  for (wchar_t& c : text)
    if (c == L'/') c = L'\\';
  // Characters outside the code page are dropped, so the result may no longer name the same file.
  return win32::cp1250FromWide(text);
}

}  // namespace sys
