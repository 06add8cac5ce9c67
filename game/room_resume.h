// Coming back to the room an earlier run left in the middle: the saved input recording of the room
// is played back at once, silently, from the room's start, so that the player finds it as it was.
#pragma once

namespace game {

class PlayManager;

// Plays the saved room back, if there is one, and answers whether the player is now in it. A
// recording that cannot be played, or whose playback fails or leaves the room in a state no play
// reaches, is set aside with a log line, and the stage select is shown as after any title tap.
bool resumeSavedRoom(PlayManager& playManager);

}  // namespace game
