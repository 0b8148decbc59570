#pragma once
// A fresh folder per test, removed afterwards, with helpers that work on
// native (UTF-8) names so tests can state what is really on disk.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/sys/utf8_path.h"

namespace testing_sys {

class TempFolder {
 public:
  TempFolder() {
    // A fresh name that nobody else made: create_directory fails on an existing one.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = "trvl_sys_";
      for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
      const std::filesystem::path candidate = std::filesystem::temp_directory_path() / name;
      std::error_code ec;
      if (std::filesystem::create_directory(candidate, ec)) {
        std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, ec);
        path_ = candidate;
        return;
      }
    }
    throw std::runtime_error("no fresh temporary folder");
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Creates the file (and its folders); the content defaults to its name.
  // Names are UTF-8 on every platform.
  void touch(std::string_view relative) const { touch(relative, relative); }
  void touch(std::string_view relative, std::string_view content) const {
    const std::filesystem::path file = path_ / sys::pathFromUtf8(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  void mkdir(std::string_view relative) const {
    std::filesystem::create_directories(path_ / sys::pathFromUtf8(relative));
  }
  // The native path of a UTF-8 name inside the folder.
  std::filesystem::path operator/(std::string_view relative) const { return path_ / sys::pathFromUtf8(relative); }

  // Everything below the folder: relative name -> content, "<dir>" for folders.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      std::string name = sys::utf8Of(entry.path().lexically_relative(path_));
      for (char& c : name)
        if (c == '\\') c = '/';
      if (entry.is_directory()) {
        out[name] = "<dir>";
      } else {
        std::ifstream in(entry.path(), std::ios::binary);
        out[name].assign(std::istreambuf_iterator<char>(in), {});
      }
    }
    return out;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_sys
