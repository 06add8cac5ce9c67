// The picture and label caches let go of their textures when the backend lost them (each texture is
// released once, and the next frame makes what it draws anew) and of those not drawn for a while.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/paint/label_textures.h"
#include "app/paint/picture_textures.h"
#include "engine/assets.h"

namespace app {
namespace {

// Runs the real picture and label caches over makers that hand out numbered handles instead of
// textures, so that each release can be traced to the texture it belongs to. One test empties the
// caches by hand and then lets them go out of scope; the other lets frames pass until an entry no
// longer asked for expires. The makers are declared before the caches in both tests, because the
// caches still release into them when they are destroyed.
TextureHandle handle(uintptr_t n) { return reinterpret_cast<TextureHandle>(n); }

// Pictures twice as wide as tall, made at the size asked for; labels a pixel per letter.
class CountingMakers : public PictureMaker, public LabelMaker {
 public:
  int maxTextureSize() const override { return 0; }
  // Keeps the two to one shape inside the size asked for: 400 by 200 gives 400 by 200, 100 by 20
  // is cut to 40 by 20, and a width of 0 with height 50 gives 100 by 50.
  PictureMaker::Made make(const std::string&, int width, int height) override {
    int w = width > 0 ? width : 2 * height;
    if (height > 0 && w > 2 * height) w = 2 * height;
    return {{handle(++made), w, w / 2, false}, false, {}};
  }
  LabelMaker::Made make(const std::string& text, const TextStyle&) override {
    return {{handle(++made), static_cast<int>(text.size()), 10}, false};
  }
  // Handles are never reused, since both kinds of maker count up the same number, so a failed
  // insert can only mean a second release.
  void release(TextureHandle texture) override {
    EXPECT_TRUE(released.insert(texture).second) << "released twice";
  }
  uintptr_t made = 0;
  std::set<TextureHandle> released;
};

TEST(TextureCaches, ClearingReleasesEveryTextureOnceAndTheNextGetMakesItAgain) {
  CountingMakers makers;
  engine::Sprite sprite{"Sprites/wide", "/assets/Sprites/wide.svg"};
  std::set<TextureHandle> before;
  {
    PictureTextures pictures(makers, nullptr);
    LabelTextures labels(makers);
    // The same sprite at two widths must give two textures; with the label that makes the three
    // asserted below.
    for (float w : {100.f, 400.f}) before.insert(pictures.get(sprite, w, w / 2, SpriteFit::Stretch).texture);
    before.insert(labels.get("tap", TextStyle{}).texture);
    ASSERT_EQ(before.size(), 3u);
    pictures.clear();
    labels.clear();
    EXPECT_EQ(makers.released, before);
    EXPECT_EQ(pictures.cachedTextures(), 0u);
    EXPECT_EQ(labels.cachedTextures(), 0u);

    int loads = pictures.loads();
    TextureView again = pictures.get(sprite, 400, 200, SpriteFit::Stretch);
    EXPECT_EQ(before.count(again.texture), 0u) << "a texture of its own, not one released";
    EXPECT_EQ(pictures.loads(), loads + 1) << "made once, at the size it is drawn";
    EXPECT_EQ(again.w, 400);
    EXPECT_EQ(before.count(labels.get("tap", TextStyle{}).texture), 0u);
  }
  // Three from before the clearing, plus one picture and one label made after it and released at
  // the end of the block.
  EXPECT_EQ(makers.released.size(), 5u) << "and the new ones when the caches go";
}

TEST(TextureCaches, WhatIsNotDrawnForAWhileIsReleasedAndWhatIsDrawnIsKept) {
  CountingMakers makers;
  engine::Sprite kept{"Sprites/kept", "/assets/Sprites/kept.svg"};
  engine::Sprite dropped{"Sprites/dropped", "/assets/Sprites/dropped.svg"};
  PictureTextures pictures(makers, nullptr);
  LabelTextures labels(makers);
  // Asked for once, before the first frame, and never again, while the frames below ask for the
  // other pair each time.
  TextureHandle droppedPicture = pictures.get(dropped, 100, 50, SpriteFit::Stretch).texture;
  TextureHandle droppedLabel = labels.get("gone", TextStyle{}).texture;
  auto frame = [&] {
    pictures.get(kept, 100, 50, SpriteFit::Stretch);
    labels.get("here", TextStyle{});
    pictures.endFrame();
    labels.endFrame();
  };
  for (long i = 0; i < TextureKeeping::kKeepFrames; ++i) frame();
  EXPECT_TRUE(makers.released.empty()) << "kept for as long as the caches keep them";
  // The caches may look for old entries only now and then, so the release is expected within this
  // many further frames, not at once.
  for (long i = 0; i < TextureKeeping::kCheckEveryFrames; ++i) frame();
  EXPECT_EQ(makers.released, (std::set<TextureHandle>{droppedPicture, droppedLabel}));
  EXPECT_EQ(pictures.cachedTextures(), 1u);
  EXPECT_EQ(labels.cachedTextures(), 1u);
}

}  // namespace
}  // namespace app
