#include "game/play_manager.h"

namespace game {
PlayManager::PlayManager() : sheetno(31, 0) {}
void PlayManager::start() {}
void PlayManager::bind(engine::ClassBinder<PlayManager>& b) { b.field("stageno", &PlayManager::stageno); }
}  // namespace game
