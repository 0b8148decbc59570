// PNG through Windows' imaging component (WIC), which has a PNG codec of its own.
#include "support/png_file.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdint>
#include <vector>

#include "platform/sys/win32/com.h"

namespace testing_png {
namespace {

using sys::win32::ComPtr;

// Gives an empty pointer on failure, which save and load test before use. COM must already be
// initialised on the calling thread, so both open their ComScope first.
ComPtr<IWICImagingFactory> factory() {
  ComPtr<IWICImagingFactory> f;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              f.putVoid())))
    return {};
  return f;
}

}  // namespace

bool save(const gfx::Bitmap& picture, const std::filesystem::path& file) {
  // Declared before every interface pointer: locals are destroyed in reverse order, so the
  // pointers release their objects while COM is still up.
  const sys::win32::ComScope com(COINIT_MULTITHREADED);
  const ComPtr<IWICImagingFactory> wic = factory();
  if (!com.usable() || !wic.get() || picture.empty()) return false;
  // Blue, green, red, as WIC's 24-bit format has them.
  const UINT stride = static_cast<UINT>(picture.width()) * 3;
  // Rows are packed without padding: a picture 5 wide has a stride of 15, and its pixel x = 2, y =
  // 1 starts at byte 15 + 6 = 21.
  std::vector<BYTE> pixels(static_cast<std::size_t>(stride) * picture.height());
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const gfx::Color c = picture.pixel(x, y);
      BYTE* p = &pixels[static_cast<std::size_t>(y) * stride + 3 * static_cast<std::size_t>(x)];
      p[0] = c.b(), p[1] = c.g(), p[2] = c.r();
    }
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  // SetPixelFormat writes back the format the encoder will really take, so this is compared again
  // afterwards; any other format would misread the bytes prepared above.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  // The chain stops at the first failure, so no later call meets a pointer that was not filled in.
  // The order is WIC's: stream, encoder, frame, size and format, pixels, then the frame's Commit
  // before the encoder's, which finishes the file.
  return SUCCEEDED(wic->CreateStream(stream.put())) &&
         SUCCEEDED(stream->InitializeFromFilename(file.wstring().c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(wic->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) &&
         SUCCEEDED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(frame.put(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
         SUCCEEDED(frame->SetSize(static_cast<UINT>(picture.width()), static_cast<UINT>(picture.height()))) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) && format == GUID_WICPixelFormat24bppBGR &&
         SUCCEEDED(frame->WritePixels(static_cast<UINT>(picture.height()), stride,
                                      static_cast<UINT>(pixels.size()), pixels.data())) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

// Decodes the first frame, has WIC convert it to four bytes a pixel and copies it straight into
// the bitmap's own memory. Each failure, a zero width or height included, ends in an empty bitmap.
gfx::Bitmap load(const std::filesystem::path& file) {
  const sys::win32::ComScope com(COINIT_MULTITHREADED);
  const ComPtr<IWICImagingFactory> wic = factory();
  if (!com.usable() || !wic.get()) return {};
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapSource> converted;
  UINT width = 0, height = 0;
  if (FAILED(wic->CreateDecoderFromFilename(file.wstring().c_str(), nullptr, GENERIC_READ,
                                            WICDecodeMetadataCacheOnDemand, decoder.put())) ||
      FAILED(decoder->GetFrame(0, frame.put())) || FAILED(frame->GetSize(&width, &height)) || width == 0 ||
      height == 0 || FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.get(), converted.put())))
    return {};
  // 32-bit BGRX is the bitmap's own 0xXXRRGGBB.
  gfx::Bitmap out(static_cast<int>(width), static_cast<int>(height));
  // The null rectangle means the whole picture; a row is width * 4 bytes, so the bitmap's pixels
  // must lie in one block without gaps.
  if (FAILED(converted->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE*>(out.data()))))
    return {};
  // The fourth byte carries no meaning in this format, so it is forced to FF: 0x00123456 becomes
  // 0xFF123456, and equal colours compare equal as whole numbers.
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) out.data()[i] |= 0xFF000000u;
  return out;
}

}  // namespace testing_png
