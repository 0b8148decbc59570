#pragma once
// The fingerprint of a file's exact bytes (64-bit FNV-1a). The build notes the
// stock skin pictures' fingerprints, so the game can tell a stock picture from
// one the player put in its place.
#include <cstdint>
#include <span>

namespace skin {

constexpr std::uint64_t fingerprint(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3ull;
  return hash;
}

}  // namespace skin
