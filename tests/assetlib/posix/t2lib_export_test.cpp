// The game imports the library's functions by their C names at load time, so
// the shared library itself is what is tested here, loaded from its file.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "sys/temp_folder.h"

#ifndef TRVL_T2LIB_FILE
#error "TRVL_T2LIB_FILE must name the built libT2Lib.so"
#endif

namespace {

using Entry = int (*)(void);

struct Closer {
  void operator()(void* handle) const { dlclose(handle); }
};
using Library = std::unique_ptr<void, Closer>;

Library load() { return Library(dlopen(TRVL_T2LIB_FILE, RTLD_NOW | RTLD_LOCAL)); }

// The names the file's dynamic symbol table defines for others to use.
std::set<std::string> definedDynamicSymbols(const char* file) {
  std::ifstream in(file, std::ios::binary);
  const std::string image{std::istreambuf_iterator<char>(in), {}};
  const auto at = [&](std::size_t offset, auto& out) {
    if (offset + sizeof out > image.size()) throw std::runtime_error("truncated ELF file");
    std::memcpy(&out, image.data() + offset, sizeof out);
  };
  Elf64_Ehdr header;
  at(0, header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error("not a 64-bit ELF file");
  std::set<std::string> names;
  for (unsigned i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section;
    at(header.e_shoff + i * sizeof section, section);
    if (section.sh_type != SHT_DYNSYM) continue;
    Elf64_Shdr strings;
    at(header.e_shoff + section.sh_link * sizeof strings, strings);
    for (std::size_t s = 1; s < section.sh_size / sizeof(Elf64_Sym); ++s) {
      Elf64_Sym symbol;
      at(section.sh_offset + s * sizeof symbol, symbol);
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      if (symbol.st_shndx == SHN_UNDEF || binding == STB_LOCAL) continue;
      names.emplace(image.c_str() + strings.sh_offset + symbol.st_name);
    }
  }
  return names;
}

TEST(T2LibFile, LoadsAndFindsBothFunctionsByTheirCNames) {
  Library library = load();
  ASSERT_TRUE(library) << dlerror();
  EXPECT_NE(dlsym(library.get(), "_DjeToBmp"), nullptr);
  EXPECT_NE(dlsym(library.get(), "_BmpToDje"), nullptr);
}

// Anything else exported (the file helpers linked in) could take the place of
// the game's own copies of the same functions when the library is loaded.
TEST(T2LibFile, ExportsNothingButTheTwoFunctions) {
  EXPECT_EQ(definedDynamicSymbols(TRVL_T2LIB_FILE),
            (std::set<std::string>{"_DjeToBmp", "_BmpToDje"}));
}

// The exported functions work on DATA\images below the process's working
// folder; each runs in a child process so this one keeps its own folder.
TEST(T2LibFile, ExportedFunctionsRenameBelowTheWorkingFolder) {
  testing_sys::TempFolder tmp;
  tmp.touch("DATA/images/Menu.djs", "jpeg");
  tmp.touch("DATA/images/okno.dje", "bitmap");

  const auto runIn = [&](const char* name) {
    Library library = load();
    const auto entry = reinterpret_cast<Entry>(dlsym(library.get(), name));
    if (!entry || chdir(tmp.path().c_str()) != 0) std::_Exit(2);
    std::_Exit(entry() == 0 ? 0 : 1);
  };

  EXPECT_EXIT(runIn("_DjeToBmp"), testing::ExitedWithCode(0), "");
  EXPECT_EQ(tmp.snapshot(),
            (std::map<std::string, std::string>{{"DATA", "<dir>"},
                                                {"DATA/images", "<dir>"},
                                                {"DATA/images/Menu.jpg", "jpeg"},
                                                {"DATA/images/okno.bmp", "bitmap"}}));
  EXPECT_EXIT(runIn("_BmpToDje"), testing::ExitedWithCode(0), "");
  EXPECT_TRUE(std::filesystem::exists(tmp.path() / "DATA/images/Menu.djs"));
  EXPECT_TRUE(std::filesystem::exists(tmp.path() / "DATA/images/okno.dje"));
}

}  // namespace
