#pragma once
// The setup programs' windows on the headless backend, in a private home with
// a small package in C:\Trvl2 and the installer working in that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/picture.h"
#include "platform/sys/cp1250.h"
#include "setup/common/pytanie.h"
#include "setup/installer/install.h"
#include "setup/installer/przegladaj.h"
#include "setup/setup_fixture.h"
#include "ui/headless_app.h"

namespace setup_test {

class WizardFixture : public SetupFixture {
 protected:
  // `scale`: the density of the windows, device pixels a design pixel.
  explicit WizardFixture(double scale = 1.0) {
    h.backend->setScale(scale);
    write(package() / "Dane/Trvl2", "game");
    write(package() / "Dane/Uninstall", "uninstaller");
    write(package() / "Dane/Files.uni", "Trvl2\r\nUninstall\r\nFiles.uni\r\nDATA\\Config.cfg\r\n");
    write(package() / "Dane/DATA/Config.cfg", "1\r\n");
    lists("Trvl2\r\nUninstall\r\nFiles.uni\r\nDATA\\Config.cfg\r\n");
    write(package() / "PlikiToDelete.txt",
          "C:\\Trvl2\\Dane\\Trvl2\r\nC:\\Trvl2\\Dane\\Uninstall\r\nC:\\Trvl2\\Dane\\Files.uni\r\n"
          "C:\\Trvl2\\Dane\\DATA\\Config.cfg\r\nC:\\Trvl2\\Pliki.txt\r\nC:\\Trvl2\\PlikiToCopy.txt\r\n"
          "C:\\Trvl2\\PlikiToDelete.txt\r\n");
  }

  // Both copy lists from the targets: the sources are the package's copies.
  void lists(const std::string& targets) {
    write(package() / "PlikiToCopy.txt", targets);
    std::string sources;
    std::size_t start = 0;
    while (start < targets.size()) {
      const std::size_t end = targets.find("\r\n", start);
      sources += "Dane\\" + targets.substr(start, end - start) + "\r\n";
      start = end == std::string::npos ? targets.size() : end + 2;
    }
    write(package() / "Pliki.txt", sources);
  }

  std::filesystem::path package() const { return driveC() / "Trvl2"; }
  std::filesystem::path installed() const { return driveC() / "Program Files/Tramvel 2.0"; }

  static ui::Point centre(const ui::Control& c) {
    const ui::Point o = c.formOrigin();
    return {o.x + c.width() / 2, o.y + c.height() / 2};
  }
  void clickOn(ui::Form& form, const ui::Control& c) {
    const ui::Point p = centre(c);
    h.move(form, p.x, p.y);
    h.click(form, p.x, p.y);
    h.settle();
  }
  // The texts of the message boxes shown so far (UTF-8), each answered with its first button.
  const std::vector<std::string>& messages() const { return h.backend->messages(); }
  // What the form shows, saved under build/screens for a look and for the window test.
  void render(ui::Form& form, const std::string& name) {
    h.app.paintAll();
    const auto dir = std::filesystem::path(std::getenv("TRVL_BUILD")) / "screens";
    std::filesystem::create_directories(dir);
    gfx::saveBmp(h.backend->window(form.windowId()).pixels, dir / (name + ".bmp"));
  }

  HeadlessApp h;
};

class InstallerWindows : public WizardFixture {
 protected:
  explicit InstallerWindows(double scale = 1.0) : WizardFixture(scale) {
    wizard.connect(question, browser);
    wizard.show();
    h.settle();
  }
  void next() { clickOn(wizard, wizard.Image6); }
  void back() { clickOn(wizard, wizard.Image5); }
  void finish() { clickOn(wizard, wizard.Image7); }
  // Runs the copying to its end.
  void copyAll() { h.app.runFor(2000); }
  // Dalej three times with the default folder, and the whole copying.
  void installAll() {
    next();
    next();
    next();
    copyAll();
  }

  setup::TForm1& wizard = h.app.createForm<setup::TForm1>(sys::Folder(package()));
  setup::TForm2& question = h.app.createForm<setup::TForm2>();
  setup::TFPrzegladaj& browser = h.app.createForm<setup::TFPrzegladaj>();
};

}  // namespace setup_test
