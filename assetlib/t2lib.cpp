// The library's only exported symbols: C names the game imports at load time.
#include "assetlib/t2lib.h"

#include "assetlib/asset_names.h"

extern "C" int _DjeToBmp(void) { return assetlib::djeToBmp(sys::Folder{}); }
extern "C" int _BmpToDje(void) { return assetlib::bmpToDje(sys::Folder{}); }
