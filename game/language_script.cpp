/*
 * Chooses one of three pictures from the device language and gives it to the object's display
 * components. pictureLanguageFor() makes the choice, and SetLanguageUI() applies it on start or
 * when called by its bound name.
 */
#include "game/language_script.h"

#include "engine/assets.h"
#include "engine/device.h"
#include "engine/object.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"

namespace game {

PictureLanguage pictureLanguageFor(const std::string& deviceLanguage) {
  // The device's own reading of locale names: "ja-JP" -> "ja", "zh_CN" -> "zh-Hans", "zh-TW" -> "zh-Hant".
  std::string code = engine::Device::languageFromLocale(deviceLanguage);
  if (code == "ja") return PictureLanguage::Japanese;
  if (code == "zh-Hans") return PictureLanguage::SimplifiedChinese;
  return PictureLanguage::English;
}

void LanguageScript::SetLanguageUI() {
  // English is preset, so its case below only has to break.
  const engine::Sprite* chosen = m_image_en;
  switch (pictureLanguageFor(device().language())) {
    case PictureLanguage::Japanese: chosen = m_image_jp; break;
    case PictureLanguage::SimplifiedChinese: chosen = m_image_cn; break;
    case PictureLanguage::English: break;
  }
  // The two checks are independent: an object with both components gets the picture on both, and
  // one with neither is left alone.
  if (auto* image = object().get<engine::Image>()) image->setSprite(chosen);
  if (auto* display = object().get<engine::SpriteDisplay>()) display->setSprite(chosen);
}

void LanguageScript::bind(engine::ClassBinder<LanguageScript>& b) {
  b.field("m_image_jp", &LanguageScript::m_image_jp)
      .field("m_image_en", &LanguageScript::m_image_en)
      .field("m_image_cn", &LanguageScript::m_image_cn)
      .method("SetLanguageUI", &LanguageScript::SetLanguageUI);
}

}  // namespace game
