// Answers where things are on the screen, so that a test driving the page with real pointer events
// knows where to tap and drag: the same lookups as play scripts, with positions in canvas pixels.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Answers REQUEST with one JSON object:
//   "button HANDLER [ARG]"  the centre of the active button bound to HANDLER
//   "slot ITEM"             the centre of the lowest bar slot holding ITEM
//   "target TAG"            the centre of the active trigger area tagged TAG
//   "pref KEY"              {"value": the stored integer}
//   "frame"                 {"value": the number of frames run}
//   "errors"                {"value": how many errors the engine reported}
//   "language"              {"value": the device language, "ja"}
//   "active NAME"           {"value": 1 when an object NAME is active in the hierarchy, else 0}
// A position is {"x": X, "y": Y}; a thing on another sheet of the stage answers {"page": ARROW} with the
// handler of the arrow to press first; a thing not found answers {"missing": WHY}.
std::string probePage(engine::Engine& engine, const std::string& request);

}  // namespace app
