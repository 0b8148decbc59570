/*
 * Turns typed text into a bounded integer, with every result of parse passing through clamp, and
 * decides which characters may be typed.
 */
#include "platform/ui/spin_range.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace ui {

int SpinRange::clamp(int value) const {
  if (!bounded()) return value;
  // std::clamp needs its low bound first, so bounds set in reverse order are sorted here.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

int SpinRange::parse(const std::string& text, int previous) const {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  if (first == std::string::npos) return clamp(previous);
  const char* b = text.data() + first;
  const char* e = text.data() + last + 1;
  long long v = 0;
  auto [end, err] = std::from_chars(b, e, v);
  // Overflow still moves end past all the digits, so 99999999999 passes this test and, with bounds
  // 1 to 20, gives 20; 12a stops early and keeps previous.
  if (end != e) return clamp(previous);
  if (err == std::errc::result_out_of_range) v = (*b == '-') ? LLONG_MIN : LLONG_MAX;
  // Long digit runs stand for "very large": they clamp rather than wrap.
  v = std::clamp<long long>(v, INT_MIN, INT_MAX);
  return clamp(static_cast<int>(v));
}

bool SpinRange::accepts(char c, int position) const {
  if (c >= '0' && c <= '9') return true;
  return c == '-' && position == 0 && (!bounded() || std::min(min, max) < 0);
}

}  // namespace ui
