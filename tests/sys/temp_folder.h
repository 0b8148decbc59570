#pragma once
// A fresh folder per test, removed afterwards, with helpers that work on
// native (UTF-8) names so tests can state what is really on disk.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_sys {

class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "trvl_sys_XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Creates the file (and its folders); the content defaults to its name.
  void touch(const std::filesystem::path& relative) const { touch(relative, relative.string()); }
  void touch(const std::filesystem::path& relative, std::string_view content) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary) << content;
  }
  void mkdir(const std::filesystem::path& relative) const {
    std::filesystem::create_directories(path_ / relative);
  }

  // Everything below the folder: relative name -> content, "<dir>" for folders.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      const std::string name = entry.path().lexically_relative(path_).string();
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
