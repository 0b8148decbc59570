// Pictures through Windows' own imaging (WIC): its BMP and JPEG decoders,
// converted to 32-bit BGRX, which is our 0xFFRRGGBB with the top byte set.
#include "platform/gfx/picture_decoder.h"

#include <windows.h>
#include <wincodec.h>

#include "platform/gfx/picture.h"
#include "platform/sys/win32/com.h"
#include "platform/sys/readable_file.h"

namespace gfx::decoder {
namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Every failed WIC step ends here. As it never returns, code after a check may rely on that step
// having succeeded.
[[noreturn]] void fail(const std::string& name, const char* step) {
  throw PictureError("Nie można odczytać obrazka " + quoted(name) + " (" + step + ").");
}

}  // namespace

Bitmap decodeBytes(std::span<const std::uint8_t> bytes, PictureKind kind, const std::string& name) {
  // Declared before the ComPtrs, so it is destroyed after them: the interfaces are released while
  // the COM scope still stands.
  const sys::win32::ComScope com(COINIT_MULTITHREADED);
  if (!com.usable()) fail(name, "COM");
  sys::win32::ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              factory.putVoid())))
    fail(name, "WIC");
  sys::win32::ComPtr<IWICStream> stream;
  // The stream reads the caller's memory in place, so `bytes` must stay alive until the pixels are
  // copied out below. The const_cast only satisfies the signature.
  if (FAILED(factory->CreateStream(stream.put())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))))
    fail(name, "strumień");
  // The decoder the header chose, not one the system guesses.
  const GUID& format = kind == PictureKind::Jpeg ? GUID_ContainerFormatJpeg : GUID_ContainerFormatBmp;
  sys::win32::ComPtr<IWICBitmapDecoder> decoder;
  sys::win32::ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(factory->CreateDecoder(format, nullptr, decoder.put())) ||
      FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)) ||
      FAILED(decoder->GetFrame(0, frame.put())))
    fail(name, "dekoder");
  UINT width = 0, height = 0;
  if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0) fail(name, "rozmiar");
  // Checked before the bitmap is allocated and before the sides are narrowed to int.
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    throw PictureError("Obrazek " + quoted(name) + " jest za duży.");
  sys::win32::ComPtr<IWICBitmapSource> converted;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.get(), converted.put())))
    fail(name, "konwersja");
  Bitmap out(static_cast<int>(width), static_cast<int>(height));
  // Rows are written back to back, width * 4 bytes each, straight into the bitmap's own storage.
  if (FAILED(converted->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE*>(out.data()))))
    fail(name, "piksele");
  // The fourth byte of this WIC format carries no meaning, so it is forced to opaque: 0x00123456
  // becomes 0xFF123456.
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) out.data()[i] |= 0xFF000000u;
  return out;
}

// Reads the whole file, then hands a view of it to decodeBytes. `bytes` lives until that call has
// returned, which the WIC stream there needs.
Bitmap decodeFile(sys::ReadableFile& file, PictureKind kind, const std::string& name) {
  // Skin pictures are small; WIC reads them from memory.
  const std::optional<std::string> bytes = file.readAll();
  if (!bytes) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + file.reason() + ".");
  return decodeBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), kind, name);
}

}  // namespace gfx::decoder

namespace gfx {

// WIC needs nothing started beforehand.
void prepareDecoders() {}

}  // namespace gfx
