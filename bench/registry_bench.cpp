// How registry operations scale with the size of user.reg: a 41 MB hive (a
// long-used desktop's, many keys and one key with very many values) holds the
// game's score tables; each operation is timed and its memory peak printed,
// with what the process still holds after it.
// Usage: registry_bench [MEGABYTES]   (default 41)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/scores/score_store.h"
#include "platform/sys/registry.h"

namespace fs = std::filesystem;

namespace {

// The big key comes first, then filler keys up to the wanted size, and the small score key last,
// behind all the bulk. Section headers outside the filler loop and blank lines are not counted in
// written, so the file ends a little above the target.
void writeHive(const fs::path& file, std::size_t megabytes) {
  std::ofstream out(file, std::ios::binary);
  out << "Windows Registry Editor Version 5.00\n\n";
  // Megabytes here are units of 1048576 bytes, the same unit main divides by: 41 gives 42991616.
  const std::size_t target = megabytes << 20;
  std::size_t written = 0;
  // One key with very many values (a file-association or MRU list grown for years).
  out << "[HKEY_CURRENT_USER\\Software\\Vendor\\History]\n";
  for (int i = 0; i < 60000; ++i) {
    const std::string line = "\"entry" + std::to_string(i) + "\"=\"C:\\\\Users\\\\gracz\\\\Documents\\\\file" +
                             std::to_string(i) + ".txt\"\n";
    out << line;
    written += line.size();
  }
  out << "\n";
  // The entries above take 3457780 bytes, so an argument of 3 or less adds no filler key. The size
  // is checked per key, so a key that was begun gets all four values.
  for (int k = 0; written < target; ++k) {
    const std::string header = "[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Cache\\Face" + std::to_string(k) + "]\n";
    out << header;
    written += header.size();
    for (int v = 0; v < 4; ++v) {
      const std::string line = "\"Value" + std::to_string(v) + "\"=\"Ąą Łł żółw " + std::to_string(k * 7 + v) +
                               " some descriptive text\"\n";
      out << line;
      written += line.size();
    }
    out << "\n";
  }
  out << "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n";
  // Scores fall as the place rises: p = 1 writes "1a"="Anonim" and "1b"="6", p = 6 writes
  // "6b"="1".
  for (int p = 1; p <= 6; ++p) out << "\"" << p << "a\"=\"Anonim\"\n\"" << p << "b\"=\"" << 7 - p << "\"\n";
  out << "\n";
}

// What the process holds now: what an operation leaves behind shows here.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1048576.0);
}

// Runs the operation in a child process, so each peak is its own.
void measure(const char* what, const std::function<void()>& op) {
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child == 0) {
    const auto start = std::chrono::steady_clock::now();
    op();
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    std::printf("%-34s %8.1f ms (CPU %7.1f ms)   peak RSS %7.1f MB   RSS after %7.1f MB\n", what, ms, cpu,
                usage.ru_maxrss / 1024.0, residentMegabytes());
    std::fflush(stdout);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("%-34s failed (status %d)\n", what, status);
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number gives 0, which leaves the fixed keys without filler.
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 41;
  const fs::path folder = fs::temp_directory_path() / ("trvl-registry-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  writeHive(folder / "user.reg", megabytes);
  std::printf("user.reg: %.1f MB\n", fs::file_size(folder / "user.reg") / 1048576.0);
  // Shows the time and memory a child has without any operation, the floor for reading the other
  // lines.
  measure("baseline (nothing)", [] {});

  // Both objects are built before the forks, so the work of their constructors is in no
  // operation's time.
  sys::Registry registry(sys::Hive::CurrentUser, folder);
  scores::ScoreStore store{sys::Registry(sys::Hive::CurrentUser, folder)};
  measure("keyExists Software\\ZEFT", [&] { registry.keyExists("Software\\ZEFT"); });
  measure("readString 1a", [&] { registry.readString("Software\\ZEFT\\2.0\\1", "1a"); });
  measure("ReadTable (score screen)", [&] { store.ReadTable(scores::kLevelKeys[0]); });
  measure("InsertScore (writes the file)", [&] { store.InsertScore(scores::kLevelKeys[0], "Gracz", "9"); });
  measure("WriteDefaultScores", [&] { store.WriteDefaultScores(scores::kLevelKeys[0]); });
  // entry59999 is the last value written to the big key.
  measure("writeString in the big key", [&] { registry.writeString("Software\\Vendor\\History", "entry59999", "x"); });

  std::error_code ec;
  fs::remove_all(folder, ec);
}
