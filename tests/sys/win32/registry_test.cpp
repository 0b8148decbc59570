// The registry on Windows is the real one: these tests write below a key of
// their own in HKEY_CURRENT_USER and look at it with the plain registry API.
#include "platform/sys/registry.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cctype>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/cp1250.h"

namespace {

// Widens one character at a time, which is right for ASCII only. The key names passed here are
// plain ASCII; a Polish letter would come out wrong.
std::wstring wide(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Tests write through user, the code under test, and look at the result through raw(), which goes
// straight to the Windows API. That way a mistake made equally in writing and reading still shows.
class WindowsRegistry : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random numbers give each test its own key, so runs side by side or leftovers of a broken
    // run do not meet.
    root_ = "Software\\Tramvel 2.0 tests\\" + std::to_string(random()) + std::to_string(random());
  }
  // Takes the test's key with everything below it. The result is ignored, since a test may have
  // made no key at all.
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, wide(root_).c_str()); }

  std::string key(std::string_view below) const { return root_ + "\\" + std::string(below); }

  // The value as the registry API itself reads it.
  std::optional<std::pair<DWORD, std::string>> raw(std::string_view keyBelow, const wchar_t* name) const {
    DWORD type = 0, size = 0;
    const std::wstring path = wide(key(keyBelow));
    // The first call passes no buffer and only learns the size. A missing key or value ends here
    // as nullopt. RRF_NOEXPAND keeps text with environment variables as it is stored.
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    std::string bytes(size, '\0');
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type, bytes.data(), &size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    // The size asked for first may be larger than what is then delivered, so the buffer is cut to
    // the size reported by the second call.
    bytes.resize(size);
    return std::pair{type, bytes};
  }

  // Given no folder, so it works on the real hive of the current user.
  sys::Registry user{sys::Hive::CurrentUser};

 private:
  std::string root_;
};

TEST_F(WindowsRegistry, TextAndNumbersLandInTheRealHiveWithTheirTypes) {
  const std::string polish = "Zażółć gęślą jaźń"_cp;
  user.update([&](sys::RegistryHive& hive) {
    // With true the missing keys on the way are made as well: neither the test's root, nor 2.0,
    // nor 1 exists yet.
    auto k = hive.openKey(key("2.0\\1"), true);
    // A fatal failure in here leaves only the lambda; the checks after update() still run.
    ASSERT_TRUE(k);
    k->writeString("1a", polish);
    k->writeInteger("1b", 0x42);
  });

  const auto text = raw("2.0\\1", L"1a");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->first, static_cast<DWORD>(REG_SZ));
  const std::wstring expected = L"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144";
  // Text is stored as UTF-16 with its closing zero: 17 characters plus one, two bytes each, make
  // 36 bytes.
  EXPECT_EQ(text->second, std::string(reinterpret_cast<const char*>(expected.c_str()), (expected.size() + 1) * 2));
  const auto number = raw("2.0\\1", L"1b");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->first, static_cast<DWORD>(REG_DWORD));
  // The length is given because the text holds zero bytes. The lowest byte comes first, so 0x42 is
  // stored as 42 00 00 00.
  EXPECT_EQ(number->second, std::string("\x42\0\0\0", 4));

  EXPECT_EQ(user.readString(key("2.0\\1"), "1a"), polish);
  // Keys and value names are found without regard to letter case.
  std::string shouted = key("2.0\\1");
  // The cast to unsigned char is needed because toupper is undefined for negative values.
  for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(user.readString(shouted, "1A"), polish);
  EXPECT_THROW(user.readString(key("2.0\\1"), "1b"), sys::RegistryError);
  // EXPECT_THROW has checked only the type of the error, so the call is made again to look at the
  // message.
  try {
    user.readString(key("2.0\\1"), "1b");
  } catch (const sys::RegistryError& e) {
    EXPECT_STREQ(e.what(), "Invalid data type for '1b'");
  }
}

TEST_F(WindowsRegistry, AnyValueIsCopiedUnderAnotherNameExactly) {
  // A zero at the front and bytes above 0x7F: handled as text, this value would be cut short or
  // changed.
  const BYTE binary[] = {0, 1, 2, 0xFF, 0x80};
  const std::wstring path = wide(key("copy"));
  HKEY k = nullptr;
  // The originals are written with the plain API, so they do not depend on the code under test.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(k, L"bin", 0, REG_BINARY, binary, sizeof binary);
  // Four bytes are one character and the closing zero. A copy that went through the game's
  // encoding would lose this character.
  RegSetValueExW(k, L"text", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"\u4e2d"), 4);  // outside CP1250
  RegCloseKey(k);

  user.update([&](sys::RegistryHive& hive) {
    auto copy = hive.openKey(key("copy"), false);
    ASSERT_TRUE(copy);
    for (const char* name : {"bin", "text"}) {
      auto data = copy->readData(name);
      ASSERT_TRUE(data) << name;
      // The data goes back as it was read, under the name with a 2 added: bin becomes bin2.
      copy->writeData(std::string(name) + "2", *data);
    }
    EXPECT_FALSE(copy->readData("missing"));
  });
  // raw() gives type and bytes together, so a copy with the right bytes but another type fails
  // too.
  EXPECT_EQ(raw("copy", L"bin2"), raw("copy", L"bin"));
  EXPECT_EQ(raw("copy", L"text2"), raw("copy", L"text"));
}

TEST_F(WindowsRegistry, MissingKeysAndValuesReadEmptyAndAreNotMade) {
  EXPECT_FALSE(user.keyExists(key("nothing")));
  EXPECT_EQ(user.readString(key("nothing"), "1a"), "");
  user.update([&](sys::RegistryHive& hive) {
    // With false a missing key gives an empty result instead of being made.
    EXPECT_FALSE(hive.openKey(key("nothing"), false));
    EXPECT_FALSE(hive.deleteKey(key("nothing")));
    auto made = hive.openKey(key("made"), true);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->hasValue("1a"));
    EXPECT_EQ(made->readString("1a"), "");
    EXPECT_FALSE(made->deleteValue("1a"));
  });
  // Reading, opening and deleting came before this check, and none of them may have left the key
  // behind.
  EXPECT_FALSE(user.keyExists(key("nothing")));
  // A key counts as existing even though it holds no value.
  EXPECT_TRUE(user.keyExists(key("made")));
}

TEST_F(WindowsRegistry, AKeyThatCannotBeMadeIsReportedNotIgnored) {
  // A key name is at most 255 characters long.
  const std::string tooLong = key(std::string(300, 'k'));
  // The same failure is told in two ways: openKey gives back nothing, while writeString below
  // throws, as it has no result to check.
  user.update([&](sys::RegistryHive& hive) { EXPECT_FALSE(hive.openKey(tooLong, true)); });
  EXPECT_THROW(user.writeString(tooLong, "1a", "x"), sys::RegistryError);
  EXPECT_FALSE(user.keyExists(tooLong));
}

TEST_F(WindowsRegistry, DeletingTakesSubkeysAndTheOneValueOnly) {
  user.writeString(key("a\\b\\c"), "v", "1");
  // This name begins with the same letter as the key a but is its neighbour, not its child.
  // Deleting by the start of the name would take it too.
  user.writeString(key("ab"), "v", "2");
  user.writeString(key("a"), "keep", "3");
  user.writeString(key("a"), "drop", "4");
  user.update([&](sys::RegistryHive& hive) {
    auto a = hive.openKey(key("a"), false);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->deleteValue("drop"));
    EXPECT_TRUE(hive.deleteKey(key("a\\b")));
  });
  EXPECT_EQ(user.readString(key("a"), "keep"), "3");
  // update() hands on what the lambda returns. The key is opened without a check because reading
  // "keep" just above needed it to be there.
  EXPECT_FALSE(user.update([&](sys::RegistryHive& hive) { return hive.openKey(key("a"), false)->hasValue("drop"); }));
  EXPECT_FALSE(user.keyExists(key("a\\b")));
  EXPECT_EQ(user.readString(key("ab"), "v"), "2");
}

// A reader never sees half of a value another thread is writing.
TEST_F(WindowsRegistry, AValueIsReplacedInOneStep) {
  // Length and letter both differ, so a mixture, or one text cut to the other's size, equals
  // neither.
  const std::string one(4000, 'a'), two(3000, 'b');
  // The value must exist before the reader starts; a missing one reads as empty text and would
  // count as torn.
  user.writeString(key("race"), "v", one);
  std::atomic<bool> done{false};
  std::thread writer([&] {
    // The writer has a Registry of its own, so the two threads meet only in the registry itself,
    // not in a shared object.
    sys::Registry mine(sys::Hive::CurrentUser);
    for (int i = 0; i < 300; ++i) mine.writeString(key("race"), "v", i % 2 ? one : two);
    done = true;
  });
  int torn = 0;
  while (!done) {
    const std::string seen = user.readString(key("race"), "v");
    // Torn reads are counted, not reported one by one, so a failure gives one line instead of
    // thousands.
    if (seen != one && seen != two) ++torn;
  }
  writer.join();
  EXPECT_EQ(torn, 0);
}

// Tests and tools give a folder; Windows keeps that hive below a private key.
TEST_F(WindowsRegistry, AFolderGivesAHiveOfItsOwn) {
  sys::Registry first(sys::Hive::CurrentUser, "C:\\hives\\first");
  sys::Registry second(sys::Hive::CurrentUser, "C:\\hives\\second");
  // It shares the folder with the first but names the other hive, so folder and hive must both
  // count in choosing the place.
  sys::Registry machine(sys::Hive::LocalMachine, "C:\\hives\\first");
  first.writeString("Software\\ZEFT\\2.0\\1", "1a", "first");
  EXPECT_EQ(first.readString("Software\\ZEFT\\2.0\\1", "1a"), "first");
  EXPECT_EQ(second.readString("Software\\ZEFT\\2.0\\1", "1a"), "");
  EXPECT_EQ(machine.readString("Software\\ZEFT\\2.0\\1", "1a"), "");
  EXPECT_EQ(user.readString("Software\\ZEFT\\2.0\\1", "1a"), "");
  // These hives lie outside the test's own key, so TearDown would not remove them.
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tramvel 2.0 hives");
}

}  // namespace
