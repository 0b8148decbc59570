/*
 * Exercises a registry stored as a regedit export file: its format, text round trips, values of
 * other types, damage reports, failed saves, and writers that run at once or get killed. The
 * fixture's `reg` works on user.reg in a temporary folder, and other() opens a second object on
 * the same folder to see what reached the disk. readString and writeString are single operations,
 * while update hands a RegistryHive to a callback so that several steps form one. takeDamage
 * returns the report on unreadable lines, or nothing when the file was sound. The process tests
 * fork children that share only the file with the test.
 */
#include "platform/sys/registry.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/cp1250.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using testing_sys::TempFolder;

namespace {

// Four levels deep, so a first write here also has to create three parent keys.
constexpr const char* kLevel1 = "Software\\ZEFT\\2.0\\1";

// A file that cannot be opened gives an empty string and no error, so two unreadable files would
// compare as equal.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `work` in a child process; the child's exit status is 0 when it
// returned and 1 when it threw.
pid_t forkChild(const std::function<void()>& work) {
  // fork gives 0 in the child, the child's id in the parent and -1 on failure; the last is passed
  // on for the caller to check.
  const pid_t pid = fork();
  if (pid == 0) {
    int status = 0;
    try {
      work();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "child: %s\n", e.what());
      status = 1;
    }
    // _exit keeps the child from returning into the test runner, and skips the exit handlers and
    // the stdio buffers it inherited from the parent.
    _exit(status);
  }
  return pid;
}

// -1 stands for a child ended by a signal, which keeps it apart from the 0 and 1 that forkChild's
// children exit with.
int waitExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Registry : public testing::Test {
 protected:
  fs::path file() const { return tmp.path() / "user.reg"; }
  void writeFile(std::string_view text) const { tmp.touch("user.reg", text); }
  std::string fileText() const { return readText(file()); }
  // A second view of the same hive, as another running copy of the game has.
  sys::Registry other() const { return sys::Registry(sys::Hive::CurrentUser, tmp.path()); }

  // Must stay above `reg`: members are built in the order they are declared, and `reg` takes its
  // folder from `tmp`. In the reverse order of destruction, `reg` also goes before the folder
  // does.
  TempFolder tmp;
  sys::Registry reg{sys::Hive::CurrentUser, tmp.path()};
};

TEST_F(Registry, WritesTheRegeditExportFormatInUtf8WithEveryParentKey) {
  // The text goes in as CP1250 bytes and must stand in the file as UTF-8, with quotes and
  // backslashes each escaped by a backslash. The three parent keys get sections of their own
  // although no value was written to them.
  reg.writeString(kLevel1, "1a", "Zażółć \"gęślą\" C:\\jaźń"_cp);
  reg.writeString(kLevel1, "1b", "6");
  EXPECT_EQ(fileText(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\ZEFT]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n"
            "\"1a\"=\"Zażółć \\\"gęślą\\\" C:\\\\jaźń\"\n"
            "\"1b\"=\"6\"\n"
            "\n");
}

TEST_F(Registry, EachHiveHasItsOwnFileInThePerUserPrefix) {
  const char* saved = getenv("XDG_DATA_HOME");
  // Copied before setenv, because the pointer from getenv need not stay good once the variable
  // changes.
  const std::optional<std::string> old = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_DATA_HOME", (tmp.path() / "xdg").c_str(), 1);
  sys::Registry user(sys::Hive::CurrentUser);
  sys::Registry machine(sys::Hive::LocalMachine);
  // The environment is put back before the first file() or write, so both objects must have
  // settled their paths in the constructor. One that looked the prefix up later would work in the
  // real user's folder.
  old ? setenv("XDG_DATA_HOME", old->c_str(), 1) : unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(user.file(), tmp.path() / "xdg" / "tramvel" / "user.reg");
  EXPECT_EQ(machine.file(), tmp.path() / "xdg" / "tramvel" / "system.reg");
  machine.writeString("Software\\ZEFT", "Path", "C:\\Trvl2");
  EXPECT_EQ(user.readString("Software\\ZEFT", "Path"), "");
  EXPECT_NE(readText(machine.file())
                .find("[HKEY_LOCAL_MACHINE\\Software\\ZEFT]\n\"Path\"=\"C:\\\\Trvl2\""),
            std::string::npos);
}

TEST_F(Registry, AnyTextComesBackUnchangedWithoutDisturbingOtherValues) {
  std::string everyByte;
  // Includes the code page's undefined bytes, which are lost on the way through toUtf8 and
  // fromUtf8, so the registry has to keep such text in some other form. Byte 0 has a case of its
  // own in the list.
  for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
  // Much of this would be taken for file syntax if it were written unescaped: a backslash at the
  // end would swallow the closing quote, and a bracketed line would open a key. The explicit
  // length 10 keeps the characters after the zero byte, where a plain literal would stop.
  const std::string cases[] = {
      "say \"hi\"",
      "C:\\Gry\\",
      "\\",
      "\\\"",
      "\"",
      "\"\"=\"\"",
      "[x]",
      "]",
      "[HKEY_CURRENT_USER\\Software]",
      "a=b",
      "@",
      ";not a comment",
      "hex:01,02",
      "Zażółć gęślą jaźń"_cp,
      "ŻÓŁW żółw ĄĘ"_cp,
      "ABCDEFGHIJKLMNOPQRST",
      "",
      "  spaces around  ",
      "tab\there",
      "line\nbreak\r\n",
      std::string("nul\0inside", 10),
      everyByte,
  };
  reg.writeString(kLevel1, "before", "Anonim");
  reg.writeString(kLevel1, "after", "6");
  reg.writeString("Software\\ZEFT\\2.0\\2", "1a", "Basia");
  for (const std::string& text : cases) {
    const std::string shown = sys::cp1250::toUtf8(text);
    reg.writeString(kLevel1, "1a", text);
    // As a value name as well, where the game only uses fixed ones.
    const bool nameStorable =
        text.find_first_of("\r\n\0", 0, 3) == std::string::npos && text != everyByte;
    // The count of 3 in the search above puts the zero byte into the searched set. The values
    // stored under these names stay in the file, so later rounds also rewrite them. The leading x
    // makes the data differ from the name, so that a mix-up of the two would show.
    if (nameStorable) reg.writeString(kLevel1, text, "x" + text);

    sys::Registry fresh = other();  // reads what is on disk
    EXPECT_EQ(fresh.readString(kLevel1, "1a"), text) << shown;
    if (nameStorable) {
      EXPECT_EQ(fresh.readString(kLevel1, text), "x" + text) << shown;
    }
    EXPECT_EQ(fresh.readString(kLevel1, "before"), "Anonim") << shown;
    EXPECT_EQ(fresh.readString(kLevel1, "after"), "6") << shown;
    EXPECT_EQ(fresh.readString("Software\\ZEFT\\2.0\\2", "1a"), "Basia") << shown;
    EXPECT_EQ(fresh.takeDamage(), std::nullopt) << shown;
  }
}

TEST_F(Registry, ValueNamesThatCannotBeStoredAreRefused) {
  reg.writeString(kLevel1, "1a", "Anonim");
  const std::string before = fileText();
  try {
    reg.writeString(kLevel1, "two\nlines", "x");
    FAIL() << "no error";
  } catch (const sys::RegistryError& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'two\nlines'");
  }
  // A refused name must leave the file byte for byte as it was.
  EXPECT_EQ(fileText(), before);
}

TEST_F(Registry, KeysAreFoundIgnoringLetterCaseAndKeepTheirSpacesAndDots) {
  const std::string key = "Software\\Moja Gra\\v2.0 beta\\Żółw.dat"_cp;
  reg.writeString(key, "Nazwa", "wartość"_cp);

  sys::Registry fresh = other();
  // Ignoring case has to cover the Polish letters as well as ASCII: Żółw.dat is found as żÓŁW.DAT.
  EXPECT_EQ(fresh.readString("SOFTWARE\\moja gra\\V2.0 BETA\\żÓŁW.DAT"_cp, "NAZWA"),
            "wartość"_cp.str());
  EXPECT_TRUE(fresh.keyExists("software\\MOJA GRA"));
  EXPECT_TRUE(fresh.keyExists("Software\\Moja Gra\\v2.0 beta"));
  // Only a backslash separates levels. Moja is merely the start of the name Moja Gra, and v2.0 the
  // start of v2.0 beta, so neither exists as a key.
  EXPECT_FALSE(fresh.keyExists("Software\\Moja"));
  EXPECT_FALSE(fresh.keyExists("Software\\Moja Gra\\v2.0"));
  EXPECT_NE(
      fileText().find(
          "[HKEY_CURRENT_USER\\Software\\Moja Gra\\v2.0 beta\\Żółw.dat]\n\"Nazwa\"=\"wartość\""),
      std::string::npos);

  // A write through another spelling keeps the names as first written.
  fresh.writeString("SOFTWARE\\MOJA GRA\\V2.0 BETA\\ŻÓŁW.DAT"_cp, "nazwa", "nowa");
  EXPECT_NE(fileText().find(
                "[HKEY_CURRENT_USER\\Software\\Moja Gra\\v2.0 beta\\Żółw.dat]\n\"Nazwa\"=\"nowa\""),
            std::string::npos);
}

TEST_F(Registry, MissingValuesReadEmptyAndOpeningWithoutCreatingFailsOnAMissingKey) {
  EXPECT_EQ(reg.readString(kLevel1, "1a"), "");
  reg.update([](sys::RegistryHive& hive) {
    EXPECT_FALSE(hive.keyExists("Software\\ZEFT"));
    EXPECT_EQ(hive.openKey(kLevel1, false), std::nullopt);
  });
  EXPECT_FALSE(fs::exists(file()));  // looking creates nothing

  // Creating a key is a change in itself: the next update must find it in place although no value
  // was ever written to it.
  reg.update([](sys::RegistryHive& hive) { EXPECT_TRUE(hive.openKey(kLevel1, true)); });
  reg.update([](sys::RegistryHive& hive) {
    auto key = hive.openKey(kLevel1, false);
    // ASSERT_TRUE returns from the lambda only, which therefore has to return void; the test goes
    // on after update.
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->hasValue("1a"));
    EXPECT_EQ(key->readString("1a"), "");
    EXPECT_TRUE(hive.keyExists("Software\\ZEFT"));
  });
}

TEST_F(Registry, AnOperationThatChangesNothingLeavesTheFileAlone) {
  reg.writeString(kLevel1, "1a", "Anonim");
  // The inode number shows whether the file was replaced. Its contents could not, since a needless
  // save would write the same text again.
  struct stat before {};
  ASSERT_EQ(stat(file().c_str(), &before), 0);

  reg.update([](sys::RegistryHive& hive) {
    auto key = hive.openKey(kLevel1, true);  // exists: nothing to create
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString("1a"), "Anonim");
  });
  EXPECT_EQ(reg.readString(kLevel1, "1a"), "Anonim");

  struct stat after {};
  ASSERT_EQ(stat(file().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // a save would have renamed a new file over it
}

TEST_F(Registry, WritesMadeBeforeAnExceptionAreKept) {
  // update has to do both: save what the callback wrote before it threw, and pass the exception on
  // to the caller.
  EXPECT_THROW(reg.update([](sys::RegistryHive& hive) {
    auto key = hive.openKey(kLevel1, true);
    key->writeString("1a", "Ola");
    throw std::runtime_error("stopped");
  }),
               std::runtime_error);
  EXPECT_EQ(other().readString(kLevel1, "1a"), "Ola");
}

TEST_F(Registry, ValuesOfOtherTypesCannotBeReadAsTextAndSurviveRewritesUnchanged) {
  // Searched for as one block after a rewrite, so the order of the values, their digits and even
  // the place where the blob's line is broken must stay as they are here.
  const std::string foreign =
      "\"count\"=dword:0000002a\n"
      "\"blob\"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\\\n"
      "  17,18,19,1a\n"
      "\"list\"=hex(7):41,00,00,00,00,00\n"
      "\"big\"=hex(b):01,00,00,00,00,00,00,00\n";
  writeFile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n" +
      foreign +
      // Both are strings to a reader: REG_SZ in hex form and REG_EXPAND_SZ.
      "\"wide\"=hex(1):41,00,6c,00,61,00,00,00\n"
      "\"path\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\n");

  for (const char* name : {"count", "blob", "list", "big"}) {
    try {
      reg.readString(kLevel1, name);
      // Unlike FAIL, ADD_FAILURE does not leave the test, so the remaining names are still tried.
      ADD_FAILURE() << name << " read as text";
    } catch (const sys::RegistryError& e) {
      EXPECT_EQ(e.what(), "Invalid data type for '" + std::string(name) + "'");
    }
  }
  // Hex data is read as UTF-16LE, two bytes to a character, and the closing zero pair is not part
  // of the text: eight bytes come back as three letters.
  EXPECT_EQ(reg.readString(kLevel1, "wide"), "Ala");
  EXPECT_EQ(reg.readString(kLevel1, "path"), "%TEMP%");

  // Writing an unrelated value makes the registry save the whole file, which puts the foreign
  // values through a rewrite.
  reg.writeString(kLevel1, "1a", "Anonim");
  EXPECT_NE(fileText().find(foreign), std::string::npos) << fileText();
  EXPECT_EQ(reg.takeDamage(), std::nullopt);

  reg.writeString(kLevel1, "count", "7");  // a string replaces any other type
  EXPECT_EQ(other().readString(kLevel1, "count"), "7");
}

TEST_F(Registry, EachKindOfDamageIsReportedAtItsLineAndTheRestIsRead) {
  const std::string header = "Windows Registry Editor Version 5.00\n\n";
  const std::string section = "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n";
  const std::string good = "\"ok\"=\"yes\"\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"no signature", section + good, {1}},
      {"another format's signature", "REGEDIT4\n\n" + section + good, {1}},
      {"unterminated string", header + section + "\"1a\"=\"Anonim\n" + good, {4}},
      {"unterminated name", header + section + "\"1a=\"Anonim\"\n" + good, {4}},
      {"no quotes", header + section + "1a=Anonim\n" + good, {4}},
      {"text after the string", header + section + "\"1a\"=\"A\" x\n" + good, {4}},
      {"no data", header + section + "\"1a\"\n" + good, {4}},
      {"a deletion", header + section + "\"1a\"=-\n" + good, {4}},
      {"a bad dword", header + section + "\"1a\"=dword:xyz\n" + good, {4}},
      {"a bad hex byte", header + section + "\"1a\"=hex:01,1g\n" + good, {4}},
      {"hex running into the end", header + section + good + "\"1a\"=hex:01,\\\n", {5}},
      {"not UTF-8", header + section + "\"1a\"=\"\xAF\xF3\xB3w\"\n" + good, {4}},
      {"a value before any key", header + "\"1a\"=\"x\"\n" + section + good, {3}},
      {"an unclosed key and its values",
       header + "[HKEY_CURRENT_USER\\Software\n\"a\"=\"b\"\n" + section + good,
       {3, 4}},
      {"another root and its values",
       header + "[HKEY_LOCAL_MACHINE\\Software]\n\"a\"=\"b\"\n" + section + good,
       {3, 4}},
  };
  for (const Case& c : cases) {
    writeFile(c.text);
    sys::Registry fresh = other();
    EXPECT_EQ(fresh.readString(kLevel1, "ok"), "yes") << c.what;
    const auto damage = fresh.takeDamage();
    ASSERT_TRUE(damage) << c.what;
    EXPECT_EQ(damage->lines, c.lines) << c.what;
    EXPECT_EQ(damage->file, file());
    EXPECT_NE(damage->message().find(file().string() + "\n(wiersz " + std::to_string(c.lines.front())),
              std::string::npos)
        << damage->message();
  }
}

TEST_F(Registry, AcceptsWhatRegeditWritesOnWindows) {
  // UTF-16LE with its mark and CRLF line ends, also a UTF-8 mark.
  const std::string text =
      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\r\n"
      "\"1a\"=\"Łucja\"\r\n@=\"domyślna\"\r\n";
  std::string utf16 = "\xFF\xFE";
  std::size_t i = 0;
  while (i < text.size()) {
    // decodeUtf8 moves i past the character it has read, and that is what ends the loop. The text
    // stays below U+10000, so one 16-bit unit holds each character: Ł, U+0141, becomes the bytes
    // 41 01.
    const char32_t u = sys::cp1250::decodeUtf8(text, i);
    utf16 += static_cast<char>(u & 0xFF);
    utf16 += static_cast<char>(u >> 8);
  }
  for (const std::string& bytes : {text, "\xEF\xBB\xBF" + text, utf16}) {
    writeFile(bytes);
    sys::Registry fresh = other();
    EXPECT_EQ(fresh.readString(kLevel1, "1a"), "Łucja"_cp.str());
    // The empty name stands for the key's default value, which the file writes as @.
    EXPECT_EQ(fresh.readString(kLevel1, ""), "domyślna"_cp.str());
    EXPECT_EQ(fresh.takeDamage(), std::nullopt);
  }
}

TEST_F(Registry, ADamagedFileIsCopiedBeforeTheFirstWriteAndNoReadableValueIsLost) {
  const std::string damaged =
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n"
      "\"1a\"=\"Anonim\"\n"
      "\"1b\"=\"6\n"
      "\"2a\"=\"Ola\"\n"
      "garbage\n"
      "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\2]\n"
      "\"1a\"=\"Basia\"\n"
      "\"when\"=dword:00000001\n";
  writeFile(damaged);

  EXPECT_EQ(reg.readString(kLevel1, "2a"), "Ola");
  EXPECT_EQ(reg.readString(kLevel1, "1b"), "");
  ASSERT_TRUE(reg.takeDamage());
  EXPECT_EQ(fileText(), damaged) << "reading must not repair";

  reg.writeString(kLevel1, "3a", "Ewa");
  // The first report was taken after the reads. The write meets the same damaged file and has to
  // report it again, this time with the path of the copy.
  const auto damage = reg.takeDamage();
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->lines, (std::vector<int>{5, 7}));
  EXPECT_EQ(damage->backup, tmp.path() / "user.reg.damaged");
  EXPECT_NE(damage->message().find("Kopia uszkodzonego pliku:\n" + damage->backup.string()), std::string::npos)
      << damage->message();
  EXPECT_EQ(readText(damage->backup), damaged);

  sys::Registry fresh = other();
  EXPECT_EQ(fresh.readString(kLevel1, "1a"), "Anonim");
  EXPECT_EQ(fresh.readString(kLevel1, "2a"), "Ola");
  EXPECT_EQ(fresh.readString(kLevel1, "3a"), "Ewa");
  EXPECT_EQ(fresh.readString("Software\\ZEFT\\2.0\\2", "1a"), "Basia");
  EXPECT_NE(fileText().find("\"when\"=dword:00000001\n"), std::string::npos);
  EXPECT_EQ(fresh.takeDamage(), std::nullopt) << "the new file is sound";

  // A later damage keeps its own copy; the first one stays as it was.
  writeFile(fileText() + "broken\n");
  // This object last saw a sound file, so it has to notice the new text on disk before it writes.
  // The name user.reg.damaged is taken by then, hence the .2 on the next copy.
  fresh.writeString(kLevel1, "4a", "Iza");
  EXPECT_EQ(fresh.takeDamage()->backup, tmp.path() / "user.reg.damaged.2");
  EXPECT_EQ(readText(tmp.path() / "user.reg.damaged"), damaged);
}

TEST_F(Registry, AFailedSaveNamesTheValueAndKeepsTheOldFile) {
  reg.writeString(kLevel1, "1a", "Anonim");
  const std::string before = fileText();
  // A folder where the lock file should be: the hive cannot be locked for writing.
  fs::remove(tmp.path() / "user.reg.lock");
  // A folder in the way stops the lock file from being opened for writing even when the tests run
  // as root, which permission bits would not do.
  tmp.mkdir("user.reg.lock");

  EXPECT_EQ(reg.readString(kLevel1, "1a"), "Anonim");  // reading still works
  try {
    // Both values are written in one update, and the error has to name the first of them, 1b. The
    // second line of its message gives the reason in Polish.
    reg.update([](sys::RegistryHive& hive) {
      auto key = hive.openKey(kLevel1, true);
      key->writeString("1b", "6");
      key->writeString("2a", "Ola");
    });
    FAIL() << "no error";
  } catch (const sys::RegistryError& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for '1b'\nPowód: w miejscu pliku jest folder.");
  }
  EXPECT_EQ(fileText(), before);

  // A folder that cannot be made: a file stands in its place.
  tmp.touch("plik");
  sys::Registry nowhere(sys::Hive::CurrentUser, tmp.path() / "plik");
  // A folder that cannot exist holds no file, so reading finds nothing and gives an empty string;
  // only the write has to fail.
  EXPECT_EQ(nowhere.readString(kLevel1, "1a"), "");
  EXPECT_THROW(nowhere.writeString(kLevel1, "1a", "x"), sys::RegistryError);
}

TEST_F(Registry, AFileThatCannotBeReadStopsTheOperation) {
  // Differs from a missing file, which reads as empty: here something is in place but cannot be
  // read. The write must fail as well, because saving without the old contents would lose them.
  tmp.mkdir("user.reg");
  EXPECT_THROW(reg.readString(kLevel1, "1a"), sys::RegistryError);
  EXPECT_THROW(reg.writeString(kLevel1, "1a", "x"), sys::RegistryError);
  EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(Registry, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 100;
  // Each write has to take in what the other process has saved meanwhile. A writer that saved from
  // an older copy would wipe out the other's latest values, and the check below would find gaps
  // among A0 to A99 or B0 to B99.
  auto writer = [&](char who) {
    return forkChild([&, who] {
      sys::Registry mine(sys::Hive::CurrentUser, tmp.path());
      for (int i = 0; i < kWrites; ++i) {
        const std::string n = std::to_string(i);
        mine.writeString(kLevel1, who + n, n);                         // the same key
        mine.writeString(std::string("Software\\") + who, "last", n);  // a key of its own
      }
    });
  };
  // Both children are started before either is waited for, so that their writes overlap.
  const pid_t a = writer('A');
  const pid_t b = writer('B');
  ASSERT_EQ(waitExitCode(a), 0);
  ASSERT_EQ(waitExitCode(b), 0);

  reg.update([&](sys::RegistryHive& hive) {
    auto key = hive.openKey(kLevel1, false);
    ASSERT_TRUE(key);
    for (int i = 0; i < kWrites; ++i) {
      EXPECT_EQ(key->readString("A" + std::to_string(i)), std::to_string(i));
      EXPECT_EQ(key->readString("B" + std::to_string(i)), std::to_string(i));
    }
  });
  // The last round of each writer has i = 99, so an older number here would mean that a save was
  // overtaken by stale data.
  EXPECT_EQ(reg.readString("Software\\A", "last"), std::to_string(kWrites - 1));
  EXPECT_EQ(reg.readString("Software\\B", "last"), std::to_string(kWrites - 1));
  EXPECT_EQ(reg.takeDamage(), std::nullopt);
}

// A writer killed at any moment leaves the old file or the new one, whole.
TEST_F(Registry, AWriterKilledAtAnyMomentNeverLeavesATornFile) {
  constexpr int kKills = 200;
  constexpr int kFiller = 300;  // makes each save long enough to be cut
  reg.update([&](sys::RegistryHive& hive) {
    auto key = hive.openKey("Software\\Filler", true);
    for (int i = 0; i < kFiller; ++i)
      key->writeString("v" + std::to_string(i), "Zażółć gęślą jaźń"_cp);
    hive.openKey(kLevel1, true)->writeString("counter", "0");
  });

  // A save takes some milliseconds (two fsyncs); the kills fall anywhere in
  // the first few saves of each writer. The run is cut short on a very slow
  // disk rather than taking minutes.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The fixed seed gives the same sequence of delays on each run; where in a save a kill falls
  // still depends on the machine.
  std::mt19937 random(20240601);
  long counter = 0;
  for (int kill = 0; kill < kKills && std::chrono::steady_clock::now() < giveUp; ++kill) {
    // Each writer carries on above the last number found on disk, so that number can never go
    // down. With 12 on disk the next writer starts at 13: killed before its first save it leaves
    // 12, after two saves 14.
    const long start = counter + 1;
    const pid_t child = forkChild([&] {
      sys::Registry mine(sys::Hive::CurrentUser, tmp.path());
      // Has no end of its own; the writer runs until it is killed, or until a failed write throws.
      for (long n = start;; ++n) mine.writeString(kLevel1, "counter", std::to_string(n));
    });
    // Needed before the kill below: a failed fork gives -1, and kill with -1 signals every process
    // this user is allowed to signal.
    ASSERT_GT(child, 0);
    if (kill == 0) {
      // The first writer is let finish a save, however slowly the machine
      // starts it, so the run always has one to check against.
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      // Reads while the writer is at work, so reading must cope with a save going on at the same
      // moment.
      while (other().readString(kLevel1, "counter") == "0" && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } else {
      // Between 0 and just under 50 milliseconds.
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 50000));
    }
    ::kill(child, SIGKILL);
    // Waits until the child is really gone, which also keeps it from staying behind as a zombie.
    // Without this it might still be saving while the file is checked.
    waitpid(child, nullptr, 0);

    sys::Registry fresh = other();
    fresh.update([&](sys::RegistryHive& hive) {
      auto key = hive.openKey(kLevel1, false);
      ASSERT_TRUE(key) << "after kill " << kill;
      const std::string text = key->readString("counter");
      // stol throws when there is no number to read, so an empty or lost counter fails the test
      // too.
      const long value = std::stol(text);
      // An equal number is fine: the writer was killed before it finished a save.
      ASSERT_GE(value, counter) << "after kill " << kill;
      counter = value;
      auto filler = hive.openKey("Software\\Filler", false);
      ASSERT_TRUE(filler);
      for (int i = 0; i < kFiller; ++i)
        ASSERT_EQ(filler->readString("v" + std::to_string(i)), "Zażółć gęślą jaźń"_cp.str())
            << "after kill " << kill;
    });
    ASSERT_EQ(fresh.takeDamage(), std::nullopt) << "after kill " << kill;
  }
  EXPECT_GT(counter, 0) << "the writers never finished a save";

  // The next save clears away what killed writers left behind.
  reg.writeString(kLevel1, "counter", "done");
  for (const auto& entry : fs::directory_iterator(tmp.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(Registry, AValuesDataIsCopiedUnderAnotherNameExactly) {
  writeFile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n"
      "\"russian\"=\"Ольга\"\n"
      "\"count\"=dword:0000002a\n"
      "\"blob\"=hex:01,02,\\\n"
      "  03\n");
  // Cyrillic letters have no place in CP1250, so copying by way of readString would lose them.
  // readData and writeData carry the data as it stands in the file, broken hex line included. The
  // copies are expected side by side, in the order they were written.
  reg.update([](sys::RegistryHive& hive) {
    auto key = hive.openKey(kLevel1, false);
    for (const char* name : {"russian", "count", "blob"})
      key->writeData(std::string(name) + "2", *key->readData(name));
    EXPECT_EQ(key->readData("missing"), std::nullopt);
  });
  EXPECT_NE(fileText().find("\"russian2\"=\"Ольга\"\n\"count2\"=dword:0000002a\n\"blob2\"=hex:01,02,\\\n  03\n"),
            std::string::npos)
      << fileText();
}

TEST_F(Registry, TheDamageMessageIsPolishInShortLines) {
  writeFile("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n"
            "\"1a\"=\"Anonim\n\"1b\"=\"6\"\njunk\n");
  EXPECT_EQ(reg.readString(kLevel1, "1b"), "6");
  const std::string before = reg.takeDamage()->message();
  reg.writeString(kLevel1, "1a", "Ala");
  const std::string after = reg.takeDamage()->message();
  EXPECT_EQ(before.substr(0, before.find('\n')), "Plik rejestru gry jest uszkodzony:");
  EXPECT_NE(before.find("(wiersz 4; nieczytelnych wierszy: 2)"), std::string::npos) << before;
  EXPECT_NE(before.find("Gra używa wartości, które dało się odczytać."), std::string::npos) << before;
  EXPECT_NE(after.find("Kopia uszkodzonego pliku:\n" + (tmp.path() / "user.reg.damaged").string()), std::string::npos)
      << after;
  // Every line but the file names fits a small message box.
  for (const std::string& message : {before, after}) {
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);)
      if (!line.starts_with('/')) {
        // In CP1250 each letter is one byte, so size() counts characters. In UTF-8 a letter such
        // as ż would count twice.
        EXPECT_LE(sys::cp1250::fromUtf8(line).size(), 48u) << line;
      }
  }
}

}  // namespace

namespace {

TEST_F(Registry, NumbersAreWrittenAsRegeditDwordsAndSurviveRereading) {
  // The file holds eight lowercase hex digits, padded with zeros: 0x1A2B becomes 00001a2b.
  reg.update([](sys::RegistryHive& hive) { hive.openKey("Software\\A", true)->writeInteger("Install", 0x1A2B); });
  EXPECT_NE(fileText().find("\"Install\"=dword:00001a2b\n"), std::string::npos) << fileText();
  reg.writeString("Software\\A", "Other", "x");  // a rewrite keeps the number as it was
  EXPECT_NE(fileText().find("\"Install\"=dword:00001a2b\n"), std::string::npos) << fileText();
  EXPECT_THROW(reg.readString("Software\\A", "Install"), sys::RegistryError);
}

TEST_F(Registry, DeletingAKeyTakesItsSubkeysButNotItsNamesakes) {
  reg.writeString("Software\\Uninstall\\Tramvel 2", "Source", "C:\\");
  reg.writeString("Software\\Uninstall\\Tramvel 2\\Sub", "v", "1");
  // Begins with the full name of the key to be deleted. Matching by that beginning alone would
  // take this key too; a subkey has a backslash right after the name.
  reg.writeString("Software\\Uninstall\\Tramvel 20", "Source", "D:\\");
  // update returns what its callback returns, here whether there was a key to delete.
  const bool deleted = reg.update([](sys::RegistryHive& hive) { return hive.deleteKey("software\\uninstall\\TRAMVEL 2"); });
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(reg.keyExists("Software\\Uninstall\\Tramvel 2"));
  EXPECT_FALSE(reg.keyExists("Software\\Uninstall\\Tramvel 2\\Sub"));
  EXPECT_EQ(reg.readString("Software\\Uninstall\\Tramvel 20", "Source"), "D:\\");
  EXPECT_TRUE(reg.keyExists("Software\\Uninstall"));
  EXPECT_FALSE(reg.update([](sys::RegistryHive& hive) { return hive.deleteKey("Software\\Uninstall\\Tramvel 2"); }));
  EXPECT_FALSE(reg.update([](sys::RegistryHive& hive) { return hive.deleteKey(""); }));  // never the root
}

TEST_F(Registry, DeletingAValueLeavesTheOthers) {
  reg.writeString(kLevel1, "1a", "Anonim");
  reg.writeString(kLevel1, "1b", "6");
  // The key has to exist, because the result of openKey is used without a check.
  const auto deleted = [&](const char* name) {
    return reg.update([&](sys::RegistryHive& hive) { return hive.openKey(kLevel1, false)->deleteValue(name); });
  };
  // Value names ignore case when deleting too: 1A removes 1a, and so the second call finds nothing
  // left.
  EXPECT_TRUE(deleted("1A"));
  EXPECT_FALSE(deleted("1a"));
  EXPECT_FALSE(reg.update([](sys::RegistryHive& hive) { return hive.openKey(kLevel1, false)->hasValue("1a"); }));
  EXPECT_EQ(reg.readString(kLevel1, "1b"), "6");
}

}  // namespace
