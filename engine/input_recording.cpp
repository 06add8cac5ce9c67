/*
 * Writes a room's inputs and frame steps as text lines while they happen, reads such a file back,
 * and feeds it to the engine again. Steps are counted in runs and turned into lines by add(),
 * which gathers them with the input records in a buffer that write() appends to the open file.
 * Going back, load() parses and trims the file, playBack() replays it, and resume() restores the
 * counters so that new lines continue the old ones. load() comes before resume(), since the text
 * it remembers decides between appending and rewriting. A descriptor of -1 means nothing is
 * recorded, and a failed write returns to that state.
 */
#include "engine/input_recording.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/engine.h"
#include "engine/files.h"

namespace engine {

namespace {

constexpr const char* kMagic = "talisman-room";
// Steps and presses are written at least this often, so that a kill loses at most a second of them.
constexpr long kFramesPerWrite = 60;
// Timed steps per "d" line.
constexpr long kStepsPerLine = 32;
// The longest room played back: a day of frames (a damaged count must not hold the start for hours).
constexpr long kMostFrames = 24L * 60 * 60 * 60;

// Has letters for the three pointer kinds only; parse() would refuse a line starting with '?' as
// an unknown record.
char kindLetter(RecordedInput::Kind kind) {
  switch (kind) {
    case RecordedInput::Kind::Down: return 'p';
    case RecordedInput::Kind::Move: return 'm';
    case RecordedInput::Kind::Up: return 'u';
    default: return '?';
  }
}

// Whatever is not Back is written as "confirm", so a further Key value needs its own word here and
// in parse().
const char* keyName(Key key) { return key == Key::Back ? "back" : "confirm"; }

// 360.5 becomes "360.5" and 640 becomes "640". A value that is not finite comes out as letters,
// which readFloat() refuses.
std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));  // 9 digits read back the same float
  return text;
}

std::string pointerLine(RecordedInput::Kind kind, long frame, Vec2 at) {
  return std::string(1, kindLetter(kind)) + " " + std::to_string(frame) + " " + number(at.x) + " " + number(at.y);
}

// Takes digits alone, so a sign is refused and the result is never negative. The limit of 12
// digits keeps the value within a 64-bit long. OUT is left as it was when a word is refused before
// the conversion.
bool readLong(const std::string& word, long& out) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 12) return false;
  out = std::strtol(word.c_str(), nullptr, 10);
  return true;
}

// The allowed characters shut out "inf", "nan" and hexadecimal, which strtof would accept. The end
// check then refuses "1-2", and the finite check refuses "1e99", which overflows a float.
bool readFloat(const std::string& word, float& out) {
  if (word.empty() || word.find_first_not_of("0123456789.-+e") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtof(word.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

// --- the recording --------------------------------------------------------------------------------

long RoomRecording::frames() const {
  // "f 35" followed by "d 16683 16702" gives 37. parse() counts the same way, so resume() can
  // number the next record from this.
  long n = 0;
  for (const RecordedInput& in : inputs)
    if (in.kind == RecordedInput::Kind::FixedSteps) n += in.count;
    else if (in.kind == RecordedInput::Kind::TimedStep) ++n;
  return n;
}

// Timed steps that follow each other are joined into lines of 32 however the file had split them.
// The result can therefore differ from the file it was parsed from while holding the same steps.
std::string RoomRecording::text() const {
  std::string out = std::string(kMagic) + " " + std::to_string(kFormat) + "\nversion " + version + "\nroom " +
                    std::to_string(room) + "\n";
  long timedOnLine = 0;
  auto endTimed = [&] {
    if (timedOnLine) out += "\n";
    timedOnLine = 0;
  };
  for (const RecordedInput& in : inputs) {
    if (in.kind == RecordedInput::Kind::TimedStep) {
      // The 33rd timed step in a row closes the full line and opens another.
      if (timedOnLine == kStepsPerLine) endTimed();
      out += (timedOnLine++ ? " " : "d ") + std::to_string(in.count);
      continue;
    }
    // An open "d" line has to end before another record, or that record would be read as one of
    // its steps.
    endTimed();
    switch (in.kind) {
      case RecordedInput::Kind::FixedSteps: out += "f " + std::to_string(in.count); break;
      case RecordedInput::Kind::Screen:
        out += "screen " + std::to_string(static_cast<int>(in.at.x)) + " " + std::to_string(static_cast<int>(in.at.y));
        break;
      case RecordedInput::Kind::Key: out += "k " + std::to_string(in.frame) + " " + keyName(in.key); break;
      default: out += pointerLine(in.kind, in.frame, in.at);
    }
    out += "\n";
  }
  endTimed();
  return out;
}

// OUT is cleared first and filled as lines are read, so after a false return it may hold part of a
// recording.
bool RoomRecording::parse(const std::string& whole, RoomRecording& out, std::string& why) {
  out = {};
  // What a crash can leave at the end: a line without its newline, or a tail of zeros where the
  // disk had not written the data yet. Either ends the recording; the rest is played.
  std::string text = whole.substr(0, whole.find_last_not_of('\0') + 1);
  // A search that finds nothing gives npos, and npos + 1 is 0. An empty or all-zero file thus
  // leaves no text and fails below for want of a header, while "f 35", newline, "u 36 3" keeps
  // just its first line.
  text = text.substr(0, text.rfind('\n') + 1);
  std::istringstream in(text);
  std::string line;
  int number = 0;
  long frames = 0;
  auto fail = [&](const std::string& what) {
    why = "line " + std::to_string(number) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> w = wordsOf(line);
    if (number == 1) {
      if (w.size() != 2 || w[0] != kMagic) return fail("not a room recording");
      if (w[1] != std::to_string(kFormat)) return fail("format " + w[1] + " is not known");
      continue;
    }
    if (number == 2) {
      // The version is a single word: an empty one, or one with a space in it, changes the word
      // count and is refused.
      if (w.size() != 2 || w[0] != "version") return fail("no version");
      out.version = w[1];
      continue;
    }
    if (number == 3) {
      long room = 0;
      if (w.size() != 2 || w[0] != "room" || !readLong(w[1], room) || room > 1000) return fail("no room");
      out.room = static_cast<int>(room);
      continue;
    }
    if (w.empty()) return fail("an empty line");
    const std::string& k = w[0];
    RecordedInput r;
    if (k == "f" && w.size() == 2) {
      r.kind = RecordedInput::Kind::FixedSteps;
      // Comparing with the frames still allowed bounds the total, not just this line: after
      // 5,183,990 frames "f 10" is accepted and "f 11" is not.
      if (!readLong(w[1], r.count) || r.count == 0 || r.count > kMostFrames - frames)
        return fail("a bad step count");
      frames += r.count;
      out.inputs.push_back(r);
    } else if (k == "d" && w.size() >= 2) {
      r.kind = RecordedInput::Kind::TimedStep;
      // Each number becomes an input of its own, because each frame had its own length; 10,000,000
      // is a step of ten seconds.
      for (size_t i = 1; i < w.size(); ++i) {
        if (!readLong(w[i], r.count) || r.count > 10'000'000 || frames >= kMostFrames) return fail("a bad step");
        ++frames;
        out.inputs.push_back(r);
      }
    } else if (k == "screen" && w.size() == 3) {
      long width = 0, height = 0;
      if (!readLong(w[1], width) || !readLong(w[2], height) || width == 0 || height == 0 || width > 100000 ||
          height > 100000)
        return fail("a bad screen size");
      r.kind = RecordedInput::Kind::Screen;
      r.at = {static_cast<float>(width), static_cast<float>(height)};
      out.inputs.push_back(r);
    } else if ((k == "p" || k == "m" || k == "u") && w.size() == 4) {
      r.kind = k == "p" ? RecordedInput::Kind::Down : k == "m" ? RecordedInput::Kind::Move : RecordedInput::Kind::Up;
      if (!readLong(w[1], r.frame) || !readFloat(w[2], r.at.x) || !readFloat(w[3], r.at.y))
        return fail("a bad pointer record");
      // After "f 35" a press must say 35. A lost or repeated step line shows up here, before
      // inputs are replayed at the wrong frame.
      if (r.frame != frames) return fail("out of step (frame " + w[1] + " after " + std::to_string(frames) + ")");
      out.inputs.push_back(r);
    } else if (k == "k" && w.size() == 3) {
      r.kind = RecordedInput::Kind::Key;
      if (!readLong(w[1], r.frame) || (w[2] != "back" && w[2] != "confirm")) return fail("a bad key record");
      if (r.frame != frames) return fail("out of step (frame " + w[1] + " after " + std::to_string(frames) + ")");
      r.key = w[2] == "back" ? Key::Back : Key::Confirm;
      out.inputs.push_back(r);
    } else {
      return fail("an unknown record '" + k + "'");
    }
  }
  if (number < 3) {
    why = "cut off before its header ended";
    return false;
  }
  return true;
}

// Searches from the end: a release found first means no press is open. With p, f 1, m, k at the
// end, f 1 and k remain. Keeping the steps keeps the frame numbers of later keys right.
void RoomRecording::dropUnfinishedGesture() {
  for (size_t i = inputs.size(); i-- > 0;) {
    RecordedInput::Kind kind = inputs[i].kind;
    if (kind == RecordedInput::Kind::Up) return;
    if (kind != RecordedInput::Kind::Down) continue;
    std::vector<RecordedInput> kept(inputs.begin(), inputs.begin() + static_cast<long>(i));
    for (size_t j = i; j < inputs.size(); ++j)
      if (inputs[j].kind != RecordedInput::Kind::Down && inputs[j].kind != RecordedInput::Kind::Move)
        kept.push_back(inputs[j]);
    inputs = std::move(kept);
    return;
  }
}

// --- recording ------------------------------------------------------------------------------------

InputRecorder::~InputRecorder() { close(); }

// Only sets the place and the version; the file itself is opened by begin() or resume(). An empty
// folder leaves file_ empty, which enabled() reads as switched off.
void InputRecorder::open(const std::string& dataDir, std::string version,
                         std::function<void(const std::string&)> log) {
  close();
  dataDir_ = dataDir;
  file_ = dataDir.empty() ? "" : (std::filesystem::path(dataDir) / kFileName).string();
  version_ = std::move(version);
  log_ = std::move(log);
  if (!file_.empty()) removeLeftoverTemporaries(file_);  // left by rewrites that were interrupted
}

// The old descriptor is closed first because the rename puts a new file under the name, and writes
// through the old one would not reach it.
bool InputRecorder::startFile(const std::string& text) {
  close();
  if (!writeFileAtomically(file_, text)) {
    if (log_) log_("the room cannot be recorded in " + file_);
    return false;
  }
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  return fd_ >= 0;
}

void InputRecorder::begin(int room) {
  if (!enabled() || paused_) return;
  RoomRecording header;
  header.version = version_;
  header.room = room;
  frames_ = fixedRun_ = unwrittenFrames_ = timedOnLine_ = 0;
  timedRun_.clear();
  buffer_.clear();
  // The new file holds no screen line yet; 0 by 0 makes addScreen() write one before the first
  // pointer record.
  screenW_ = screenH_ = 0;
  skipping_ = false;
  startFile(header.text());
}

void InputRecorder::resume(const RoomRecording& recording) {
  if (!enabled()) return;
  frames_ = recording.frames();
  fixedRun_ = unwrittenFrames_ = timedOnLine_ = 0;
  timedRun_.clear();
  buffer_.clear();
  skipping_ = false;
  screenW_ = screenH_ = 0;
  // The last size in the recording is the one still in force, so a screen line is added only if
  // the size differs from it.
  for (const RecordedInput& in : recording.inputs)
    if (in.kind == RecordedInput::Kind::Screen) {
      screenW_ = static_cast<int>(in.at.x);
      screenH_ = static_cast<int>(in.at.y);
    }
  std::string text = recording.text();
  // Appending is right only when the file is exactly what was played: new lines after a cut-off
  // tail would run into it, and a dropped press would still be there.
  if (text == loadedText_) {  // the usual case: no cut-off line, no unfinished press to drop
    close();
    fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  } else {
    startFile(text);
  }
  loadedText_.clear();
}

// The buffered lines are dropped, not written, since their file goes too; the error code keeps a
// failed removal from throwing.
void InputRecorder::end() {
  if (paused_ || !enabled()) return;
  close();
  buffer_.clear();
  std::error_code ec;
  std::filesystem::remove(file_, ec);
}

// Does not write the buffer: lines still in it reach the file only if flush() ran before.
void InputRecorder::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void InputRecorder::stepped(double dt, double fixedStep) {
  if (!recording() || paused_) return;
  ++frames_;
  // The comparison is exact, so a step that differs at all from the fixed one is written in
  // microseconds: 0.016683 becomes 16683. Each branch first ends the other kind's run, which keeps
  // the frames in order.
  if (dt == fixedStep) {
    if (!timedRun_.empty()) add("", false);
    ++fixedRun_;
  } else {
    if (fixedRun_) add("", false);
    long micros = std::lround(dt * 1e6);
    timedRun_ += (timedRun_.empty() ? "d " : " ") + std::to_string(micros);
    if (++timedOnLine_ == kStepsPerLine) add("", false);
  }
  // Without inputs the runs would only grow in memory; after 60 frames they are put into lines and
  // written, without waiting for the disk.
  if (++unwrittenFrames_ >= kFramesPerWrite) {
    add("", false);
    write(false);
  }
}

void InputRecorder::addScreen(int width, int height) {
  if (width == screenW_ && height == screenH_) return;
  screenW_ = width;
  screenH_ = height;
  add("screen " + std::to_string(width) + " " + std::to_string(height), false);
}

void InputRecorder::pointer(PointerEvent event, Vec2 screen, int screenWidth, int screenHeight) {
  if (!recording() || paused_) return;
  RecordedInput::Kind kind = event == PointerEvent::Down   ? RecordedInput::Kind::Down
                             : event == PointerEvent::Move ? RecordedInput::Kind::Move
                                                           : RecordedInput::Kind::Up;
  // The skip question is asked at the press alone, and its answer holds until the release, so a
  // screen that opens or closes in mid-gesture cannot leave half of one in the file.
  if (kind == RecordedInput::Kind::Down) skipping_ = skip_ && skip_();
  if (skipping_) {
    if (kind == RecordedInput::Kind::Up) skipping_ = false;
    return;
  }
  // The size goes in ahead of the position, because playback converts a position with the last
  // size it has met.
  addScreen(screenWidth, screenHeight);
  // Input records a release before acting on it, so the click is on its way to disk before its
  // effects begin.
  add(pointerLine(kind, frames_, screen), kind == RecordedInput::Kind::Up);
}

void InputRecorder::key(Key key) {
  if (!recording() || paused_ || (skip_ && skip_())) return;
  add("k " + std::to_string(frames_) + " " + keyName(key), true);
}

// Puts the steps counted so far into lines, then LINE (when given); DURABLE writes it all to disk.
void InputRecorder::add(const std::string& line, bool durable) {
  // At most one of the two runs is open at a time, so the order of these two blocks does not
  // matter.
  if (fixedRun_) buffer_ += "f " + std::to_string(fixedRun_) + "\n";
  fixedRun_ = 0;
  if (!timedRun_.empty()) buffer_ += timedRun_ + "\n";
  timedRun_.clear();
  timedOnLine_ = 0;
  if (!line.empty()) buffer_ += line + "\n";
  if (durable) write(true);
}

void InputRecorder::write(bool sync) {
  unwrittenFrames_ = 0;
  if (fd_ < 0 || buffer_.empty()) return;
  bool ok = true;
  // A write may take only part of the buffer, so the loop goes on from what was done; an
  // interrupted call is repeated, and one that writes nothing counts as failed.
  for (size_t done = 0; ok && done < buffer_.size();) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  buffer_.clear();
  if (ok && sync) ok = ::fdatasync(fd_) == 0;
  if (!ok) {
    // A recording with a hole would play back wrong: better none.
    if (log_) log_("the room recording could not be written to " + file_ + ": " + std::strerror(errno));
    // With the descriptor gone, later steps and inputs are ignored until begin() or resume() opens
    // a file again.
    close();
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    return;
  }
  if (sync && written_) written_();
}

void InputRecorder::flush() {
  if (!recording()) return;
  add("", false);
  write(false);
  // write(false) does not call the listener, so it is called here.
  if (written_) written_();
}

// --- reading back ---------------------------------------------------------------------------------

std::optional<RoomRecording> InputRecorder::load() {
  if (!enabled()) return std::nullopt;
  std::error_code ec;
  // Looks at the link itself, so a link that leads nowhere is set aside as unreadable and not
  // taken for a missing recording.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return std::nullopt;
  std::string text, why;
  RoomRecording recording;
  if (!readWholeFile(file_, text, why)) {
    setAside("cannot be read (" + why + ")");
    return std::nullopt;
  }
  if (!RoomRecording::parse(text, recording, why)) {
    setAside("is damaged (" + why + ")");
    return std::nullopt;
  }
  if (recording.version != version_) {
    setAside("was made by version " + recording.version);
    return std::nullopt;
  }
  recording.dropUnfinishedGesture();
  // Kept as read, with any cut-off tail, so that resume() can see whether the file needs
  // rewriting.
  loadedText_ = std::move(text);
  return recording;
}

void InputRecorder::setAside(const std::string& why) {
  close();
  std::string failure, aside = moveAside(file_, failure, "set-aside");
  if (aside.empty()) {
    std::error_code ec;
    std::filesystem::remove(file_, ec);  // never played again either way
  }
  if (log_) log_("room recording " + file_ + " " + why + (aside.empty() ? "; removed" : "; kept as " + aside));
}

// --- playing back ---------------------------------------------------------------------------------

void playBack(Engine& engine, const RoomRecording& recording) {
  // Input passes these calls on to the recorder as if a player had made them, so a recorder with
  // an open file must be paused beforehand or it would write them a second time.
  Camera& camera = engine.camera();
  const int screenW = camera.screenWidth(), screenH = camera.screenHeight();
  Input& input = engine.input();
  for (const RecordedInput& in : recording.inputs) {
    switch (in.kind) {
      case RecordedInput::Kind::FixedSteps:
        // Steps run one by one and in place between the inputs, so each input meets the same frame
        // as when it was recorded.
        for (long i = 0; i < in.count; ++i) engine.step();
        break;
      case RecordedInput::Kind::TimedStep: engine.step(static_cast<double>(in.count) / 1e6); break;
      case RecordedInput::Kind::Screen:
        camera.setScreenSize(static_cast<int>(in.at.x), static_cast<int>(in.at.y));
        break;
      case RecordedInput::Kind::Down: input.pointerDown(in.at); break;
      case RecordedInput::Kind::Move: input.pointerMove(in.at); break;
      case RecordedInput::Kind::Up: input.pointerUp(in.at); break;
      case RecordedInput::Kind::Key: input.keyDown(in.key); break;
    }
  }
  camera.setScreenSize(screenW, screenH);
}

}  // namespace engine
