#pragma once
// SDL_mixer (and with it FluidSynth and the decoders it links), loaded the
// first time music needs it rather than with the program: a run that plays
// no music, or only interface sounds, never maps them.
#include <SDL_mixer.h>

#include <string>

namespace media::mixer {

// The mixer's functions the game calls.
struct Library {
  decltype(&::Mix_Init) Init;
  decltype(&::Mix_Quit) Quit;
  decltype(&::Mix_SetSoundFonts) SetSoundFonts;
  decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_SetPostMix) SetPostMix;
  decltype(&::Mix_LoadMUS) LoadMUS;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_PauseMusic) PauseMusic;
  decltype(&::Mix_ResumeMusic) ResumeMusic;
  decltype(&::Mix_HaltMusic) HaltMusic;
  decltype(&::Mix_PlayingMusic) PlayingMusic;
};

// Loads the library the first time (from any thread, once for the process,
// as the dynamic linker would have at the start) and stays loaded. Null when
// it cannot be loaded; `why` then says why.
const Library* load(std::string* why = nullptr);

}  // namespace media::mixer
