// The calls into the browser half of the WebGL2 painter, app/web/webgl_painter.js (linked with
// --js-library). Strings are UTF-8; sizes in pixels; textures are numbers, 0 being none.
#pragma once

#include <cstdint>

extern "C" {
// Opens a WebGL2 context on the canvas matched by SELECTOR; pictures under ASSET_DIR are fetched from
// ASSET_URL (empty: read from the program's files), the web fonts from FONT_URL. 0 on failure.
int talisman_paint_open(const char* selector, const char* assetDir, const char* assetUrl,
                        const char* fontUrl);
// Writes the canvas's drawing-buffer width and height to SIZE.
void talisman_paint_output_size(int32_t* size);
// Clears to black and draws RUNS (texture, first index, index count) of triangles over VERTICES
// (20 bytes each: x, y, rgba, u, v) and INDICES, clipped to X, Y, W, H (y down).
void talisman_paint_frame(const void* vertices, int vertexCount, const uint32_t* indices, int indexCount,
                          const int32_t* runs, int runCount, int x, int y, int w, int h);
// Frees texture NUMBER.
void talisman_paint_release(int number);
// Starts decoding picture FILE.
void talisman_picture_preload(const char* file);
// 0: FILE's texture fitted inside WIDTH x HEIGHT is in OUT (texture, width, height, opaque); 1: it is
// still decoding; 2: it cannot be had, the reason in ERROR.
int talisman_picture_make(const char* file, int width, int height, int32_t* out, char* error, int errorSize);
// 0: TEXT's label texture is in OUT (texture, width, height); 1: the fonts are still loading.
int talisman_label_make(const char* text, int pixelSize, int wrapWidth, int align, int bold, int32_t* out);
}
