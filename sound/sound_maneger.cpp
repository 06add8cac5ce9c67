/*
 * Keeps the stored preference as the single source of the mute state: soundset writes it, then
 * muteset reads it back and sets volumes and buttons to match, as it also does at start.
 */
#include "sound/sound_maneger.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/preferences.h"

namespace sound {

namespace {
constexpr const char* kMuteKey = "Mute";
constexpr float kMusicVolume = 0.5f;
constexpr float kEffectsVolume = 0.3f;
}  // namespace

void SoundManeger::start() { muteset(); }

void SoundManeger::soundset(int onoff) {
  if (onoff != 0 && onoff != 1) return;
  prefs().setInt(kMuteKey, onoff);
  muteset();
}

// Only the base volumes change: music keeps playing silently and is heard again where it has got to.
void SoundManeger::muteset() {
  // Any nonzero stored value counts as muted; with 1 stored, both base volumes become 0 and the
  // OFF button shows.
  bool muted = prefs().getInt(kMuteKey) != 0;
  audio().setMusicBaseVolume(muted ? 0 : kMusicVolume);
  audio().setEffectsBaseVolume(muted ? 0 : kEffectsVolume);
  if (muted) {
    // Both button fields must be assigned before start runs, since they are dereferenced here.
    soundOFFbutton->setActive(true);
    soundONbutton->setActive(false);
  } else {
    soundONbutton->setActive(true);
    soundOFFbutton->setActive(false);
  }
}

void SoundManeger::bind(engine::ClassBinder<SoundManeger>& b) {
  b.field("soundONbutton", &SoundManeger::soundONbutton)
      .field("soundOFFbutton", &SoundManeger::soundOFFbutton)
      .method("soundset", &SoundManeger::soundset)
      .method("muteset", &SoundManeger::muteset);
}

}  // namespace sound
