/*
 * Keeps the stored flag, the base volumes and the two buttons in agreement: start-up and button
 * presses both go through muteset(), which reads the flag back and derives the rest from it.
 */
#include "sound/mute_setting.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/preferences.h"

namespace sound {

namespace {
constexpr const char* kMuteKey = "Mute";
constexpr float kMusicVolume = 0.5f;
constexpr float kEffectsVolume = 0.3f;
}  // namespace

void MuteSetting::start() { muteset(); }

void MuteSetting::soundset(int onoff) {
  // Rejecting other values before the write means this method stores nothing but 0 or 1.
  if (onoff != 0 && onoff != 1) return;
  prefs().setInt(kMuteKey, onoff);
  // Has to follow the write, since muteset() takes no argument and sees only what is stored.
  muteset();
}

// Only the base volumes change: music keeps playing silently and is heard again where it has got to.
void MuteSetting::muteset() {
  bool muted = prefs().getInt(kMuteKey) != 0;
  audio().setMusicBaseVolume(muted ? 0 : kMusicVolume);
  audio().setEffectsBaseVolume(muted ? 0 : kEffectsVolume);
  if (muted) {
    soundOFFbutton->setActive(true);
    soundONbutton->setActive(false);
  } else {
    soundONbutton->setActive(true);
    soundOFFbutton->setActive(false);
  }
}

void MuteSetting::bind(engine::ClassBinder<MuteSetting>& b) {
  b.field("soundONbutton", &MuteSetting::soundONbutton)
      .field("soundOFFbutton", &MuteSetting::soundOFFbutton)
      .method("soundset", &MuteSetting::soundset)
      .method("muteset", &MuteSetting::muteset);
}

}  // namespace sound
