/*
 * Paints simple controls from filled rectangles and text, and keeps a list of folders read from
 * disk. The setters store a value and ask for a repaint, so each paint() works from the fields as
 * they stand. In the folder list a double click goes through setDirectory() to fill(), which
 * rebuilds the rows that painting and the mouse handlers index with selected_.
 */
#include "setup/common/interim_controls.h"

#include <algorithm>

namespace setup::interim {

CheckBox::CheckBox(ui::Control* parent, std::string name) : ui::Control(parent, std::move(name)) {
  // The toggle is the onClick handler itself, so code that assigns its own onClick replaces it and
  // has to call setChecked() as well.
  onClick = [this] { setChecked(!checked_); };
}

void CheckBox::paint(gfx::Canvas& canvas) {
  const int box = 13;
  const int top = (height() - box) / 2;
  canvas.fillRect({0, top, box, box}, gfx::Color(128, 128, 128));
  canvas.fillRect({1, top + 1, box - 2, box - 2}, gfx::colors::white);
  if (checked_) {
    // A tick of short strokes, two pixels thick.
    const int x0 = 3, y0 = top + 5;
    // Columns 3 to 5 step down from y0 to y0 + 2, then columns 6 to 9 climb from y0 + 1 to y0 - 2.
    for (int i = 0; i < 3; ++i) canvas.fillRect({x0 + i, y0 + i, 1, 3}, gfx::colors::black);
    for (int i = 0; i < 4; ++i) canvas.fillRect({x0 + 3 + i, y0 + 1 - i, 1, 3}, gfx::colors::black);
  }
  const gfx::Size size = canvas.textExtent(caption_, font());
  canvas.drawText(caption_, {box + 5, (height() - size.height) / 2}, font());
}

void GroupBox::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), color());
  const gfx::Size text = canvas.textExtent(caption_, font());
  // The frame's top edge runs through the middle of the caption's height, and each shaded line has
  // a white one beside it for an etched look.
  const int line = text.height / 2;
  const gfx::Color shade(208, 208, 191), light = gfx::colors::white;
  canvas.fillRect({0, line, width() - 1, 1}, shade);
  canvas.fillRect({1, line + 1, width() - 2, 1}, light);
  canvas.fillRect({0, line, 1, height() - line - 1}, shade);
  canvas.fillRect({1, line + 1, 1, height() - line - 2}, light);
  canvas.fillRect({0, height() - 2, width() - 1, 1}, shade);
  canvas.fillRect({0, height() - 1, width(), 1}, light);
  canvas.fillRect({width() - 2, line, 1, height() - line - 1}, shade);
  canvas.fillRect({width() - 1, line, 1, height() - line}, light);
  // Comes after the frame lines, since it blanks the stretch of the top edge behind the caption.
  canvas.fillRect({7, 0, text.width, text.height}, color());
  canvas.drawText(caption_, {7, 0}, font());
}

int Gauge::percentDone() const {
  // Without a positive maximum there is nothing to divide by. The division below rounds down, so 2
  // of 3 gives 66, and 100 appears only once the maximum is reached.
  if (max_ <= 0) return 0;
  return std::clamp(progress_ * 100 / max_, 0, 100);
}

void Gauge::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), back_);
  // Clamped before scaling to keep the bar within the control: 150 of 100 in a width of 200 fills
  // 200 pixels, not 300.
  const int done = max_ > 0 ? std::clamp(progress_, 0, max_) * width() / max_ : 0;
  canvas.fillRect({0, 0, done, height()}, fore_);
  gfx::Font bold = font();
  bold.bold = true;
  bold.color = gfx::colors::white;
  const std::string text = std::to_string(percentDone()) + "%";
  const gfx::Size size = canvas.textExtent(text, bold);
  canvas.drawText(text, {(width() - size.width) / 2, (height() - size.height) / 2}, bold);
}

}  // namespace setup::interim

#include <filesystem>
#include <system_error>

#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"

namespace setup::interim {

namespace {
constexpr int kRow = 16;
}

DirectoryListBox::DirectoryListBox(ui::Control* parent, std::string name) : ui::Control(parent, std::move(name)) {
  setColor(gfx::colors::white);
  onMouseDown = [this](ui::MouseButton, int, int y) {
    // Rows start 2 pixels down, as in paint(): y = 35 gives 33 / 16, row 2. A click below the last
    // row keeps the selection.
    const int row = (y - 2) / kRow;
    if (row >= 0 && row < static_cast<int>(entries_.size())) selected_ = row, invalidate();
  };
  onDblClick = [this] {
    // The path is copied into the parameter, so it outlives the entries_ that fill() clears.
    if (selected_ >= 0 && selected_ < static_cast<int>(entries_.size())) setDirectory(entries_[selected_].path);
  };
}

// Trailing backslashes go, but stripping stops at three characters to keep a root such as "C:\".
// Setting the current folder again neither rereads the disk nor calls onChange.
void DirectoryListBox::setDirectory(std::string windowsPath) {
  while (windowsPath.size() > 3 && windowsPath.back() == '\\') windowsPath.pop_back();
  if (windowsPath == directory_) return;
  directory_ = std::move(windowsPath);
  fill();
  if (onChange) onChange();
}

void DirectoryListBox::fill() {
  entries_.clear();
  std::string path;
  int depth = 0;
  std::size_t start = 0;
  // "C:\Gry\Mapy" yields "C:\", "C:\Gry" and "C:\Gry\Mapy" at depths 0, 1 and 2. Empty parts are
  // skipped, and the final depth, here 3, becomes the indent of the subfolders.
  while (start <= directory_.size()) {
    std::size_t end = directory_.find('\\', start);
    if (end == std::string::npos) end = directory_.size();
    const std::string part = directory_.substr(start, end - start);
    if (!part.empty()) {
      path += (path.empty() ? "" : (path.back() == '\\' ? "" : "\\")) + part;
      if (depth == 0) path += '\\';
      entries_.push_back({path, depth == 0 ? part + "\\" : part, depth});
      ++depth;
    }
    start = end + 1;
  }
  // The current folder is the last row at this point; an empty directory_ gives -1, no selection.
  selected_ = static_cast<int>(entries_.size()) - 1;
  std::error_code ec;
  std::vector<std::string> subfolders;
  // A folder that cannot be opened sets ec and ends the loop at once, leaving the rows added so
  // far.
  for (std::filesystem::directory_iterator it(sys::resolve(directory_), ec), endIt; !ec && it != endIt;
       it.increment(ec))
    if (it->is_directory(ec)) subfolders.push_back(sys::cp1250::fromUtf8(it->path().filename().string()));
  // Directory iteration has no set order. This one goes by byte value, so "Z" comes before "a".
  std::sort(subfolders.begin(), subfolders.end());
  const std::string base = directory_.ends_with('\\') ? directory_ : directory_ + "\\";
  for (const std::string& sub : subfolders) entries_.push_back({base + sub, sub, depth});
  invalidate();
}

void DirectoryListBox::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), gfx::Color(128, 128, 128));
  canvas.fillRect({1, 1, width() - 2, height() - 2}, gfx::colors::white);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const int y = 2 + static_cast<int>(i) * kRow;
    // A row that would not fit whole is not drawn, nor are those after it.
    if (y + kRow > height()) break;
    const int x = 6 + entries_[i].depth * 10;
    gfx::Font f = font();
    if (static_cast<int>(i) == selected_) {
      canvas.fillRect({x - 2, y, width() - x - 2, kRow}, gfx::Color(0x1F, 0x6F, 0xD1));
      f.color = gfx::colors::white;
    }
    canvas.fillRect({x, y + 4, 12, 9}, gfx::Color(0xE8, 0xC0, 0x5A));
    canvas.drawText(entries_[i].label, {x + 16, y + 1}, f);
  }
}

// Shows one fixed text; no drive is looked up.
void DriveComboBox::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), gfx::Color(128, 128, 128));
  canvas.fillRect({1, 1, width() - 2, height() - 2}, gfx::colors::white);
  canvas.drawText("c: [Dysk lokalny]", {6, 3}, font());
}

}  // namespace setup::interim
