#pragma once
// Stand-ins for the class library's check box, group box and progress bar
// until platform/ui brings its standard controls; same names and the few
// members the setup programs use, so the switch is a change of namespace.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace setup::interim {

class CheckBox : public ui::Control {
 public:
  CheckBox(ui::Control* parent, std::string name);
  bool checked() const { return checked_; }
  void setChecked(bool on) { checked_ = on, invalidate(); }
  void setCaption(std::string cp1250) { caption_ = std::move(cp1250), invalidate(); }

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  std::string caption_;
  bool checked_ = false;
};

class GroupBox : public ui::Control {
 public:
  GroupBox(ui::Control* parent, std::string name) : ui::Control(parent, std::move(name)) {}
  bool windowed() const override { return true; }
  void setCaption(std::string cp1250) { caption_ = std::move(cp1250), invalidate(); }

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  std::string caption_;
};

// A horizontal progress bar: the done part in the fore colour over the back
// colour, with the percentage in bold across it.
class Gauge : public ui::Control {
 public:
  Gauge(ui::Control* parent, std::string name) : ui::Control(parent, std::move(name)) {}
  int progress() const { return progress_; }
  int maxValue() const { return max_; }
  void setMaxValue(int v) { max_ = v, invalidate(); }
  void setProgress(int v) { progress_ = v, invalidate(); }
  void addProgress(int v) { setProgress(progress_ + v); }
  void setForeColor(gfx::Color c) { fore_ = c, invalidate(); }
  void setBackColor(gfx::Color c) { back_ = c, invalidate(); }
  int percentDone() const;

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  int progress_ = 0;
  int max_ = 100;
  gfx::Color fore_ = gfx::colors::black;
  gfx::Color back_ = gfx::colors::white;
};

}  // namespace setup::interim

namespace setup::interim {

// A folder list: the folders from the drive's root down to the current one,
// then the current one's subfolders; a double click opens a folder.
class DirectoryListBox : public ui::Control {
 public:
  DirectoryListBox(ui::Control* parent, std::string name);
  bool windowed() const override { return true; }
  // A Windows path, CP1250, without a trailing backslash unless it is a root.
  const std::string& directory() const { return directory_; }
  void setDirectory(std::string windowsPath);
  std::function<void()> onChange;

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  struct Entry {
    std::string path;
    std::string label;
    int depth;
  };
  void fill();
  std::vector<Entry> entries_;
  std::string directory_;
  int selected_ = -1;
};

// The drive box: one drive, C:, the player's prefix.
class DriveComboBox : public ui::Control {
 public:
  DriveComboBox(ui::Control* parent, std::string name) : ui::Control(parent, std::move(name)) {}
  bool windowed() const override { return true; }

 protected:
  void paint(gfx::Canvas& canvas) override;
};

}  // namespace setup::interim
