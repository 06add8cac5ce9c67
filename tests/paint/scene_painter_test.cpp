// The shared scene painter with a backend that keeps what it is handed: a frame whose pictures or
// labels are still being made is never handed over half drawn, and one look finds all it waits for.
#include "app/paint/scene_painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace app {
namespace {

TextureHandle handle(uintptr_t n) { return reinterpret_cast<TextureHandle>(n); }

class KeptFrames : public QuadBackend {
 public:
  void paint(const QuadFrame& frame) override { frames.push_back(frame); }
  std::vector<QuadFrame> frames;
};

// Square pictures, made at the size asked for; the files in `decoding` are not ready yet and those
// in `broken` cannot be read.
class FakePictures : public PictureMaker {
 public:
  int maxTextureSize() const override { return 2048; }
  Made make(const std::string& file, int width, int height) override {
    asked.insert(file);
    if (decoding.count(file)) return {{}, true, {}};
    if (broken.count(file)) return {{}, false, "not a picture"};
    int side = width > 0 && height > 0 ? std::min(width, height) : std::max({width, height, 16});
    return {{handle(++made), side, side, false}, false, {}};
  }
  void release(TextureHandle) override { ++released; }
  std::set<std::string> asked, decoding, broken;
  uintptr_t made = 1000;
  int released = 0;
};

class FakeLabels : public LabelMaker {
 public:
  Made make(const std::string& text, const TextStyle& style) override {
    if (fontLoading) return {{}, true};
    return {{handle(++made), static_cast<int>(text.size()) * style.pixelSize / 2, style.pixelSize}, false};
  }
  void release(TextureHandle) override {}
  bool fontLoading = false;
  uintptr_t made = 0;
};

// A scene painter over the fakes, drawing the demo template on a 720 x 1280 output.
struct Painted {
  KeptFrames backend;
  FakePictures pictures;
  FakeLabels labels;
  std::vector<std::string> logged;
  PictureTextures sprites{pictures, [this](const std::string& t) { logged.push_back(t); }};
  LabelTextures texts{labels};
  ScenePainter painter{backend, sprites, texts};
};

class WaitingScene : public ::testing::Test {
 protected:
  WaitingScene() { engine.instantiate("Demo/Demo"); }
  bool draw(Painted& p) { return p.painter.draw(engine, 720, 1280); }
  // The picture files a first frame of the demo asks for.
  std::set<std::string> picturesOfTheDemo() {
    Painted ready;
    EXPECT_TRUE(draw(ready));
    return ready.pictures.asked;
  }

  engine::Engine engine{engine::EngineConfig{TALISMAN_ASSET_DIR, "", 1.0 / 60}};
};

TEST_F(WaitingScene, AFrameIsHandedOverOnlyWhenAllItNeedsIsReady) {
  struct Case {
    const char* name;
    bool picturesDecoding, fontLoading;
  };
  for (Case c : {Case{"pictures decoding", true, false}, Case{"the font loading", false, true},
                 Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    Painted p;
    if (c.picturesDecoding) p.pictures.decoding = picturesOfTheDemo();
    p.labels.fontLoading = c.fontLoading;
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(draw(p)) << "frame " << i;
      EXPECT_TRUE(p.painter.waiting());
    }
    EXPECT_TRUE(p.backend.frames.empty()) << "no half-made frame reaches the screen";
    if (c.picturesDecoding) {
      EXPECT_EQ(p.sprites.loads(), 0) << "a picture still decoding is not loaded";
    }
    EXPECT_TRUE(p.logged.empty()) << "nor is it taken for a broken one";
    p.pictures.decoding.clear();
    p.labels.fontLoading = false;
    EXPECT_TRUE(draw(p));
    EXPECT_FALSE(p.painter.waiting());
    EXPECT_EQ(p.backend.frames.size(), 1u);
    EXPECT_FALSE(draw(p)) << "then a still frame is skipped as ever";
  }
}

TEST_F(WaitingScene, OneLookFindsEveryPictureTheFrameWaitsFor) {
  std::set<std::string> needed = picturesOfTheDemo();
  EXPECT_EQ(needed.size(), 4u) << "backdrop, block, pen and star";
  Painted p;
  p.pictures.decoding = needed;
  EXPECT_FALSE(draw(p));
  EXPECT_EQ(p.pictures.asked, needed) << "even those under the first picture that is not ready";
}

TEST_F(WaitingScene, AnUnreadablePictureDoesNotHoldTheFrameBack) {
  Painted p;
  p.pictures.broken = {engine.assets().sprite("Sprites/Items/pen").file};
  EXPECT_TRUE(draw(p));
  ASSERT_EQ(p.backend.frames.size(), 1u);
  std::set<TextureHandle> textures;
  for (const QuadFrame::Call& call : p.backend.frames[0].calls) textures.insert(call.texture);
  EXPECT_GE(textures.size(), 4u) << "plain colour, the other three pictures and the labels";
  ASSERT_EQ(p.logged.size(), 1u);
  EXPECT_NE(p.logged[0].find("Sprites/Items/pen"), std::string::npos) << p.logged[0];
}

}  // namespace
}  // namespace app
