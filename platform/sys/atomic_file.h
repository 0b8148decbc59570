#pragma once
// Writing files so that a crash at any moment leaves either the old content
// or the new one, never a mixture: the data goes to a temporary file in the
// same folder, is flushed to the disk, and then renamed over the target.
#include <filesystem>
#include <string_view>

namespace sys {

// Replaces (or creates) `file` with `bytes`. The temporary file is named
// "<file name>.tmp-XXXXXX"; on failure it is removed and false returned, the
// old file untouched, and *error (when given) says why (errno). An existing
// file's permissions are kept.
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes, int* error = nullptr);

// Why a copy failed: errno, and whether reading the source failed (opening
// it, or a read) rather than writing the copy.
struct CopyFailure {
  int error = 0;
  bool atSource = false;
};

// Copies the regular file `from` to `to` in one step, like
// replaceFileAtomically: the bytes go to a temporary file beside `to` that is
// renamed over it, so a full disk or any other failure leaves no partial
// file and an existing `to` as it was. The copy takes the source's
// permissions; a link at `to` is replaced, never written through. The copy is
// not flushed to the disk.
bool copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                        CopyFailure* failure = nullptr);

// Removes temporary files a killed writer of `file` left behind. Only safe
// while holding the lock all writers of `file` take.
void removeStaleTemporaries(const std::filesystem::path& file);

// Writes a new file, flushed to the disk; false (and nothing written) when
// something of that name exists already or the file cannot be written
// (*error, when given, says why).
bool writeNewFile(const std::filesystem::path& file, std::string_view bytes, int* error = nullptr);

}  // namespace sys
