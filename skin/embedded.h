#pragma once
// The table trvl_embed generates: every embedded file by name, in the order given to it.
#include <cstdint>
#include <span>
#include <string_view>

namespace skin::embedded {

struct File {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

std::span<const File> files();

}  // namespace skin::embedded
