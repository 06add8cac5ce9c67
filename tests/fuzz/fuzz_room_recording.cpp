// A room's recording as found in the data folder at start-up. Whatever it holds, reading it must not
// crash, and a recording that reads must be written back as it was read: its text read again gives the
// same recording, and dropping an unfinished gesture keeps the frames.
#include <string>

#include "engine/input_recording.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size), why;
  engine::RoomRecording recording;
  if (!engine::RoomRecording::parse(text, recording, why)) return 0;
  const std::string written = recording.text();
  engine::RoomRecording again;
  if (!engine::RoomRecording::parse(written, again, why)) fuzz::fail("a recording as written does not read: " + why);
  if (again.text() != written) fuzz::fail("a recording read back differs from what was written");
  const long frames = recording.frames();
  recording.dropUnfinishedGesture();
  if (recording.frames() != frames) fuzz::fail("dropping an unfinished gesture changed the frames");
  return 0;
}
