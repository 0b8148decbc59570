#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

// A file that could not be read into a control; the message names it (UTF-8).
class FileOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lines of text in a white sunken box. Programs mostly keep one hidden as a
// list of lines; shown, it scrolls with Up, Down, Page Up, Page Down, Home and End.
class Memo : public Control {
 public:
  Memo(Control* parent, std::string name);
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  const std::vector<std::string>& lines() const { return lines_; }
  void setLines(std::vector<std::string> cp1250Lines);
  void clear() { setLines({}); }
  void add(std::string cp1250Line);
  // Reads a CP1250 text file (a Windows path); CR LF, LF and CR all end lines.
  // Throws FileOpenError when the file cannot be read, keeping the old lines.
  void loadFromFile(std::string_view windowsPath);
  int topLine() const { return top_; }

 protected:
  void paint(gfx::Canvas& canvas) override;
  void keyDown(int& key, ShiftState shift) override;

 private:
  int visibleRows();
  void scrollTo(int line);
  std::vector<std::string> lines_;
  int top_ = 0;
};

}  // namespace ui
