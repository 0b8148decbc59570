// Fuzz target for what the game reads from files others may have edited: the
// registry's hive text and the configuration file. Built with clang's
// libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
//
// The first byte chooses the reader; the rest is the file. For the hive, a
// file once rewritten must read back without damage and rewrite to the same
// text, and every value found must decode.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/assets/config_file.h"
#include "platform/sys/reg_file.h"

namespace {

void hive(const std::string& bytes) {
  std::vector<int> damaged;
  sys::RegFile file = sys::RegFile::parse(bytes, "HKEY_CURRENT_USER", damaged);
  for (const char* key : {"Software\\ZEFT", "Software\\ZEFT\\2.0\\1", "", "\\"}) {
    file.keyExists(key);
    for (const char* name : {"1a", "1b", "", "6B"})
      if (const auto* value = file.findValue(key, name)) {
        sys::RegFile::textOf(*value);
        file.setData(key, "copy", sys::RegFile::dataOf(*value));
      }
  }
  file.setString("Software\\ZEFT\\2.0\\1", "1a", bytes.substr(0, 40));
  const std::string text = file.serialize();

  std::vector<int> again;
  sys::RegFile reread = sys::RegFile::parse(text, "HKEY_CURRENT_USER", again);
  if (!again.empty() || reread.serialize() != text) std::abort();
}

void config(const std::string& bytes) {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "trvl_fuzz_XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    return std::filesystem::path(name);
  }();
  std::ofstream(folder / "Config.cfg", std::ios::binary | std::ios::trunc) << bytes;
  const sys::Folder base(folder);
  assets::ReadConfigLines(base, "Config.cfg");
  assets::applyConfigItems(assets::ReadConfigItems(base, "Config.cfg"), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1)
    config(bytes);
  else
    hive(bytes);
  return 0;
}
