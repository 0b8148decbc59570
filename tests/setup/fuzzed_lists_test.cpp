// Lists made of hostile lines (absolute paths, "..", empty lines, CR-only
// ends, very long lines, bytes outside CP1250) never make either program
// create or delete anything outside the chosen folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/sys/registry.h"
#include "setup/common/list_file.h"
#include "setup/common/uninstall_entry.h"
#include "setup/installer/copier.h"
#include "setup/common/inside_path.h"
#include "setup/installer/copy_lists.h"
#include "setup/uninstaller/remover.h"
#include "setup_fixture.h"

namespace fs = std::filesystem;

namespace {

// Lines built from pieces that each try a way out, joined at random.
class LineMaker {
 public:
  // The seed fixes the sequence of draws, so a seed number in a failure message is enough to get
  // the same lists again from the same build. The outside path is used as the folder of one kind
  // of line.
  explicit LineMaker(unsigned seed, std::string outside) : rng_(seed), outside_(std::move(outside)) {}

  // One draw of 0 to 19 picks the kind: 0 to 3 are the special lines, and the other sixteen join
  // pieces at random. A join of zero pieces gives an empty line as well.
  std::string line() {
    static const std::vector<std::string> pieces = {
        "..", "..\\..", "../..", "\\", "/", "C:", "C:\\", "c:", "D:\\x", ".", "", "DATA", "images", "Tramvel 2.0",
        "Program Files", "outside", "keep.txt", "Files.uni", "\x81\x83\x88\x90\x98", "\xA3\xF3\x64\xBC", "\t", " ",
        "x:y", "Thumbs.db",
    };
    std::uniform_int_distribution<int> count(0, 6), kind(0, 19);
    std::string out;
    switch (kind(rng_)) {
      case 0: return {};
      case 1: return outside_ + "\\keep.txt";
      // Between 300 and 1500 characters, past the 255-byte limit that common file systems put on
      // one name, so creating such a file fails there.
      case 2: return std::string(300 + count(rng_) * 200, 'a');                         // very long name
      // Each part stays below 255 characters, so it is the length of the whole path that is tried
      // here.
      case 3: return "DATA\\" + std::string(120, 'b') + "\\" + std::string(120, 'c');  // long path
      default: break;
    }
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    const int n = count(rng_);
    for (int i = 0; i < n; ++i) {
      // Both separators are mixed within one line. An empty piece between two others leaves two
      // separators in a row, as in "DATA\/images".
      if (i > 0) out += (rng_() & 1) ? '\\' : '/';
      out += pieces[pick(rng_)];
    }
    return out;
  }

  // Lines joined by CR LF, LF or CR at random.
  std::string list(int lines) {
    std::string out;
    static const char* ends[] = {"\r\n", "\n", "\r"};
    // An empty line ended by LF right after a line ended by CR forms a CR LF pair, so the split
    // list may hold fewer lines than were asked for. The tests therefore size the sources by the
    // split result.
    for (int i = 0; i < lines; ++i) out += line() + ends[rng_() % 3];
    return out;
  }

 private:
  std::mt19937 rng_;
  std::string outside_;
};

class FuzzedLists : public setup_test::SetupFixture {
 protected:
  void SetUp() override {
    // Bait for the lines that climb one folder: "..\keep.txt" from the chosen folder names this
    // file.
    write(driveC() / "Program Files/keep.txt", "beside the game");
    // The one source that every target is paired with, so a copy does not fail for want of a
    // source.
    write(driveC() / "Trvl2/Dane/file", "data");
    fs::create_directories(chosen());
  }
  fs::path chosen() const { return driveC() / "Program Files/Tramvel 2.0"; }

  // Everything on the machine folder and beside it except the chosen folder.
  std::map<std::string, std::string> outsideChosen() const {
    // Snapshot keys are paths relative to the root, so the chosen folder is made relative in the
    // same way. Lock files and system.reg are dropped because registry writes change them. The "/"
    // after the folder name keeps a sibling such as "Tramvel 2.0x" in the comparison.
    auto all = root.snapshot();
    const std::string inside = fs::path(chosen()).lexically_relative(root.path()).string();
    std::erase_if(all, [&](const auto& entry) {
      return entry.first == inside || entry.first.starts_with(inside + "/") ||
             entry.first.ends_with(".lock") || entry.first.find("system.reg") != std::string::npos;
    });
    return all;
  }
};

TEST_F(FuzzedLists, InstallerCreatesNothingOutsideTheChosenFolder) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    LineMaker maker(seed, "C:\\..\\..\\outside");
    // Taken anew for each seed, so a difference belongs to the seed named in the message.
    const auto before = outsideChosen();
    const auto targets = sys::splitLines(maker.list(30));
    setup::CopyLists lists{std::vector<std::string>(targets.size(), "C:\\Trvl2\\Dane\\file"), targets};
    if (lists.targets.empty()) continue;
    // The check refuses most of these lists; the copying must hold even when it is skipped.
    setup::Copier copier(sys::Folder(driveC() / "Trvl2"), "C:\\Program Files\\Tramvel 2.0", lists);
    while (!copier.done()) copier.tick();
    EXPECT_EQ(outsideChosen(), before) << "seed " << seed;
  }
}

TEST_F(FuzzedLists, CheckedListsAreEitherRefusedOrSafe) {
  for (unsigned seed = 100; seed < 300; ++seed) {
    LineMaker maker(seed, "C:\\..\\outside");
    // Three lines rather than thirty: the more lines a list has, the likelier one of them is
    // refused, and a refused list skips the check below.
    const auto targets = sys::splitLines(maker.list(3));
    setup::CopyLists lists{std::vector<std::string>(targets.size(), "C:\\Trvl2\\Dane\\file"), targets};
    if (!setup::whyCopyingCannotStart("C:\\Program Files\\Tramvel 2.0", lists).empty()) continue;
    for (const std::string& line : targets)
      EXPECT_EQ(setup::checkRelativeLine(line), setup::LineProblem::none) << "seed " << seed;
  }
}

TEST_F(FuzzedLists, UninstallerDeletesNothingOutsideTheInstallation) {
  sys::Registry machine(sys::Hive::LocalMachine);
  for (unsigned seed = 1; seed <= 40; ++seed) {
    LineMaker maker(seed, "C:\\..\\..\\outside");
    write(chosen() / "DATA/images/Menu.djs", "jpeg");
    write(chosen() / "Files.uni", maker.list(30));
    setup::writeUninstallEntry(machine, "C:\\Program Files\\Tramvel 2.0\\");
    // Taken after the list and the registry entry are written, so the preparation itself does not
    // count as a change.
    const auto before = outsideChosen();
    setup::Remover remover;
    ASSERT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::ready);
    while (!remover.done()) remover.tick();
    // Called before the comparison, so what finish() does is held to the same rule as the ticks.
    remover.finish();
    EXPECT_EQ(outsideChosen(), before) << "seed " << seed;
  }
}

}  // namespace
