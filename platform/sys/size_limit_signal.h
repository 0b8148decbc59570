#pragma once
// A file size limit (ulimit -f, a quota of the session) makes the system kill
// a program with SIGXFSZ when a write passes it, leaving its temporary files
// behind half-written. Every program calls this first in main(): with the
// signal ignored the write fails with EFBIG instead, and each writer handles
// that like a full disk (one message, the temporary file removed, the old
// file whole). Windows has no such signal: nothing to do there.
namespace sys {

void failWritesPastFileSizeLimit();

}  // namespace sys
