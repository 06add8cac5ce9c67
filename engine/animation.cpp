/*
 * Reads animation clips from JSON and plays them: tracks pose an object and its children, events
 * call component methods. Loading fills the clip and queues a fixup that later checks its paths
 * and handlers against the finished tree. In play, playClip sets the clip and poses time 0;
 * advance then moves the time, has sample set the pose and fireEvents call the handlers. A handler
 * may start another clip or disable the player, so advance tests generation_ and playing_ before
 * it goes on. Animator adds named states and switches between them before and after the base
 * advance.
 */
#include "engine/animation.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"

namespace engine {

namespace {

// Clip time is a float sum of frame times, which drifts just below exact key and event times (sixty
// steps of 1/60 make 0.99999994): a time within this slack counts as reached.
constexpr float kTimeSlack = 1e-4f;

// Relies on ctx.fail not returning: for an unknown name the iterator is the map's end, and it is
// dereferenced right after.
AnimationTrack::Property parseProperty(const std::string& name, LoadContext& ctx) {
  using P = AnimationTrack::Property;
  static const std::map<std::string, P> kNames = {{"position", P::Position}, {"x", P::X},
                                                  {"y", P::Y},               {"scale", P::Scale},
                                                  {"rotation", P::Rotation}, {"opacity", P::Opacity},
                                                  {"sprite", P::Sprite},     {"active", P::Active}};
  auto it = kNames.find(name);
  if (it == kNames.end()) ctx.fail("unknown animated property '" + name + "'");
  return it->second;
}

// The property decides which member of the key takes the value. Single numbers, those of y tracks
// included, go to value.x, and sample reads them from there.
void readKey(const nlohmann::json& j, AnimationTrack::Property p, AnimationKey& key, LoadContext& ctx) {
  using P = AnimationTrack::Property;
  if (!j.is_array() || j.size() != 2 || !j[0].is_number()) ctx.fail("a key is [time, value]");
  readValue(j[0], key.time, ctx);
  if (key.time < 0) ctx.fail("a key's time is negative");
  const auto& v = j[1];
  switch (p) {
    case P::Position: readValue(v, key.value, ctx); break;
    case P::Scale: readValue(v, key.value, ctx); break;
    case P::X: case P::Y: case P::Rotation: case P::Opacity: readValue(v, key.value.x, ctx); break;
    case P::Active: readValue(v, key.flag, ctx); break;
    case P::Sprite: readValue(v, key.sprite, ctx); break;
  }
}

// Reads one track of a clip (ctx.where names it).
void readTrack(const nlohmann::json& t, AnimationTrack& track, LoadContext& ctx) {
  const nlohmann::json* property = memberOf(t, "property");
  const nlohmann::json* keys = memberOf(t, "keys");
  if (!property || !keys) ctx.fail("a track needs property and keys");
  if (const nlohmann::json* path = memberOf(t, "path")) readValue(*path, track.path, ctx);
  std::string prop;
  readValue(*property, prop, ctx);
  track.property = parseProperty(prop, ctx);
  if (!keys->is_array() || keys->empty()) ctx.fail("a track needs keys");
  track.keys.reserve(keys->size());
  for (auto& k : *keys) {
    AnimationKey key;
    readKey(k, track.property, key, ctx);
    track.keys.push_back(key);
  }
  // sample needs the keys in time order. The sort is stable, so keys with equal times stay in file
  // order and make a jump: with [0, 0], [1, 5], [1, 9] the value climbs towards 5 and is 9 from
  // time 1 on.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}

// Reads one event of a clip (ctx.where names it).
void readEvent(const nlohmann::json& e, AnimationEvent& ev, LoadContext& ctx) {
  const nlohmann::json* time = memberOf(e, "time");
  const nlohmann::json* method = memberOf(e, "method");
  if (!time || !method) ctx.fail("an event needs time and method");
  readValue(*time, ev.time, ctx);
  readValue(*method, ev.method, ctx);
  if (const nlohmann::json* arg = memberOf(e, "arg")) readArg(*arg, ev.arg, ctx, "an event argument");
  if (ev.time < 0) ctx.fail("an event's time is negative");
}

// Each key of the clip is found once, as the unknown ones are looked for.
void readClipBody(const nlohmann::json& j, AnimationClip& out, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail("expected a clip");
  const nlohmann::json *length = nullptr, *loop = nullptr, *tracks = nullptr, *events = nullptr;
  for (const auto& [key, value] : j.get_ref<const nlohmann::json::object_t&>()) {
    if (key == "length") length = &value;
    else if (key == "loop") loop = &value;
    else if (key == "tracks") tracks = &value;
    else if (key == "events") events = &value;
    else if (key != "comment") ctx.fail("unknown clip key '" + key + "'");
  }
  std::string base = ctx.where;
  if (length) readValue(*length, out.length, ctx);
  // Zero is accepted: advance then ignores loop and ends the clip on its first step.
  if (out.length < 0) ctx.fail("a clip's length is negative");
  if (loop) readValue(*loop, out.loop, ctx);
  if (tracks) {
    if (!tracks->is_array()) ctx.fail("expected an array of tracks");
    out.tracks.reserve(tracks->size());
    for (size_t i = 0; i < tracks->size(); ++i) {
      ctx.where = base + "/tracks/" + std::to_string(i);
      AnimationTrack track;
      readTrack((*tracks)[i], track, ctx);
      out.tracks.push_back(std::move(track));
    }
  }
  if (events) {
    if (!events->is_array()) ctx.fail("expected an array of events");
    out.events.reserve(events->size());
    for (size_t i = 0; i < events->size(); ++i) {
      ctx.where = base + "/events/" + std::to_string(i);
      AnimationEvent ev;
      readEvent((*events)[i], ev, ctx);
      out.events.push_back(std::move(ev));
    }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  ctx.where = base;
}

// Checks, once the tree exists, that every track's object and every event's handler can be found.
void queueClipCheck(const AnimationClip& clip, LoadContext& ctx) {
  Component* owner = ctx.component;
  if (!owner) return;
  std::string where = ctx.where, file = ctx.file;
  // The clip is held by reference, so it must stay at its address until the fixups run. The place
  // is copied instead, because ctx.where will have moved on by then.
  ctx.fixups.push_back([&clip, owner, where, file, &ctx] {
    ctx.where = where;
    for (auto& t : clip.tracks)
      if (!t.path.empty() && !owner->object().findChild(t.path))
        ctx.fail("the clip animates '" + t.path + "', which is not below " + owner->object().name());
    for (auto& e : clip.events) {
      Component* holder = ctx.engine.findMethodHolder(owner->object(), e.method);
      if (!holder)
        ctx.fail("event '" + e.method + "': no component on " + owner->object().name() +
                 " or its ancestors has that method");
      const MethodInfo* m = holder->classInfo().findMethod(e.method);
      if (!argFits(m->arg, e.arg)) ctx.fail("event '" + e.method + "' takes " + argKindName(m->arg));
    }
  });
}

}  // namespace

void readValue(const nlohmann::json& j, AnimationClip& out, LoadContext& ctx) {
  out = {};
  if (j.is_string()) {
    out.source = j.get<std::string>();
    const nlohmann::json* body = nullptr;
    try {
      body = &ctx.engine.assets().json(out.source);
    } catch (const EngineError& e) {
      ctx.fail(e.what());
    }
    std::string file = ctx.file, where = ctx.where;
    // Errors inside a clip file are to name that file, so file and where are swapped while it is
    // read. They are restored before queueClipCheck, whose errors thus carry the place that refers
    // to the clip.
    ctx.file = ctx.engine.assets().findFile(out.source, {".json"});
    ctx.where.clear();
    readClipBody(*body, out, ctx);
    ctx.file = file;
    ctx.where = where;
  } else {
    readClipBody(j, out, ctx);
  }
  queueClipCheck(out, ctx);
}

// State names are not looked up here; an unknown target makes Animator::play throw when the
// transition is taken. With neither flag nor onEnd a transition loads but is never taken.
void readValue(const nlohmann::json& j, AnimatorTransition& out, LoadContext& ctx) {
  const nlohmann::json* from = memberOf(j, "from");
  const nlohmann::json* to = memberOf(j, "to");
  if (!from || !to) ctx.fail("a transition needs from and to");
  readValue(*from, out.from, ctx);
  readValue(*to, out.to, ctx);
  if (const nlohmann::json* flag = memberOf(j, "flag")) readValue(*flag, out.flag, ctx);
  if (const nlohmann::json* value = memberOf(j, "value")) readValue(*value, out.value, ctx);
  if (const nlohmann::json* onEnd = memberOf(j, "onEnd")) readValue(*onEnd, out.onEnd, ctx);
}

// --- the player ------------------------------------------------------------------------------------

void AnimationPlayer::awake() { engine().registerAnimationPlayer(this); }

// Starts CLIP from time 0, or stops when it is null. The clip is not owned and must outlive its
// playing. Raising generation_ tells an advance or fireEvents still on the stack that the clip was
// restarted, even if it is the same one. Events at time 0 wait for the first advance.
void AnimationPlayer::playClip(const AnimationClip* clip) {
  clip_ = clip;
  time_ = 0;
  playing_ = clip != nullptr;
  firstAdvance_ = true;
  ++generation_;
  if (clip_) sample(0);
}

void AnimationPlayer::advance(float dt) {
  if (!playing_ || !clip_) return;
  const AnimationClip& clip = *clip_;
  unsigned generation = generation_;
  float from = time_;
  bool includeFrom = firstAdvance_;
  firstAdvance_ = false;
  float to = time_ + dt;
  // A looping clip of length 0 must not get in here: subtracting the length would never bring TO
  // below it.
  if (clip.loop && clip.length > 0) {
    // One round for each end of the clip that is passed. With length 1, time 0.9 and dt 0.3, TO is
    // 1.2: events in (0.9, 1] fire, TO becomes 0.2, and the window [0, 0.2] is left for after the
    // loop.
    while (to + kTimeSlack >= clip.length) {
      fireEvents(from, clip.length, includeFrom);
      if (generation != generation_ || !playing_) return;
      // Because of the slack, TO may lie just under the length, and the plain difference would be
      // a negative time.
      to = std::max(0.f, to - clip.length);
      from = 0;
      includeFrom = true;
    }
    time_ = to;
    sample(time_);
    fireEvents(from, to, includeFrom);
    return;
  }
  bool ends = to + kTimeSlack >= clip.length;
  time_ = ends ? clip.length : to;
  // The pose comes before the events, so handlers find the object as it is at the new time.
  sample(time_);
  fireEvents(from, time_, includeFrom);
  if (generation != generation_) return;  // an event started another clip
  // A handler that disabled the player has cleared playing_, and then clipEnded is not called.
  // Clearing it before the call lets an override start another clip.
  if (ends && playing_) {
    playing_ = false;
    clipEnded();
  }
}

void AnimationPlayer::fireEvents(float from, float to, bool includeFrom) {
  if (!clip_) return;
  unsigned generation = generation_;
  // The window (from, to] shifted by the slack, so an event fires once, in the frame that reaches it.
  auto inside = [&](const AnimationEvent& e) {
    // A frame that ends at 0.49999994 fires an event at 0.5; the next frame starts there and skips
    // it, as 0.5 is not above 0.50009994. With includeFrom the start itself counts, which the
    // first step and each new loop round need for events at 0.
    return (includeFrom ? e.time >= from : e.time > from + kTimeSlack) && e.time <= to + kTimeSlack;
  };
  if (std::none_of(clip_->events.begin(), clip_->events.end(), inside)) return;  // most frames
  // Copy: an event may replace the clip that holds the list.
  std::vector<AnimationEvent> events = clip_->events;
  for (auto& e : events) {
    if (!inside(e)) continue;
    Component* holder = engine().findMethodHolder(object(), e.method);
    if (!holder)
      throw EngineError(object().path() + ": animation event '" + e.method +
                        "' reaches no component that has it");
    engine().callMethod(*holder, e.method, e.arg);
    // Stop when the event hid the object, destroyed it or started another clip.
    if (generation != generation_ || !object().activeInHierarchy() || object().destroyPending()) return;
  }
}

void AnimationPlayer::sample(float t) {
  using P = AnimationTrack::Property;
  for (auto& track : clip_->tracks) {
    GameObject* target = track.path.empty() ? &object() : object().findChild(track.path);
    if (!target || track.keys.empty()) continue;
    // The last key at or before T, and the one after it.
    size_t i = 0;
    while (i + 1 < track.keys.size() && track.keys[i + 1].time <= t + kTimeSlack) ++i;
    // Between two keys the value is linear: with 10 at time 0 and 30 at time 2, t = 0.5 gives u =
    // 0.25 and the value 15. Past the last key b is a, so the value holds; before the first, u is
    // 0.
    const AnimationKey& a = track.keys[i];
    const AnimationKey& b = i + 1 < track.keys.size() ? track.keys[i + 1] : a;
    float u = (b.time > a.time && t > a.time) ? std::min(1.f, (t - a.time) / (b.time - a.time)) : 0.f;
    if (t < track.keys.front().time) u = 0;
    Vec2 v{a.value.x + (b.value.x - a.value.x) * u, a.value.y + (b.value.y - a.value.y) * u};
    // Read again for each track, so an x and a y track on the same object combine, and z is kept.
    Vec3 pos = target->localPosition();
    switch (track.property) {
      case P::Position: target->setLocalPosition({v.x, v.y, pos.z}); break;
      case P::X: target->setLocalPosition({v.x, pos.y, pos.z}); break;
      case P::Y: target->setLocalPosition({pos.x, v.x, pos.z}); break;
      case P::Scale: target->setLocalScale(v); break;
      case P::Rotation: target->setRotation(v.x); break;
      case P::Opacity: target->setOpacity(v.x); break;
      case P::Active:
        if (target != &object()) target->setActive(a.flag);
        break;
      case P::Sprite:
        if (auto* d = target->get<SpriteDisplay>()) d->setSprite(a.sprite);
        else if (auto* img = target->get<Image>()) img->setSprite(a.sprite);
        break;
    }
  }
}

void Animation::onEnable() {
  if (playOnEnable) play();
}

void Animation::bind(ClassBinder<Animation>& b) {
  b.field("clip", &Animation::clip).field("playOnEnable", &Animation::playOnEnable);
}

// --- the state machine -----------------------------------------------------------------------------

void Animator::play(const std::string& name) {
  auto it = states.find(name);
  if (it == states.end()) throw EngineError(object().path() + ": the animator has no state '" + name + "'");
  current_ = name;
  ended_ = false;
  // The player keeps a pointer into states, so this entry must not be erased while it plays.
  // Adding other states does not move it.
  playClip(&it->second);
}

void Animator::setBool(const std::string& flag, bool value) { flags[flag] = value; }

bool Animator::getBool(const std::string& flag) const {
  // A flag that was never set reads as false, so a transition with value false accepts it.
  auto it = flags.find(flag);
  return it != flags.end() && it->second;
}

void Animator::onEnable() {
  if (!defaultState.empty()) play(defaultState);
}

// Takes the first transition in list order whose conditions hold, at most one per call.
bool Animator::takeTransition(bool atEnd) {
  for (auto& t : transitions) {
    if (t.from != "*" && t.from != current_) continue;
    if (t.onEnd && !atEnd) continue;
    if (!t.flag.empty() && getBool(t.flag) != t.value) continue;
    if (!t.onEnd && t.flag.empty()) continue;  // a transition needs a condition
    // Without this, a flag that stays set would restart its state on each frame. With onEnd a
    // state may follow itself.
    if (t.to == current_ && !t.onEnd) continue;
    play(t.to);
    return true;
  }
  return false;
}

// Flags are tested first, so a newly entered state already moves by DT in this call. clipEnded
// merely sets ended_; the switch waits until the base class is done with the clip, and the next
// state then stands at time 0 until the next call.
void Animator::advance(float dt) {
  takeTransition(false);
  AnimationPlayer::advance(dt);
  if (ended_) {
    ended_ = false;
    takeTransition(true);
  }
}

void Animator::bind(ClassBinder<Animator>& b) {
  b.field("states", &Animator::states)
      .field("default", &Animator::defaultState)
      .field("flags", &Animator::flags)
      .field("transitions", &Animator::transitions);
}

}  // namespace engine
