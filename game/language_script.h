// Language-dependent pictures: an object with this component shows the picture made for the device
// language — Japanese, Simplified Chinese, or English for every other language. The choice is made
// once, on the object's first frame, for its UI image and its scene sprite (whichever it has).
#pragma once

#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {
struct Sprite;
}

namespace game {

enum class PictureLanguage { English, Japanese, SimplifiedChinese };

// The picture language for a device language code ("ja", "ja-JP", "zh-Hans", "zh_CN", "zh-Hant",
// "fr", ...). Traditional Chinese and every language without pictures of its own get English.
PictureLanguage pictureLanguageFor(const std::string& deviceLanguage);

class LanguageScript : public engine::Component {
 public:
  const engine::Sprite* m_image_jp = nullptr;
  const engine::Sprite* m_image_en = nullptr;  // also every language without its own picture
  const engine::Sprite* m_image_cn = nullptr;

  void start() override { SetLanguageUI(); }
  void SetLanguageUI();
  static void bind(engine::ClassBinder<LanguageScript>& b);
};

}  // namespace game
