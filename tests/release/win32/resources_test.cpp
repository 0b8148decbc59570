// What every Windows program of dist/ carries, read the way the Explorer and
// the loader read it: the icon group 1 with each size the icon file holds,
// the version information, and the manifest's DPI awareness, execution level
// and supported Windows versions.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Opens the built programs as files, never running them, and compares their embedded resources
// with what the table below expects of each. One helper class reads raw resources such as icons
// and manifests, the other asks the version API for its strings and numbers; both return empty
// results when something is missing, so a gap shows up as a failed comparison. Three of the tests
// walk the whole table, while the icon comparison names its programs itself. A program added to
// the table is therefore checked for icon, version and manifest at once.
struct Program {
  const wchar_t* file;
  const char* description;
  const char* level;  // the manifest's execution level; null: no manifest (a library)
  bool icon;
};

constexpr Program kPrograms[] = {
    {L"Trvl2.exe", "Tramvel 2.0", "asInvoker", true},
    {L"TrvlSettings.exe", "Tramvel 2.0 - Settings", "asInvoker", true},
    {L"TrvlSetup.exe", "Tramvel 2.0 - instalator", "requireAdministrator", true},
    {L"Uninstall.exe", "Tramvel 2.0 - deinstalator", "requireAdministrator", true},
    {L"T2Lib.dll", "Tramvel 2.0 - skin picture names", nullptr, false},
};

// UTF-8 never needs fewer bytes than UTF-16 needs units, so a buffer of the input's size is
// enough; the returned count then trims it. The length is passed explicitly, so no terminator ends
// up in the string.
std::wstring wide(const std::string& utf8) {
  std::wstring out(utf8.size(), L'\0');
  out.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(),
                                 static_cast<int>(out.size())));
  return out;
}

// Each unit outside ASCII becomes one '?', so an expected text compared with the result has to be
// plain ASCII.
std::string narrow(const wchar_t* text) {
  std::string out;
  for (; *text; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
  return out;
}

std::wstring distFile(const wchar_t* name) { return wide(TRVL_DIST_DIR) + L"\\" + name; }

// A program loaded for its resources only: nothing of it runs.
class Resources {
 public:
  explicit Resources(const std::wstring& file)
      : module_(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~Resources() {
    if (module_) FreeLibrary(module_);
  }
  // A copy would free the same module handle twice.
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // To be checked before reading: with a null handle FindResourceW searches the running test
  // program instead.
  bool loaded() const { return module_ != nullptr; }
  HMODULE module() const { return module_; }

  // Returns a copy, which stays valid after the module is freed, and an empty string when there is
  // no such resource.
  std::string bytes(LPCWSTR type, int id) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (!found) return {};
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return data ? std::string(data, SizeofResource(module_, found)) : std::string();
  }

  // The widths of the group's pictures (a header of three words, then 14
  // bytes a picture, the width first, 0 standing for 256), and that each
  // picture is there as an icon resource of its own.
  std::vector<int> iconSizes(int group) const {
    const std::string g = bytes(RT_GROUP_ICON, group);
    std::vector<int> sizes;
    // Eight pictures make 6 + 8 * 14 = 118 bytes; an entry cut short at the end is not read.
    for (std::size_t at = 6; g.size() >= 6 && at + 14 <= g.size(); at += 14) {
      const int width = static_cast<unsigned char>(g[at]);
      // The picture's id is the entry's last word, low byte first: 0x2C, 0x01 gives 300. The casts
      // keep bytes from 0x80 up from turning negative.
      const int id = static_cast<unsigned char>(g[at + 12]) | static_cast<unsigned char>(g[at + 13]) << 8;
      // A picture listed but not present counts as -1, which no expected list contains.
      sizes.push_back(bytes(RT_ICON, id).empty() ? -1 : width == 0 ? 256 : width);
    }
    return sizes;
  }

 private:
  HMODULE module_;
};

// The version information's strings, by name, in its one translation.
class VersionInfo {
 public:
  explicit VersionInfo(const std::wstring& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    data_.resize(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, data_.data())) data_.clear();
  }

  bool present() const { return !data_.empty(); }

  // The block holds a language word and then a code page word, four bytes in all: 0x0415 and
  // 0x04B0 give "041504b0", the form the string table's name takes.
  std::string translation() const {
    const WORD* words = nullptr;
    UINT length = 0;
    if (!present() || !VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation",
                                      reinterpret_cast<void**>(const_cast<WORD**>(&words)), &length) ||
        length < 4)
      return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04x%04x", words[0], words[1]);
    return text;
  }

  // Looks up a path such as \StringFileInfo\041504b0\FileVersion, so the strings are found only
  // under the translation the file itself declares.
  std::string string(const char* name) const {
    const std::wstring path = L"\\StringFileInfo\\" + wide(translation()) + L"\\" + wide(name);
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!present() || !VerQueryValueW(data_.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
      return {};
    return narrow(value);
  }

  // Four 16-bit parts packed in two double words, high word first: 0x00020000 and 0 read as
  // 2.0.0.0.
  std::string fixedVersion() const {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!present() || !VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
      return {};
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) +
           "." + std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionLS));
  }

 private:
  // Empty when the version information could not be read. The pointers VerQueryValueW gives out
  // lead into this buffer.
  mutable std::vector<char> data_;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Resources, EveryProgramCarriesItsIconGroupOne) {
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(narrow(p.file));
    const Resources r(distFile(p.file));
    ASSERT_TRUE(r.loaded());
    if (!p.icon) continue;
    // The order counts too: the group must list its pictures from the smallest up.
    EXPECT_EQ(r.iconSizes(1), (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
    // The system picks from it by the number the window code asks for, at the caption's and Alt+Tab's sizes.
    for (int size : {16, 32}) {
      // Loaded without LR_SHARED, so the icon belongs to the test and has to be destroyed.
      HANDLE icon = LoadImageW(r.module(), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
      EXPECT_NE(icon, nullptr) << size;
      if (icon) DestroyIcon(static_cast<HICON>(icon));
    }
  }
}

TEST(Resources, ProgramsAndGameIconsDiffer) {
  // The settings tool and the setup programs show icons of their own; both setup programs share one.
  const auto picture = [](const wchar_t* file) {
    const Resources r(distFile(file));
    const std::string g = r.bytes(RT_GROUP_ICON, 1);
    // 20 bytes are the 6-byte header and one 14-byte entry, the least that names a picture; only
    // the first picture is compared.
    if (g.size() < 20) return std::string();
    const int id = static_cast<unsigned char>(g[6 + 12]) | static_cast<unsigned char>(g[6 + 13]) << 8;
    return r.bytes(RT_ICON, id);
  };
  const std::string game = picture(L"Trvl2.exe");
  // An empty result here would differ from any real icon and let the comparisons below pass for
  // nothing.
  ASSERT_FALSE(game.empty());
  EXPECT_NE(picture(L"TrvlSettings.exe"), game);
  EXPECT_NE(picture(L"TrvlSetup.exe"), game);
  EXPECT_NE(picture(L"TrvlSetup.exe"), picture(L"TrvlSettings.exe"));
  EXPECT_EQ(picture(L"Uninstall.exe"), picture(L"TrvlSetup.exe"));
}

TEST(Resources, VersionInformationNamesProductMakerAndFile) {
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(narrow(p.file));
    const VersionInfo v(distFile(p.file));
    ASSERT_TRUE(v.present());
    EXPECT_EQ(v.translation(), "041504b0") << "Polish, Unicode";
    EXPECT_EQ(v.fixedVersion(), "2.0.0.0");
    EXPECT_EQ(v.string("FileVersion"), "2.0.0.0");
    EXPECT_EQ(v.string("ProductVersion"), "2.0");
    EXPECT_EQ(v.string("ProductName"), "Tramvel 2.0");
    EXPECT_EQ(v.string("CompanyName"), "ZEFT");
    EXPECT_EQ(v.string("FileDescription"), p.description);
    // The recorded name must match the file's name in dist/, so renaming a program means changing
    // its version information as well.
    EXPECT_EQ(v.string("OriginalFilename"), narrow(p.file));
    EXPECT_TRUE(contains(v.string("LegalCopyright"), "Ostrewo Team"));
  }
}

TEST(Resources, ManifestDeclaresDpiAwarenessLevelAndWindowsVersions) {
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(narrow(p.file));
    // The temporary frees the module at the end of this statement; the manifest is already copied
    // by then.
    const std::string manifest = Resources(distFile(p.file)).bytes(RT_MANIFEST, 1);
    if (!p.level) {
      EXPECT_EQ(manifest, "");
      continue;
    }
    // The match is on exact text, so other spacing, quoting or attribute order in the manifest
    // fails even where the XML means the same.
    EXPECT_TRUE(contains(manifest, "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>")) << manifest;
    // Windows versions that do not know dpiAwareness go by this older element, so both have to be
    // there.
    EXPECT_TRUE(contains(manifest, "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>"));
    EXPECT_TRUE(contains(manifest, std::string("<requestedExecutionLevel level=\"") + p.level + "\" uiAccess=\"false\"/>"));
    for (const char* os : {"35138b9a-5d96-4fbd-8e2d-a2440225f93a", "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",
                           "1f676c76-80e1-4239-95bb-83d0f6d0da78", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"})
      EXPECT_TRUE(contains(manifest, std::string("<supportedOS Id=\"{") + os + "}\"/>")) << os;
  }
}

}  // namespace
