/*
 * Two compile-time tables pair handler names with resource paths, and the play handlers, the
 * lookups and the bindings all derive from them. bind() expands each table index into its own
 * instantiation of playMusicAt or playEffectAt, so the row is fixed at compile time and a bound
 * handler needs no argument. pathOf() and allPaths() read the same rows, so they agree with what
 * the handlers play. The control methods log, then pass the command to the audio engine; the class
 * keeps no state of its own.
 */
#include "sound/sound_events.h"

#include <array>
#include <utility>

#include "engine/audio.h"
#include "engine/device.h"

namespace sound {

namespace {

// One table row. Both pointers refer to string literals, so views made from them stay valid for
// the whole run. The array sizes are written by hand: too small a number does not compile, too
// large a one leaves rows with null pointers, which pathOf() must not compare.
struct Play {
  const char* handler;
  const char* path;
};

// Music handlers: looped, rate 1, no delay, pitch 1; each replaces whatever music plays.
constexpr std::array<Play, 3> kMusic{{
    {"PlayBGM1", "BGM/bgm1"},
    {"PlayBGM2", "BGM/bgm2"},
    {"PlayBGM3", "BGM/bgm3"},
}};

// Effect handlers: played once, rate 1, no delay, pitch 1. Three names differ from their files.
constexpr std::array<Play, 32> kEffects{{
    {"Playhikari", "SE/hikari"},     {"Playitemget", "SE/itemget"}, {"Playpyo", "SE/pyo"},
    {"Playnigeru", "SE/nigeru"},     {"Playseikou", "SE/seikou"},   {"Playsippai", "SE/sippai"},
    {"Playtap", "SE/tap"},           {"Playpokan", "SE/pokan"},     {"Playpoii", "SE/poii"},
    {"Playbisi", "SE/bisi"},         {"Playdor", "SE/dor"},         {"Playsyakin", "SE/syakin"},
    {"Playrenkiri", "SE/renkiri"},   {"Playbiyoyon", "SE/biyoyon"}, {"Playpaan", "SE/paan"},
    {"Playseikai", "SE/seikai"},     {"Playhazure", "SE/hazure"},   {"Playssyu", "SE/ssyu"},
    {"Playbun", "SE/bun"},           {"Playdan", "SE/dan"},         {"Playdoon", "SE/doon"},
    {"Playkasya", "SE/kasya"},       {"Playpera", "SE/pera"},       {"Playdodon", "SE/dodon"},
    {"Playdrumroll", "SE/drumroll"}, {"Playtrunpet", "SE/trumpet"}, {"Playkan", "SE/kan"},
    {"Playparin", "SE/parin"},       {"Playcamera", "SE/camera2"},  {"Playsiren", "SE/siren"},
    {"Playcar", "SE/car"},           {"Playbraking", "SE/brak"},
}};

constexpr float kFadeSeconds = 1.0f;

// The comma fold makes one method() call per index, in table order: I = 0 binds "PlayBGM1" to
// playMusicAt<0>.
template <size_t... I>
void bindMusic(engine::ClassBinder<SoundEvents>& b, std::index_sequence<I...>) {
  (b.method(kMusic[I].handler, &SoundEvents::playMusicAt<I>), ...);
}

template <size_t... I>
void bindEffects(engine::ClassBinder<SoundEvents>& b, std::index_sequence<I...>) {
  (b.method(kEffects[I].handler, &SoundEvents::playEffectAt<I>), ...);
}

}  // namespace

template <size_t I>
void SoundEvents::playMusicAt() {
  audio().playMusic(kMusic[I].path, 1, 0, 1, true, false);
}

template <size_t I>
void SoundEvents::playEffectAt() {
  audio().playEffect(kEffects[I].path, 1, 0, 1, false);
}

std::string_view SoundEvents::pathOf(std::string_view handler) {
  // Generic because the two tables differ in size and so in type.
  auto lookUp = [handler](const auto& table) -> std::string_view {
    for (const Play& p : table)
      if (handler == p.handler) return p.path;
    return {};
  };
  // An empty view means no match, so no row may have an empty path. "Playcamera" misses the three
  // music rows, then finds "SE/camera2" among the effects.
  std::string_view music = lookUp(kMusic);
  return music.empty() ? lookUp(kEffects) : music;
}

std::vector<std::string_view> SoundEvents::allPaths() {
  std::vector<std::string_view> paths;
  for (const Play& p : kMusic) paths.push_back(p.path);
  for (const Play& p : kEffects) paths.push_back(p.path);
  return paths;
}

void SoundEvents::StopBGM() {
  device().log("BGM停止");
  audio().stopMusic();
}

void SoundEvents::PauseBGM() {
  device().log("BGM一時停止");
  audio().pauseMusic();
}

void SoundEvents::UnPauseBGM() {
  device().log("BGM再開");
  audio().resumeMusic();
}

// The fade may outlive this component (its stage can be destroyed mid-fade): the completion line
// goes through the device, which lives as long as the engine.
void SoundEvents::FadeOutBGM() {
  device().log("BGMフェードアウト開始");
  // Capturing this reference by reference binds the lambda to the device object itself, not to the
  // local name, so it stays valid after the method returns.
  engine::Device& dev = device();
  audio().fadeOutMusic(kFadeSeconds, [&dev] { dev.log("BGMフェードアウト終了"); });
}

void SoundEvents::FadeInBGM() {
  device().log("BGMフェードイン開始");
  engine::Device& dev = device();
  audio().fadeInMusic(kFadeSeconds, [&dev] { dev.log("BGMフェードイン終了"); });
}

void SoundEvents::StopSE() {
  device().log("SE停止");
  audio().stopEffects();
}

void SoundEvents::PauseSE() {
  device().log("SE一時停止");
  audio().pauseEffects();
}

void SoundEvents::UnPauseSE() {
  device().log("SE再開");
  audio().resumeEffects();
}

void SoundEvents::bind(engine::ClassBinder<SoundEvents>& b) {
  // The sequences run 0 to 2 and 0 to 31; a row added to a table, with its size raised, is bound
  // without a change here.
  bindMusic(b, std::make_index_sequence<kMusic.size()>{});
  bindEffects(b, std::make_index_sequence<kEffects.size()>{});
  b.method("StopBGM", &SoundEvents::StopBGM)
      .method("PauseBGM", &SoundEvents::PauseBGM)
      .method("UnPauseBGM", &SoundEvents::UnPauseBGM)
      .method("FadeOutBGM", &SoundEvents::FadeOutBGM)
      .method("FadeInBGM", &SoundEvents::FadeInBGM)
      .method("StopSE", &SoundEvents::StopSE)
      .method("PauseSE", &SoundEvents::PauseSE)
      .method("UnPauseSE", &SoundEvents::UnPauseSE);
}

}  // namespace sound
