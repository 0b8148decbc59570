/*
 * Provides the one-call forms of the registry and the text of a damage report. Each form wraps its
 * lookup or write in an update() of its own, so several calls in a row are separate operations;
 * changes that must land together belong in one update().
 */
#include "platform/sys/registry.h"

// What the registry does alike on every platform.
#include <string>

#include "platform/sys/cp1250.h"
#include "platform/sys/utf8_path.h"

namespace sys {
namespace {

std::string quoted(std::string_view cp) { return '\'' + cp1250::toUtf8(cp) + '\''; }

}  // namespace

std::string RegistryDamage::message() const {
  // Short lines: the box is read on a small screen too.
  std::string text = "Plik rejestru gry jest uszkodzony:\n" + utf8Of(file) + "\n";
  text += lines.empty() ? std::string("(wiersz ?)") : "(wiersz " + std::to_string(lines.front());
  if (lines.size() > 1) text += "; nieczytelnych wierszy: " + std::to_string(lines.size());
  text += ").\nGra używa wartości, które dało się odczytać.";
  if (backup.empty())
    text += "\nPrzed pierwszym zapisem zachowa\nkopię uszkodzonego pliku.";
  else
    text += "\nKopia uszkodzonego pliku:\n" + utf8Of(backup);
  return text;
}

bool Registry::keyExists(std::string_view keyPath) {
  return update([&](RegistryHive& hive) { return hive.keyExists(keyPath); });
}

std::string Registry::readString(std::string_view keyPath, std::string_view name) {
  return update([&](RegistryHive& hive) {
    auto key = hive.openKey(keyPath, false);
    return key ? key->readString(name) : std::string();
  });
}

void Registry::writeString(std::string_view keyPath, std::string_view name,
                           std::string_view value) {
  update([&](RegistryHive& hive) {
    auto key = hive.openKey(keyPath, true);
    // Even with create set, openKey gives nothing for a name that cannot be stored; throwing keeps
    // the write from being lost silently.
    if (!key) throw RegistryError("Failed to create key " + quoted(keyPath));
    key->writeString(name, value);
  });
}

}  // namespace sys
