/*
 * Turns an encoded picture in memory into a Bitmap through a chain of WIC objects: factory,
 * stream, decoder, first frame, converter, pixel copy. Each link needs the one before it, so the
 * first failure ends the call with a PictureError whose label tells which step gave up.
 */
#include "platform/gfx/win32/wic_decoder.h"

#include "platform/gfx/picture.h"
#include "platform/gfx/picture_header.h"
#include "platform/sys/win32/com.h"

namespace gfx::wic {
namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

[[noreturn]] void fail(const std::string& name, const char* step) {
  throw PictureError("Nie można odczytać obrazka " + quoted(name) + " (" + step + ").");
}

}  // namespace

Bitmap decode(std::span<const std::uint8_t> bytes, const GUID& container, const std::string& name) {
  // Declared before the ComPtrs, so it is destroyed after them: they must release their objects
  // while COM is still up.
  const sys::win32::ComScope com(COINIT_MULTITHREADED);
  if (!com.usable()) fail(name, "COM");
  sys::win32::ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              factory.putVoid())))
    fail(name, "WIC");
  sys::win32::ComPtr<IWICStream> stream;
  // The stream refers to the caller's memory without copying it, so the bytes must stay valid
  // until CopyPixels is done.
  if (FAILED(factory->CreateStream(stream.put())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))))
    fail(name, "strumień");
  // The decoder the caller chose, not one the system guesses.
  sys::win32::ComPtr<IWICBitmapDecoder> decoder;
  sys::win32::ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(factory->CreateDecoder(container, nullptr, decoder.put())) ||
      FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)) ||
      FAILED(decoder->GetFrame(0, frame.put())))
    fail(name, "dekoder");
  UINT width = 0, height = 0;
  if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0) fail(name, "rozmiar");
  // Checked before the size is used to allocate the bitmap.
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    throw PictureError("Obrazek " + quoted(name) + " jest za duży.");
  sys::win32::ComPtr<IWICBitmapSource> converted;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.get(), converted.put())))
    fail(name, "konwersja");
  Bitmap out(static_cast<int>(width), static_cast<int>(height));
  if (FAILED(converted->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE*>(out.data()))))
    fail(name, "piksele");
  // The fourth byte of a BGR pixel has no defined value, so it is set to opaque here.
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) out.data()[i] |= 0xFF000000u;
  return out;
}

}  // namespace gfx::wic
