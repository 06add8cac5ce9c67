// Pictures asked for ahead of time: made in the background, taken once, dropped when not needed;
// and the next frame's plan stops at the first picture that fills the view.
#include "app/sdl/sprite_prefetch.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sdl/sprite_rasteriser.h"
#include "engine/engine.h"
#include "engine/sprite_display.h"

namespace app {
namespace {

const std::string kStar = std::string(TALISMAN_ASSET_DIR) + "/Demo/Sprites/star.svg";

// A request is keyed by path and size: the two 64s share one entry and the 32 adds another, so 2
// are pending, and taking the 64 leaves 1. The counts are read without waiting for the background
// work, so they cover requests whether finished or not.
TEST(SpriteRasteriser, APrefetchedPictureIsTakenOnceAtItsSize) {
  SpriteRasteriser rasteriser;
  rasteriser.prefetch(kStar, 64, 64);
  rasteriser.prefetch(kStar, 64, 64);  // asked twice: made once
  rasteriser.prefetch(kStar, 32, 32);
  EXPECT_EQ(rasteriser.pending(), 2u);
  SpriteRasteriser::Picture big = rasteriser.rasterise(kStar, 64, 64);
  ASSERT_NE(big.surface, nullptr);
  EXPECT_EQ(big.surface->w, 64);
  EXPECT_FALSE(big.opaque) << "a star has transparent corners";
  EXPECT_EQ(rasteriser.pending(), 1u);
  SpriteRasteriser::Picture again = rasteriser.rasterise(kStar, 64, 64);  // made now, not prefetched
  ASSERT_NE(again.surface, nullptr);
  // The first surface is still held here, so its address cannot be reused and different pointers
  // prove a second picture. The caller frees both.
  EXPECT_NE(again.surface, big.surface);
  SDL_FreeSurface(big.surface);
  SDL_FreeSurface(again.surface);
  rasteriser.dropPending();
  EXPECT_EQ(rasteriser.pending(), 0u);
}

TEST(SpriteRasteriser, AFileThatCannotBeReadGivesTheReason) {
  SpriteRasteriser rasteriser;
  rasteriser.prefetch("/nonexistent/picture.svg", 64, 64);
  SpriteRasteriser::Picture p = rasteriser.rasterise("/nonexistent/picture.svg", 64, 64);
  EXPECT_EQ(p.surface, nullptr);
  EXPECT_NE(p.error, "") << "the worker's error is carried over";
}

// The edge and the inside have different limits: an edge pixel of alpha 200 passes and one of 60
// fails, while inside even 254 counts as a hole.
TEST(SpriteRasteriser, OpaqueMeansNoSeeThroughPixelInside) {
  struct Case {
    const char* name;
    int x, y;
    Uint8 alpha;
    bool opaque;
  };
  for (Case c : {Case{"all opaque", 0, 0, 255, true}, Case{"a soft edge", 0, 5, 200, true},
                 Case{"a see-through edge", 9, 5, 60, false}, Case{"a hole inside", 5, 5, 254, false}}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    SDL_Rect one{c.x, c.y, 1, 1};
    // SDL_FillRect stores the colour without blending, so the pixel ends up with exactly this
    // alpha.
    SDL_FillRect(s, &one, SDL_MapRGBA(s->format, 10, 20, 30, c.alpha));
    EXPECT_EQ(SpriteRasteriser::isOpaque(s), c.opaque) << c.name;
    SDL_FreeSurface(s);
  }
}

class PrefetchNextFrame : public ::testing::Test {
 protected:
  PrefetchNextFrame() { engine.instantiate("Demo/Demo"); }
  // The pictures made here share the block sprite, so their requests differ by size alone. Added
  // after the demo's objects, they are met before them by the plan.
  engine::GameObject& addPicture(const std::string& name, engine::Vec2 size, float opacity = 1) {
    engine::GameObject& o = engine.createObject(name);
    o.setSize(size);
    o.setOpacity(opacity);
    engine.addComponent<engine::SpriteDisplay>(o).sprite = &engine.assets().sprite("Demo/Sprites/block");
    return o;
  }
  engine::Engine engine{engine::EngineConfig{TALISMAN_ASSET_DIR, "", 1.0 / 60}};
  SpriteRasteriser rasteriser;
};

TEST_F(PrefetchNextFrame, StartsEveryPictureDownToTheBackdrop) {
  prefetchNextFrame(engine, rasteriser);
  EXPECT_EQ(rasteriser.pending(), 4u) << "star, pen, block and the backdrop that fills the view";
}

TEST_F(PrefetchNextFrame, StopsAtAPictureThatFillsTheView) {
  // Full height and full opacity end the walk here: the cover itself is the 1 pending picture, and
  // nothing of the demo behind it is asked for.
  addPicture("cover", {10, engine::Camera::kWorldHeight});
  prefetchNextFrame(engine, rasteriser);
  EXPECT_EQ(rasteriser.pending(), 1u);
}

TEST_F(PrefetchNextFrame, LooksThroughPicturesThatCannotHideTheView) {
  // The same size as the cover in the test above, but half opacity keeps the walk going. The two
  // new block sizes join the demo's four pictures: 4 + 2 = 6.
  addPicture("faded", {10, engine::Camera::kWorldHeight}, 0.5f);
  addPicture("small", {2, 2});
  engine.createObject("hidden").setActive(false);
  prefetchNextFrame(engine, rasteriser);
  // The block at three sizes (the faded cover, the small one, the demo's), star, pen and backdrop.
  EXPECT_EQ(rasteriser.pending(), 6u);
}

}  // namespace
}  // namespace app
