/*
 * Finds built-in replacements for skin files that are still the stock ones. Both lookups go the
 * same way: the name is sought in a built-in list, the file on disk is read, and its fingerprint
 * must match the listed one. A mismatch, an unreadable file or an unlisted name gives an empty
 * result, so the skin's own picture stays. The lists are parsed on first use and kept, and the
 * drawings are decoded only when asked for.
 */
#include "game/toolkit/stock_drawings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game/toolkit/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/files.h"
#include "skin/builtin.h"
#include "skin/fingerprint.h"

namespace toolkit {
namespace {

// A line of "Ostre": a skin file, the stock file's fingerprint, the drawing.
struct Listed {
  std::string file, stockFingerprint, resource;
};

// "Ostre" as built in, read once.
const std::vector<Listed>& sharperList() {
  // Fields are split at white space, so none can hold a space, and reading stops at the first
  // incomplete group of three.
  static const std::vector<Listed> list = [] {
    const auto bytes = skin::builtin("Ostre");
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<Listed> lines;
    Listed line;
    while (text >> line.file >> line.stockFingerprint >> line.resource) lines.push_back(line);
    return lines;
  }();
  return list;
}

std::string hexFingerprint(std::span<const std::uint8_t> bytes) {
  // Sixteen digits and the terminating null. Zero padding fixes the length: 0xab becomes
  // "00000000000000ab", and the lists must spell it the same way, in lower case.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(skin::fingerprint(bytes)));
  return hex;
}

bool isStock(const Listed& line, std::span<const std::uint8_t> bytes) {
  return line.stockFingerprint == hexFingerprint(bytes);
}

// A line of "Geste": a skin file (UTF-8), the stock file's fingerprint, and
// where its drawing at one scale lies in "GesteRysunki".
struct Dense {
  std::string file, stockFingerprint;
  std::size_t offset = 0, length = 0;
};

const std::vector<Dense>& denseList() {
  static const std::vector<Dense> list = [] {
    const auto bytes = skin::builtin("Geste");
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<Dense> lines;
    // Fields are split at tabs, so file names may hold spaces. A line with fewer than five fields
    // is skipped; the scale is read only to step over it.
    for (std::string l; std::getline(text, l);) {
      std::istringstream fields(l);
      Dense d;
      std::string scale, offset, length;
      if (std::getline(fields, d.file, '\t') && std::getline(fields, d.stockFingerprint, '\t') &&
          std::getline(fields, scale, '\t') && std::getline(fields, offset, '\t') && std::getline(fields, length)) {
        d.offset = std::stoull(offset);
        d.length = std::stoull(length);
        lines.push_back(std::move(d));
      }
    }
    return lines;
  }();
  return list;
}

std::span<const std::uint8_t> bytesOf(const std::string& content) {
  return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
}

}  // namespace

std::function<gfx::Bitmap()> sharperDrawingOf(std::string_view file, std::string_view windowsPath) {
  const auto& list = sharperList();
  const auto line = std::find_if(list.begin(), list.end(), [file](const Listed& l) { return l.file == file; });
  if (line == list.end()) return {};
  const auto content = sys::readFile(windowsPath);
  if (!content || !isStock(*line, bytesOf(*content))) return {};
  // The function owns a copy of the resource name, so it does not depend on the list entry.
  return [resource = line->resource]() -> gfx::Bitmap {
    // A drawing that cannot be decoded leaves the skin's own picture on show.
    try {
      return loadBitmapResource(resource);
    } catch (const std::exception&) {
      return {};
    }
  };
}

std::vector<ui::DenseDrawing> denseDrawingsOf(std::string_view file, std::string_view windowsPath) {
  const std::string name = sys::cp1250::toUtf8(file);
  std::vector<const Dense*> lines;
  for (const Dense& d : denseList())
    if (d.file == name) lines.push_back(&d);
  if (lines.empty()) return {};
  const auto content = sys::readFile(windowsPath);
  // Only the first line's fingerprint is compared, so all lines of one file must carry the same
  // one.
  if (!content || lines.front()->stockFingerprint != hexFingerprint(bytesOf(*content))) return {};
  const auto all = skin::builtin("GesteRysunki");
  std::vector<ui::DenseDrawing> out;
  for (const Dense* d : lines) {
    // Compared by subtraction because offset + length could wrap; the first test keeps the
    // subtraction from wrapping too. With 100 bytes, offset 90 and length 20, only 10 are left, so
    // that drawing is skipped.
    if (d->offset > all.size() || d->length > all.size() - d->offset) continue;
    out.push_back(builtinPngDrawing(all.subspan(d->offset, d->length), name));
  }
  return out;
}

}  // namespace toolkit
