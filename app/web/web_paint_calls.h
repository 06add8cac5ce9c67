// The calls into the browser half of the WebGL2 painter, app/web/webgl_painter.js (linked with
// --js-library). Strings are UTF-8; sizes in pixels; textures are numbers, 0 being none.
#pragma once

#include <cstdint>

extern "C" {
// Opens a WebGL2 context on the canvas matched by SELECTOR; pictures and fonts under ASSET_DIR are
// fetched from ASSET_URL (empty: read from the program's files). 0 on failure.
int talisman_paint_open(const char* selector, const char* assetDir, const char* assetUrl);
// Returns the largest texture side the context takes.
int talisman_paint_max_texture_size();
// Writes the canvas's drawing-buffer width and height to SIZE.
void talisman_paint_output_size(int32_t* size);
// Clears to black and draws RUNS (texture, first index, index count) of triangles over VERTICES
// (20 bytes each: x, y, rgba, u, v) and INDICES, clipped to X, Y, W, H (y down).
void talisman_paint_frame(const void* vertices, int vertexCount, const uint32_t* indices, int indexCount,
                          const int32_t* runs, int runCount, int x, int y, int w, int h);
// 1 once after the context was lost and is back: every texture made before is gone.
int talisman_paint_take_reset();
// Frees texture NUMBER.
void talisman_paint_release(int number);

// Starts decoding picture FILE.
void talisman_picture_preload(const char* file);
// 0: FILE's texture fitted inside WIDTH x HEIGHT is in OUT (texture, width, height, its RGBA pixels
// row after row, to be freed with free(); null when there was no memory for them); 1: it is still
// decoding; 2: it cannot be had, the reason in ERROR.
int talisman_picture_make(const char* file, int width, int height, int32_t* out, char* error, int errorSize);

// Loads the font files REGULAR and BOLD as the labels' faces.
void talisman_fonts_use(const char* regular, const char* bold);
// 1 while the labels' faces are loading.
int talisman_fonts_pending();
// 1 with why a font could not be had in ERROR (said once); 0 when all is well.
int talisman_fonts_error(char* error, int errorSize);
// Sets the font text is measured in.
void talisman_text_font(int pixelSize, int bold);
// Returns TEXT's width in the measuring font.
int talisman_text_width(const char* text);
// Returns the measuring font's distance from one line to the next.
int talisman_text_line_skip();
// Sets LINES (separated by line breaks) in a WIDTH-wide label, PITCH apart, aligned by ALIGN (0 left,
// 1 centre, 2 right); (texture, width, height) in OUT.
void talisman_label_render(const char* lines, int pixelSize, int bold, int width, int pitch, int align,
                           int32_t* out);
}
