#include "skin/music_style.h"

namespace skin {

// General MIDI program numbers (0-based) used below:
//   0 piano, 4 electric piano, 6 harpsichord, 8 celesta, 10 music box, 11 vibraphone,
//   12 marimba, 13 xylophone, 21 accordion, 22 harmonica, 24 nylon guitar, 25 steel guitar,
//   32 acoustic bass, 33 finger bass, 35 fretless bass, 40 violin, 41 viola, 42 cello,
//   43 contrabass, 45 pizzicato strings, 46 harp, 48 string ensemble, 49 slow strings,
//   56 trumpet, 57 trombone, 58 tuba, 59 muted trumpet, 60 french horn, 61 brass section,
//   65 alto sax, 68 oboe, 69 english horn, 70 bassoon, 71 clarinet, 72 piccolo, 73 flute,
//   74 recorder, 75 pan flute, 78 whistle, 79 ocarina, 89 warm pad, 105 banjo, 110 fiddle
const std::vector<Style>& music_styles() {
  static const std::vector<Style> styles{
      {"Waltz", 3, 4, 150, 180, Texture::waltz, Drums::none, 0.3, 0.3, 0.9, 1.0,
       {40, 73, 21, 71, 0, 68}, {71, 40, 60, 73}, {0, 48, 21, 45}, {32, 43, 58}},
      {"Mazurka", 3, 4, 128, 152, Texture::mazurka, Drums::none, 0.6, 0.6, 0.85, 1.0,
       {40, 21, 71, 68, 0}, {73, 41, 40}, {0, 21, 45}, {43, 32, 45}},
      {"Polka", 2, 4, 112, 132, Texture::polka, Drums::polka, 0.1, 1.2, 0.6, 1.05,
       {21, 71, 56, 73, 13}, {56, 71, 21, 72}, {21, 0, 3}, {58, 32}},
      {"March", 4, 4, 104, 120, Texture::march, Drums::march, 0.15, 0.6, 0.7, 1.05,
       {56, 60, 73, 71}, {60, 57, 71, 72}, {61, 48, 0}, {58, 43}},
      {"Lullaby", 6, 8, 80, 96, Texture::arpeggio, Drums::none, 0.35, -0.6, 1.0, 0.8,
       {73, 10, 8, 74, 79, 11}, {11, 73, 41}, {46, 0, 24}, {42, 32}, 49},
      {"Nocturne", 4, 4, 66, 84, Texture::pad, Drums::none, 0.4, -0.4, 1.0, 0.85,
       {68, 73, 0, 42, 69, 40}, {40, 73, 71, 41}, {0, 46}, {43, 42, 35}, 48},
      {"Country dance", 4, 4, 120, 140, Texture::strum, Drums::light, 0.1, 1.3, 0.75, 1.0,
       {110, 105, 73, 22, 13, 40}, {73, 12, 22, 40}, {25, 0, 21}, {32, 33}},
      {"Minuet", 3, 4, 108, 126, Texture::alberti, Drums::none, 0.3, 0.6, 0.8, 0.95,
       {6, 73, 68, 74, 40}, {73, 68, 40}, {6, 0}, {42, 70}},
      {"Jig", 6, 8, 150, 172, Texture::arpeggio, Drums::none, 0.3, 1.2, 0.7, 1.0,
       {73, 110, 78, 21, 75}, {110, 73, 21}, {25, 0}, {32, 43}},
      {"Serenade", 4, 4, 86, 100, Texture::arpeggio, Drums::brush, 0.4, 0.2, 0.95, 0.9,
       {71, 65, 59, 11, 0, 40}, {11, 73, 68}, {24, 4, 0}, {35, 32}, 89},
  };
  return styles;
}

}  // namespace skin
