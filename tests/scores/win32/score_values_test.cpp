// Values another program wrote through the Windows registry itself: a name
// CP1250 cannot hold moves down a place exactly as stored.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "scores/score_store_fixture.h"

namespace {

using namespace scores_testing;

const wchar_t* const kEasyKey = L"Software\\ZEFT\\2.0\\1";

// The value's type and bytes as the registry holds them.
std::pair<DWORD, std::wstring> rawValue(const wchar_t* name) {
  DWORD type = 0;
  wchar_t data[64] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(HKEY_CURRENT_USER, kEasyKey, name, RRF_RT_ANY, &type, data, &size) != ERROR_SUCCESS) return {};
  return {type, std::wstring(data, size / sizeof(wchar_t))};
}

TEST_F(ScoreStore, EntriesThatMoveKeepTheirStoredValueExactly) {
  setTable(kEasy, named({"60", "50", "40", "30", "20", "10"}));
  const std::wstring name = L"Zo\u00eb \u65e5\u672c";  // ë and two CJK characters, none of them CP1250's
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kEasyKey, L"2a", REG_SZ, name.c_str(),
                            static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  const auto before = rawValue(L"2a");

  store.InsertScore(kEasy, "Łucja"_cp, "55");

  EXPECT_EQ(store.ReadTable(kEasy)[1], (ScoreEntry{"Łucja"_cp, "55"}));
  EXPECT_EQ(rawValue(L"3a"), before);
  EXPECT_EQ(store.ReadTable(kEasy)[2].points, "50");
}

}  // namespace
