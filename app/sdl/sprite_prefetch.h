// Starting the next frame's pictures early, before there is a window to draw them in.
#pragma once

namespace engine {
class Engine;
}

namespace app {

class SpriteRasteriser;

// Starts rasterising, on RASTERISER's worker threads, the pictures the next frame of ENGINE shows
// through its camera, from the top down to the first picture that fills the whole view (what lies
// under it is most likely hidden).
void prefetchNextFrame(engine::Engine& engine, SpriteRasteriser& rasteriser);

}  // namespace app
