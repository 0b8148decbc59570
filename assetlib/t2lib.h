#pragma once
// The asset name library's two entry points, imported by the game from
// libT2Lib.so at load time. The skin pictures lie in DATA\images (relative to
// the process's working folder) under disguised names; these calls switch
// them to their working names and back. Each returns the status of the last
// rename of its list (Menu): 0 done, -1 failed; every other failure is silent.
#if defined(_WIN32)
#define T2LIB_EXPORT __declspec(dllexport)
#else
#define T2LIB_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
T2LIB_EXPORT int _DjeToBmp(void);  // .dje -> .bmp, .djs -> .jpg
T2LIB_EXPORT int _BmpToDje(void);  // .bmp -> .dje, .jpg -> .djs
}
