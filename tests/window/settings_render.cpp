// Renders the settings tool on the headless backend, opened in the working
// folder as the real one is, after the same steps a window test plays on it,
// and writes what its window shows as a BMP:
//   settings_render out.bmp key:Down key:Tab type:12 ...
#include "render_steps.h"
#include "settings/form1.h"

int main(int argc, char** argv) {
  return window_tests::renderTwin<settings::TForm1>(argc, argv, settings::TForm1::kApplicationTitle);
}
