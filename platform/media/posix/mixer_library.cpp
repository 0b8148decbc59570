#include "platform/media/posix/mixer_library.h"

#include <dlfcn.h>

#include <optional>

namespace media::mixer {
namespace {

struct Loaded {
  std::optional<Library> library;
  std::string failure;
};

template <class Fn>
bool resolve(void* handle, const char* name, Fn& fn, std::string& failure) {
  fn = reinterpret_cast<Fn>(::dlsym(handle, name));
  if (!fn && failure.empty()) failure = std::string("SDL_mixer has no ") + name;
  return fn != nullptr;
}

Loaded open() {
  Loaded out;
  // The library of the version the game was built against: its major
  // version's name, which the runtime package installs.
  void* handle = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    out.failure = why ? why : "SDL_mixer cannot be loaded";
    return out;
  }
  Library l{};
  std::string& f = out.failure;
  const bool all = resolve(handle, "Mix_Init", l.Init, f) & resolve(handle, "Mix_Quit", l.Quit, f) &
                   resolve(handle, "Mix_SetSoundFonts", l.SetSoundFonts, f) &
                   resolve(handle, "Mix_OpenAudioDevice", l.OpenAudioDevice, f) &
                   resolve(handle, "Mix_CloseAudio", l.CloseAudio, f) &
                   resolve(handle, "Mix_AllocateChannels", l.AllocateChannels, f) &
                   resolve(handle, "Mix_SetPostMix", l.SetPostMix, f) & resolve(handle, "Mix_LoadMUS", l.LoadMUS, f) &
                   resolve(handle, "Mix_FreeMusic", l.FreeMusic, f) & resolve(handle, "Mix_PlayMusic", l.PlayMusic, f) &
                   resolve(handle, "Mix_PauseMusic", l.PauseMusic, f) &
                   resolve(handle, "Mix_ResumeMusic", l.ResumeMusic, f) &
                   resolve(handle, "Mix_HaltMusic", l.HaltMusic, f) &
                   resolve(handle, "Mix_PlayingMusic", l.PlayingMusic, f);
  // Kept loaded for the rest of the run even when incomplete: its threads
  // and hooks may outlive any one user, as with a library linked at start.
  if (all) out.library = l;
  return out;
}

}  // namespace

const Library* load(std::string* why) {
  // Loaded once for the process, whichever thread comes first.
  static const Loaded loaded = open();
  if (!loaded.library && why) *why = loaded.failure;
  return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace media::mixer
