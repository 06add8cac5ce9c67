// A room's input recording: what the player did since a room started (presses, moves, releases and
// keys, in screen pixels, each with the number of frames stepped before it) and how far each frame
// stepped, kept in the data folder so that a game ended in the middle of a room (closed, killed, the
// power cut) can play the room back at the next launch and go on from where it was. The engine is
// deterministic given its inputs and steps, so nothing else needs keeping.
//
// The file, "room.rec", is text, one record a line:
//   talisman-room 1          the format
//   version 1.0.0            the game version that wrote it (another version's is not played)
//   room 12                  the room: the game's own number for it
//   screen 720 1280          the screen size the positions below are in (again whenever it changes)
//   f 35                     35 frames of the fixed step
//   d 16683 16702            frames stepped by real time, one per number, in microseconds
//   p 35 360.5 640           pointer down after 35 frames of the room, at x y
//   m 35 361 642             pointer move
//   u 36 361 642             pointer up
//   k 40 back                key press (back, confirm)
// Releases and keys are flushed to disk as they happen; presses, moves and steps are written with them
// and at least once a second. A last line without its newline (cut off by a crash) ends the recording.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/types.h"

namespace engine {

class Engine;

struct RecordedInput {
  enum class Kind { FixedSteps, TimedStep, Down, Move, Up, Key, Screen };
  Kind kind = Kind::FixedSteps;
  long frame = 0;         // Down, Move, Up, Key: frames of the room stepped before it
  long count = 0;         // FixedSteps: how many; TimedStep: the step in microseconds
  Vec2 at{};              // Down, Move, Up: screen pixels; Screen: the width and height
  Key key = Key::Back;
};

struct RoomRecording {
  static constexpr int kFormat = 1;
  std::string version;
  int room = 0;
  std::vector<RecordedInput> inputs;

  // Frames stepped in all.
  long frames() const;
  // The file's text for this recording.
  std::string text() const;
  // Reads TEXT; false with WHY when it is not a recording of this format or is damaged.
  static bool parse(const std::string& text, RoomRecording& out, std::string& why);
  // Drops a press whose release was never recorded (the run ended while a finger was down), and what
  // it moved, keeping the frames in between.
  void dropUnfinishedGesture();
};

class InputRecorder {
 public:
  static constexpr const char* kFileName = "room.rec";
  ~InputRecorder();

  // Keeps recordings in DATA_DIR ("" records nothing) under the game version VERSION; problems and
  // recordings set aside go to LOG. Only for the holder of the folder's DataFolderLock: another
  // running copy's room is in it.
  void open(const std::string& dataDir, std::string version, std::function<void(const std::string&)> log);
  bool enabled() const { return !file_.empty(); }
  const std::string& file() const { return file_; }

  // Starts recording ROOM, replacing any recording kept before.
  void begin(int room);
  // Ends the room: the recording is forgotten.
  void end();
  bool recording() const { return fd_ >= 0; }
  // Writes what is still buffered (without waiting for the disk): before the window closes or the
  // page is hidden.
  void flush();
  // While PAUSED, nothing is recorded and begin() and end() do nothing (a recording being played back).
  void setPaused(bool paused) { paused_ = paused; }
  // Inputs given while SKIP answers true are not recorded, whole gestures at a time (a screen of
  // our own over the game swallows them, and it is not there when the room is played back).
  void setSkipInput(std::function<bool()> skip) { skip_ = std::move(skip); }
  // Called after each write that reached the disk (the page keeps its files in IndexedDB then).
  void setWrittenListener(std::function<void()> listener) { written_ = std::move(listener); }

  // The engine and its input call these.
  void stepped(double dt, double fixedStep);
  void pointer(PointerEvent event, Vec2 screen, int screenWidth, int screenHeight);
  void key(Key key);

  // The saved recording of this version, or none. One that is damaged or from another version is
  // set aside with a log line.
  std::optional<RoomRecording> load();
  // Moves the saved recording aside as "room.rec.set-aside-<time>" and logs WHY.
  void setAside(const std::string& why);
  // Goes on recording after RECORDING was played back: the file is rewritten with what was played
  // when that differs from what load() read.
  void resume(const RoomRecording& recording);

 private:
  void add(const std::string& line, bool durable);
  void write(bool sync);
  void close();
  bool startFile(const std::string& text);
  void addScreen(int width, int height);

  std::string dataDir_, file_, version_;
  std::function<void(const std::string&)> log_;
  std::function<bool()> skip_;
  std::function<void()> written_;
  int fd_ = -1;
  bool paused_ = false;
  bool skipping_ = false;    // the gesture under way is not recorded
  long frames_ = 0;          // frames stepped since the room began
  long fixedRun_ = 0;        // fixed steps not yet put into a line
  std::string timedRun_;     // timed steps not yet put into a line ("d 16683 16702")
  long timedOnLine_ = 0;
  long unwrittenFrames_ = 0;
  int screenW_ = 0, screenH_ = 0;
  std::string buffer_;
  std::string loadedText_;  // the file as load() read it
};

// Plays RECORDING into ENGINE at once: its screen sizes, inputs and steps (the camera's screen size is
// given back afterwards). The caller has set the room up as it was when the recording began.
void playBack(Engine& engine, const RoomRecording& recording);

}  // namespace engine
