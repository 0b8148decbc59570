#pragma once
// How many device pixels a design pixel becomes: one factor for each window,
// chosen once from what the player asked for and what the desktop says, in the
// steps desktops offer. Everything above the backend keeps design pixels.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"

namespace backend {

inline constexpr std::array<double, 7> kScaleSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// What a program knows about the density it runs at; each may be missing.
struct ScaleSources {
  std::optional<std::string> option;       // the value of --scale
  std::optional<std::string> environment;  // TRVL_SCALE
  std::optional<double> desktopDpi;        // Windows: the monitor's DPI; X11: Xft.dpi
  std::optional<std::string> gdkScale;     // GDK_SCALE, when the desktop gives no DPI
};

// What a program says about the density it is drawn at.
struct DensityRequest {
  std::optional<std::string> option;  // the value of --scale, see scaleOption()
  gfx::Size largestWindow;            // in design pixels: it must fit the work area
};

struct ScaleChoice {
  double scale = 1.0;
  // Chosen by the desktop's density (or by default), not by the player: it
  // follows the screen a window moves to.
  bool followsDesktop = true;
  // Why an explicit value was passed over, for the error output; empty when none was.
  std::string ignored;
};

// The step nearest `factor` (the lower one on a tie), within 1 to 3.
double nearestScaleStep(double factor);

// A factor as a player writes it: "2", "1.5", "1,5" or "150%". Nothing for
// anything else, zero or less included.
std::optional<double> parseScaleFactor(std::string_view text);

// Xft.dpi from the text of an X resource database (the RESOURCE_MANAGER
// property of the root window, lines of "name:\tvalue").
std::optional<double> xftDpi(std::string_view resources);

// The value given as "--scale N" or "--scale=N" among a program's arguments.
std::optional<std::string> scaleOption(int argc, const char* const* argv);

// The scale for a window of `designSize` on a work area of `workArea`: the
// option, else the environment, else the desktop's DPI / 96, else GDK_SCALE,
// else 1; rounded to a step, and lowered to the largest step at which the
// window still fits the work area (never below 1).
ScaleChoice chooseScale(const ScaleSources& sources, gfx::Size designSize, gfx::Size workArea);

// A design length in device pixels at `scale`, rounded to the nearest pixel.
int toDevice(int designLength, double scale);

}  // namespace backend
