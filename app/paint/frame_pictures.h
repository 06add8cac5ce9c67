// The pictures a frame is about to show, so that a backend can make them ahead of time.
#pragma once

#include <functional>

namespace engine {
class Engine;
struct Sprite;
}  // namespace engine

namespace app {

// Calls VISIT with each picture the next frame of ENGINE shows through its camera and the pixel size
// it is drawn at, from the top down to the first picture that fills the whole view (what lies under
// it is most likely hidden).
void forEachPictureOfNextFrame(
    engine::Engine& engine,
    const std::function<void(const engine::Sprite&, float width, float height)>& visit);

}  // namespace app
