// One copy per installation: a copy that cannot take the installation's lock
// says once why it does not run, whoever holds the lock or whatever keeps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/shell/forms.h"
#include "loading_fixture.h"
#include "platform/sys/instance_lock.h"

namespace {

using namespace loading_testing;
using Use = sys::InstanceLock::Use;

TEST_F(LoadingTest, ACopyWithoutTheLockSaysOnceWhyItDoesNotRun) {
  const fs::path lockFile = fs::absolute("DATA/Trvl2.lock");
  const struct {
    const char* name;
    std::function<std::unique_ptr<sys::InstanceLock>()> hold;  // what another program does first
    const char* says;  // UTF-8; empty when this copy runs
  } cases[] = {
      {"nobody", [] { return nullptr; }, ""},
      {"another copy", [&] { return std::make_unique<sys::InstanceLock>(lockFile); }, "Gra jest już uruchomiona"},
      {"the uninstaller", [&] { return std::make_unique<sys::InstanceLock>(lockFile, Use::removing); },
       "Gra jest właśnie usuwana przez deinstalator"},
      {"a folder in its place",
       [&] {
         fs::create_directory(lockFile);
         return nullptr;
       },
       "Nie można sprawdzić, czy gra nie jest już uruchomiona"},
  };
  for (const auto& c : cases) {
    h.backend->clearMessages();
    {
      const auto other = c.hold();
      const sys::InstanceLock lock(lockFile);
      EXPECT_EQ(shell::runsAlone(h.app, lock, lockFile), std::string(c.says).empty()) << c.name;
    }
    fs::remove_all(lockFile);
    if (std::string(c.says).empty()) {
      EXPECT_TRUE(h.backend->messages().empty()) << c.name;
      continue;
    }
    ASSERT_EQ(h.backend->messages().size(), 1u) << c.name;
    EXPECT_NE(h.backend->messages()[0].find(c.says), std::string::npos) << h.backend->messages()[0];
  }
}

}  // namespace
