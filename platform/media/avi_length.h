#pragma once
// How long an AVI file plays, from its headers alone: the longest of its
// streams, or the main header's frame count times the frame time. Lets a
// player know a video's length at once while the video is still being read.
#include <optional>
#include <string_view>

#include "platform/media/device.h"

namespace media {

// Nothing when `head` (the file's first bytes) is no AVI with readable
// headers, or they give no length.
std::optional<Millis> aviLength(std::string_view head);

// How many of a file's first bytes aviLength wants: the headers come first.
constexpr std::size_t kAviHeadBytes = 64 * 1024;

}  // namespace media
