#include <string>
#include <string_view>

#include "platform/sys/cp1250.h"
#include "platform/sys/shell.h"
#include "platform/sys/utf8_path.h"

namespace sys {
namespace {

// A desktop-entry string value: backslash and line breaks escaped, and a
// leading space kept as "\s".
std::string entryString(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c == ' ' && i == 0) out += "\\s";
    else out += c;
  }
  return out;
}

// One quoted argument of Exec: ", `, $ and \ escaped inside the quotes, % doubled.
std::string execArgument(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  return out + '"';
}

}  // namespace

std::string desktopEntry(const ShellLink& link) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.0\n";
  const std::string name = entryString(cp1250::toUtf8(link.description));
  text += "Name=" + name + "\n";
  text += "Comment=" + name + "\n";
  text += "Exec=" + entryString(execArgument(utf8Of(link.target))) + "\n";
  text += "Path=" + entryString(utf8Of(link.workingFolder)) + "\n";
  if (!link.icon.empty()) text += "Icon=" + entryString(utf8Of(link.icon)) + "\n";
  text +=
      "Terminal=false\n"
      "Categories=Game;\n";
  return text;
}

}  // namespace sys
