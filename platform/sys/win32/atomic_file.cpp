/*
 * Replaces and copies files on Windows through a temporary beside the target, named after it with
 * a mark and a random suffix, which is filled first and then takes the target's place.
 * writeNewFile instead writes directly under a name that must be free. Failures come back as errno
 * values, after an attempt to delete the unfinished file, and removeStaleTemporaries clears
 * temporaries that an interrupted run left behind.
 */
#include "platform/sys/atomic_file.h"

#include <windows.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "platform/sys/utf8_path.h"
#include "platform/sys/win32/handle.h"
#include "platform/sys/win32/wide.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

// Returns false so that callers can report and leave in one statement; error may be null.
bool failed(int* error, int reason) {
  if (error) *error = reason;
  return false;
}

// Writes everything and flushes it to the disk; the reason of a failure as errno.
int writeThrough(win32::Handle& file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // WriteFile counts in 32 bits, so larger data goes in pieces of at most 1 GiB. The loop also
    // carries on after a short write.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!WriteFile(file.get(), bytes.data(), chunk, &written, nullptr)) return win32::lastErrno();
    bytes.remove_prefix(written);
  }
  if (!FlushFileBuffers(file.get())) return win32::lastErrno();
  // Closing explicitly lets a failure be reported and leaves this handle out of the way of the
  // rename that follows.
  if (!file.close()) return win32::lastErrno();
  return 0;
}

win32::Handle createNew(const fs::path& file) {
  // Others may read and even delete it while it is written, as on Linux.
  return win32::Handle(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
}

std::string randomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::string out;
  // sizeof counts the final NUL, and the - 1 keeps it out of the choice.
  for (int i = 0; i < 6; ++i) out += kLetters[device() % (sizeof kLetters - 1)];
  return out;
}

}  // namespace

bool replaceFileAtomically(const fs::path& file, std::string_view bytes, int* error) {
  fs::path temporary;
  win32::Handle out;
  for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
    temporary = file;
    temporary += pathFromUtf8(std::string(kTemporaryMark) + randomSuffix());
    out = createNew(temporary);
    // A taken name is worth another suffix; any other error ends the attempts at once.
    if (!out.valid() && GetLastError() != ERROR_FILE_EXISTS) return failed(error, win32::lastErrno());
  }
  if (!out.valid()) return failed(error, EEXIST);
  if (const int reason = writeThrough(out, bytes)) {
    DeleteFileW(temporary.c_str());
    return failed(error, reason);
  }
  // ReplaceFileW keeps the old file's attributes and permissions; a file
  // that is not there yet is simply moved into place.
  const DWORD attributes = GetFileAttributesW(file.c_str());
  bool replaced = attributes != INVALID_FILE_ATTRIBUTES &&
                  ReplaceFileW(file.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                               nullptr) != 0;
  // Runs for a missing target and also when ReplaceFileW failed on an existing one.
  if (!replaced)
    replaced = MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!replaced) {
    // Read before DeleteFileW, which can overwrite the thread's last error.
    const int reason = win32::lastErrno();
    DeleteFileW(temporary.c_str());
    return failed(error, reason);
  }
  return true;
}

void removeStaleTemporaries(const fs::path& file) {
  const std::string prefix = utf8Of(file.filename()) + std::string(kTemporaryMark);
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = utf8Of(it->path().filename());
    // The 6 must match the length randomSuffix makes; for user.reg a match has 8 + 5 + 6 = 19
    // characters. A temporary still being written matches too, so no other writer should be at
    // work on this file.
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

bool writeNewFile(const fs::path& file, std::string_view bytes, int* error) {
  win32::Handle out = createNew(file);
  // An existing file ends the call here and stays untouched; the deletion below is for the file
  // this call created.
  if (!out.valid()) return failed(error, win32::lastErrno());
  if (const int reason = writeThrough(out, bytes)) {
    DeleteFileW(file.c_str());
    return failed(error, reason);
  }
  return true;
}

}  // namespace sys

namespace sys {

bool copyFileAtomically(const fs::path& from, const fs::path& to, CopyFailure* failure) {
  const auto fail = [failure](int error, bool atSource) {
    if (failure) *failure = {error, atSource};
    return false;
  };
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return fail(ENOENT, true);
  // The copy goes beside the target under a name of its own, then takes the
  // target's place in one step: a failure leaves no partial file.
  fs::path temporary;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = to;
    temporary += pathFromUtf8(std::string(kTemporaryMark) + randomSuffix());
    // TRUE makes CopyFileW fail on an existing name instead of overwriting it.
    if (CopyFileW(from.c_str(), temporary.c_str(), TRUE)) break;
    if (GetLastError() != ERROR_FILE_EXISTS) {
      const int error = win32::lastErrno();
      DeleteFileW(temporary.c_str());
      // Blames the source when it can no longer be looked up, otherwise the target side.
      return fail(error, GetFileAttributesW(from.c_str()) == INVALID_FILE_ATTRIBUTES);
    }
    // Still empty after the last attempt, which is how the test below knows that no name was free.
    temporary.clear();
  }
  if (temporary.empty()) return fail(EEXIST, false);
  if (!MoveFileExW(temporary.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const int error = win32::lastErrno();
    DeleteFileW(temporary.c_str());
    return fail(error, false);
  }
  return true;
}

}  // namespace sys
