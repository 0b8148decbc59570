#include "platform/gfx/posix/jpeg_decoder.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <csetjmp>
#include <jerror.h>
#include <jpeglib.h>

#include <optional>

#include "platform/gfx/picture.h"
#include "platform/gfx/picture_header.h"

namespace gfx::decoder {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the decode below. Only plain data lives between the two.
struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  auto* errors = reinterpret_cast<Errors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->back, 1);
}

// The warnings that mean pixels are lost: the file ends early, or its coded
// data is damaged. Others (an unknown JFIF revision, stray bytes before a
// marker) leave the picture whole.
bool losesPixels(int code) {
  switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
      return true;
    default:
      return false;
  }
}

void onMessage(j_common_ptr info, int level) {
  if (level < 0 && losesPixels(info->err->msg_code)) jumpBack(info);
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

enum class Source { Bytes, File };

// The decode itself, between setjmp and the jumps back: no object here has a
// destructor a jump would skip. Fills `out` or `message`.
bool decode(Source kind, std::span<const std::uint8_t> bytes, std::FILE* stream, Bitmap& out, char* message,
            std::size_t messageSize) {
  jpeg_decompress_struct info{};
  Errors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jumpBack;
  errors.manager.emit_message = onMessage;
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, messageSize, "%s", errors.message);
    return false;
  }
  jpeg_create_decompress(&info);
  if (kind == Source::Bytes)
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  else
    jpeg_stdio_src(&info, stream);
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxPictureSide ||
      info.image_height > kMaxPictureSide) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, messageSize, "%s", "");
    return false;
  }
  // Straight into the bitmap's own pixels, 0xXXRRGGBB words.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  out = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(out.row(static_cast<int>(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

Bitmap decoded(Source kind, std::span<const std::uint8_t> bytes, std::FILE* stream, const std::string& name) {
  Bitmap out;
  char message[JMSG_LENGTH_MAX] = {};
  if (!decode(kind, bytes, stream, out, message, sizeof message)) {
    if (message[0] == '\0') throw PictureError("Obrazek " + quoted(name) + " jest za duży.");
    throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": plik jest uszkodzony (" + message + ").");
  }
  for (std::size_t i = 0, n = static_cast<std::size_t>(out.width()) * out.height(); i < n; ++i)
    out.data()[i] |= 0xFF000000u;
  return out;
}

}  // namespace

Bitmap decodeJpegBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
  return decoded(Source::Bytes, bytes, nullptr, name);
}

Bitmap decodeJpegFile(std::FILE* stream, const std::string& name) { return decoded(Source::File, {}, stream, name); }

}  // namespace gfx::decoder
