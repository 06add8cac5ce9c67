// Stage 25: a trophy cabinet whose things were knocked about. The dust shows where each one stood:
// the trophy on spot 2, the stone on spot 4, the vase on spot 5. Put back, a drawer opens with the
// pen and the paper. A thing on the wrong spot is taken back by tapping the spot. Two wrong taps.
#pragma once

#include <array>

#include "stages/stage_controller.h"

namespace engine {
class SpriteDisplay;
struct Sprite;
}  // namespace engine

namespace stages {

class Stage025 : public StageController {
 public:
  Stage025();

  engine::GameObject* ITEMtorofi = nullptr;
  engine::GameObject* ITEMisi = nullptr;
  engine::GameObject* ITEMkabin = nullptr;
  engine::GameObject* ITEMpen = nullptr;  // shown by the arrangement scene
  engine::GameObject* ITEMkami = nullptr;
  engine::GameObject* NOkabin = nullptr;     // the vase and the stone of the display case, knocked over
  engine::GameObject* NOisi = nullptr;       // by the second wrong tap's scene
  engine::GameObject* taku = nullptr;        // resting layer
  const engine::Sprite* SPtorofi = nullptr;  // a thing standing on a spot
  const engine::Sprite* SPisi = nullptr;
  const engine::Sprite* SPkabin = nullptr;
  const engine::Sprite* SPtoumei = nullptr;  // an empty spot
  engine::SpriteDisplay* point1 = nullptr;   // the six spots' displays (drop tags "point1"-"point6")
  engine::SpriteDisplay* point2 = nullptr;
  engine::SpriteDisplay* point3 = nullptr;
  engine::SpriteDisplay* point4 = nullptr;
  engine::SpriteDisplay* point5 = nullptr;
  engine::SpriteDisplay* point6 = nullptr;
  engine::GameObject* anim1 = nullptr;  // resting animation
  engine::GameObject* anim2 = nullptr;  // the first wrong tap: game over
  engine::GameObject* anim3 = nullptr;  // the second wrong tap: game over
  engine::GameObject* anim4 = nullptr;  // the arrangement is right: the drawer opens
  engine::GameObject* anim5 = nullptr;  // the ghost is sealed: clear

  std::array<bool, 6> SPpisiON{};    // the stone stands on spot 1-6
  std::array<bool, 6> SPtorofiON{};  // the trophy stands on spot 1-6
  std::array<bool, 2> SPkabinON{};   // the vase stands on spot 5 / 6
  std::array<bool, 3> sacces{};      // trophy on spot 2, stone on spot 4, vase on spot 5

  void TAPisi();
  void TAPtorofi();
  void TAPkabin();
  // Takes back the first thing marked on SPOT (1-6), in the order stone, trophy, vase.
  void TAPpoint(int spot);
  void haitiOK();

  static void bind(engine::ClassBinder<Stage025>& b);

 protected:
  void onFrame() override;

 private:
  engine::SpriteDisplay* display(int spot) const;
  // Marks the dropped thing on the dropped-on spot and shows it there.
  void place(std::array<bool, 6>& marks, const engine::Sprite* sprite);
};

}  // namespace stages
