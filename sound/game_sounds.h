// The music and effects the game's code plays itself (clips and buttons play theirs through the
// sound-event table, sound/sound_events.h).
#pragma once

#include <array>

namespace sound {

inline constexpr const char* kMainMusic = "BGM/bgm1";     // from start-up on, looped
inline constexpr const char* kTapEffect = "SE/tap";       // a menu or stage-flow button
inline constexpr const char* kItemGetEffect = "SE/itemget";  // the pickup dialog opens
inline constexpr const char* kRightEffect = "SE/seikai";  // a code or an arrangement judged right

// Every path above, for the asset check.
inline constexpr std::array kGameSounds = {kMainMusic, kTapEffect, kItemGetEffect, kRightEffect};

}  // namespace sound
