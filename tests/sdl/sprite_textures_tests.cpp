// The sprite texture cache: lazy loads, size buckets, reuse while animating, eviction, bad files.
#include "app/sdl/sprite_textures.h"

#include "app/sdl/sprite_rasteriser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/paint/texture_keeping.h"
#include "engine/assets.h"
#include "offscreen_canvas.h"
#include "temp_dir.h"

namespace app {
namespace {

using testing::OffscreenCanvas;

// Checks how the cache turns a sprite and its drawn size into a texture. A size is rounded up to a
// bucket, a texture already held is reused when it is close enough, and otherwise the rasteriser
// makes a new one, which loads() counts. The tests call endFrame after each simulated frame,
// because the cache measures in frames how long a texture has gone undrawn.
engine::Sprite demoSprite(const std::string& name) {
  return {"Demo/Sprites/" + name, std::string(TALISMAN_ASSET_DIR) + "/Demo/Sprites/" + name + ".svg"};
}

class SpriteTexturesTest : public ::testing::Test {
 protected:
  OffscreenCanvas canvas{64, 64};
  std::vector<std::string> logged;
  SpriteRasteriser rasteriser;
  // Comes after the canvas, the rasteriser and the log list because it uses all three; it is
  // therefore also destroyed before them.
  SpriteTextures cache{canvas.renderer(), rasteriser, [this](const std::string& t) { logged.push_back(t); }};
  engine::Sprite star = demoSprite("star");          // square
  engine::Sprite backdrop = demoSprite("backdrop");  // 9:16
};

TEST(SpriteBucket, RoundsUpInStepsOfEightOrOneSixtyFourthOfThePowerOfTwo) {
  struct Case {
    float pixels;
    int bucket;
  };
  // The step is the next power of two divided by 64, but at least 8, and no bucket is below 16.
  // For 721 the power is 1024 and the step 16, giving 736; for 1281 it is 2048 and 32, giving
  // 1312; for 129 it would be 4, so 8 applies and gives 136.
  for (Case c : {Case{0, 16}, {1, 16}, {16, 16}, {16.5f, 24}, {17, 24}, {96, 96}, {100, 104}, {128, 128},
                 {129, 136}, {720, 720}, {721, 736}, {1000, 1008}, {1280, 1280}, {1281, 1312}})
    EXPECT_EQ(SpriteTextures::bucket(c.pixels), c.bucket) << c.pixels;
}

TEST_F(SpriteTexturesTest, AStillSpriteIsLoadedOnceAtItsDrawnSize) {
  EXPECT_EQ(cache.loads(), 0);
  for (int frame = 0; frame < 10; ++frame) {
    TextureView v = cache.get(star, 100, 100, SpriteFit::Stretch);
    ASSERT_NE(v.texture, nullptr);
    EXPECT_EQ(v.w, 104);
    EXPECT_EQ(v.h, 104);
    cache.endFrame();
  }
  EXPECT_EQ(cache.loads(), 1);
}

// Every texture handed out is sharp (at least the drawn size) and not wastefully large (at most twice).
void expectFits(const TextureView& v, float size) {
  ASSERT_NE(v.texture, nullptr);
  EXPECT_GE(v.w + 1, size);
  // The bound is tight at the small end: a size of 8 gets the smallest bucket, 16, which is
  // exactly twice as large.
  EXPECT_LE(v.w, 2 * size + 1);
}

TEST_F(SpriteTexturesTest, GrowingAndShrinkingLoadsAFewTimesOnly) {
  for (int i = 0; i <= 60; ++i) {
    // Each frame grows by about 6.5 pixels, less than a bucket step of 8, so loading by bucket
    // alone would make a new texture in nearly every frame. The limit of 11 holds only if larger
    // textures are reused on the way.
    float size = 8 + (400 - 8) * i / 60.f;
    expectFits(cache.get(star, size, size, SpriteFit::Stretch), size);
    cache.endFrame();
  }
  int grown = cache.loads();
  EXPECT_LE(grown, 11);
  for (int i = 0; i <= 60; ++i) {
    float size = 400 - (400 - 8) * i / 60.f;
    expectFits(cache.get(star, size, size, SpriteFit::Stretch), size);
    cache.endFrame();
  }
  EXPECT_LE(cache.loads() - grown, 2) << "shrinking again reuses the textures made while growing";
}

TEST_F(SpriteTexturesTest, StretchingToAnotherShapeKeepsBothSidesSharp) {
  TextureView stretched = cache.get(backdrop, 400, 400, SpriteFit::Stretch);
  ASSERT_NE(stretched.texture, nullptr);
  // At its own 9:16 shape a picture 400 high would be only 225 wide and blur when stretched, so
  // the width is checked as well.
  EXPECT_GE(stretched.w, 399);
  EXPECT_GE(stretched.h, 399);
  TextureView contained = cache.get(backdrop, 400, 400, SpriteFit::Contain);
  ASSERT_NE(contained.texture, nullptr);
  EXPECT_GE(contained.h, 399);
  EXPECT_LE(contained.h, 2 * 400);
  EXPECT_NEAR(static_cast<float>(contained.w) / contained.h, 9.f / 16.f, 0.02f);
}

TEST_F(SpriteTexturesTest, TexturesNotDrawnForAWhileAreFreed) {
  cache.get(star, 50, 50, SpriteFit::Stretch);
  cache.get(backdrop, 90, 160, SpriteFit::Stretch);
  EXPECT_EQ(cache.cachedTextures(), 2u);
  // The sum covers the time a texture is kept and the wait for the next check, so the backdrop is
  // gone by the end whenever that check falls.
  for (long i = 0; i < TextureKeeping::kKeepFrames + TextureKeeping::kCheckEveryFrames; ++i) {
    cache.get(star, 50, 50, SpriteFit::Stretch);  // still drawn
    cache.endFrame();
  }
  EXPECT_EQ(cache.cachedTextures(), 1u);
  cache.get(backdrop, 90, 160, SpriteFit::Stretch);
  // One load for the star and two for the backdrop; the star was drawn throughout and never
  // reloaded.
  EXPECT_EQ(cache.loads(), 3) << "a freed sprite is loaded again when it comes back";
}

TEST_F(SpriteTexturesTest, AnUnreadablePictureIsLoggedOnceAndDrawsNothing) {
  testing::TempDir dir;
  engine::Sprite broken{"Bad/broken", dir.write("broken.svg", "this is not a picture")};
  engine::Sprite missing{"Bad/missing", dir / "missing.svg"};
  // Repeating the requests shows that a failure is remembered: six calls leave two messages.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache.get(broken, 64, 64, SpriteFit::Stretch).texture, nullptr);
    EXPECT_EQ(cache.get(missing, 64, 64, SpriteFit::Contain).texture, nullptr);
  }
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("Bad/broken"), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("Bad/missing"), std::string::npos) << logged[1];
  EXPECT_NE(cache.get(star, 64, 64, SpriteFit::Stretch).texture, nullptr) << "others still draw";
}

}  // namespace
}  // namespace app
