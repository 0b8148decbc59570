/*
 * Turns the texts and densities a program can find into one of the steps in kScaleSteps.
 * chooseScale takes the first usable source in order of precedence, rounds it with
 * nearestScaleStep, then steps down until the window fits. The parsers return nothing for text
 * they can't use, which lets the next source have its turn. No state is kept between calls.
 */
#include "platform/backend/display_scale.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace backend {

namespace {

constexpr double kBaseDpi = 96.0;

std::string_view trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// A plain decimal number, with a point or a comma; nothing else may follow.
std::optional<double> decimal(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) {
    if (c == ',') c = '.';
  }
  double value = 0;
  auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  // from_chars also reads "inf" and "nan", hence the finite check; the end check turns down
  // trailing text such as "1.5x" or "1.2.3".
  if (error != std::errc() || end != copy.data() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Measures with the same rounding a window's size gets, and an exact fit counts.
bool fits(gfx::Size design, gfx::Size area, double scale) {
  return toDevice(design.width, scale) <= area.width && toDevice(design.height, scale) <= area.height;
}

}  // namespace

double nearestScaleStep(double factor) {
  double best = kScaleSteps.front();
  for (double step : kScaleSteps) {
    // The strict comparison keeps the earlier, lower step on a tie: 1.125 lies 0.125 from both 1.0
    // and 1.25 and gives 1.0.
    if (std::abs(step - factor) < std::abs(best - factor)) best = step;
  }
  return best;
}

std::optional<double> parseScaleFactor(std::string_view text) {
  text = trimmed(text);
  bool percent = !text.empty() && text.back() == '%';
  // Trimmed a second time so that "150 %" works; a lone "%" leaves nothing and is turned down
  // below.
  if (percent) text = trimmed(text.substr(0, text.size() - 1));
  if (text.empty()) return std::nullopt;
  auto value = decimal(text);
  if (!value || *value <= 0) return std::nullopt;
  return percent ? *value / 100.0 : *value;
}

std::optional<double> xftDpi(std::string_view resources) {
  constexpr std::string_view name = "Xft.dpi:";
  while (!resources.empty()) {
    auto end = resources.find('\n');
    std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    line = trimmed(line);
    if (line.substr(0, name.size()) != name) continue;
    auto value = decimal(trimmed(line.substr(name.size())));
    // A line with an unusable value doesn't end the search; a later Xft.dpi line may still supply
    // one.
    if (value && *value > 0) return value;
  }
  return std::nullopt;
}

std::optional<std::string> scaleOption(int argc, const char* const* argv) {
  constexpr std::string_view flag = "--scale";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == flag) {
      if (i + 1 < argc) return std::string(argv[i + 1]);
      return std::string();  // given without a value: reported as such
    }
    if (arg.substr(0, flag.size() + 1) == "--scale=") return std::string(arg.substr(flag.size() + 1));
  }
  return std::nullopt;
}

ScaleChoice chooseScale(const ScaleSources& sources, gfx::Size designSize, gfx::Size workArea) {
  ScaleChoice choice;
  std::optional<double> wanted;
  // Once a value has been accepted, later ones are not even parsed, so a bad TRVL_SCALE goes
  // unreported when --scale was good.
  auto explicitValue = [&](const std::optional<std::string>& value, const char* where) {
    if (wanted || !value) return;
    wanted = parseScaleFactor(*value);
    if (!wanted) choice.ignored += std::string(where) + " \"" + *value + "\" is not a scale such as 1.5 or 2; ";
  };
  explicitValue(sources.option, "--scale");
  explicitValue(sources.environment, "TRVL_SCALE");
  // Must be set before the desktop's values fill `wanted`, since it records whether the player's
  // own choice was used.
  choice.followsDesktop = !wanted;
  if (!wanted && sources.desktopDpi && *sources.desktopDpi > 0) wanted = *sources.desktopDpi / kBaseDpi;
  if (!wanted && sources.gdkScale) wanted = parseScaleFactor(*sources.gdkScale);
  // Drops the "; " after the last message.
  if (!choice.ignored.empty()) choice.ignored.resize(choice.ignored.size() - 2);

  double step = nearestScaleStep(wanted.value_or(1.0));
  for (auto it = kScaleSteps.rbegin(); it != kScaleSteps.rend(); ++it) {
    // Goes from the largest step down. With 800 x 600 wanted at 1.5 on 1366 x 728, 1.5 needs 900
    // rows and 1.25 needs 750, so 1.0 is taken; the lowest step is accepted without a fit, so the
    // loop finds a scale.
    if (*it <= step && (*it == kScaleSteps.front() || fits(designSize, workArea, *it))) {
      choice.scale = *it;
      break;
    }
  }
  return choice;
}

int toDevice(int designLength, double scale) {
  return static_cast<int>(std::lround(designLength * scale));
}

}  // namespace backend
