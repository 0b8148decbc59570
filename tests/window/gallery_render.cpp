// Renders the ui gallery on the headless backend after the same steps a window
// test plays on the real one, and writes what its window shows as a BMP:
//   ui_gallery_render out.bmp key:Tab type:Zażółć key:Up key:space click:250,85 ...
#include "platform/gallery/gallery_form.h"
#include "render_steps.h"

int main(int argc, char** argv) { return window_tests::renderTwin<gallery::GalleryForm>(argc, argv, "ui_gallery"); }
