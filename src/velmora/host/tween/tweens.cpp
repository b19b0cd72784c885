/*
 * Keeps the tweens in one list and moves them on once per frame. The public calls go through
 * Start, which halts the tween it replaces and stores the request alone; start values are read
 * later by Begin, in the first update after the delay has run out. AnimationUpdate calls Advance
 * for each tween, Advance turns time into progress, and Apply writes the resulting transform.
 * Ending a tween just sets its over flag, and the record is erased after the update's loop, so
 * completion callbacks can start or stop tweens while the list is being walked.
 */
#include "velmora/host/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// Frame deltas add up in float; a run this close to its length has ended.
constexpr double kTimeTolerance = 1e-6;
// At most this many runs of a looping tween end within one update.
constexpr int kMaxRunsPerUpdate = 64;

// A spring that leaves 0, swings out and settles back to exactly 0 at the end.
float PunchCurve(float t) {
  // The formula alone would still give about 0.0008 at t = 1, so the ends are pinned to 0 to bring
  // the scale back exactly.
  if (t <= 0 || t >= 1) return 0;
  constexpr float kPeriod = 0.3f;
  // The sine swings once per 0.3 of progress while the power halves every 0.1: about 0.59 at t =
  // 0.075, then about -0.21 at t = 0.225.
  return std::pow(2.f, -10 * t) * std::sin(t * 2 * std::numbers::pi_v<float> / kPeriod);
}

}  // namespace

// One request and its progress. Start fills the request (entity, kind, options, value, points);
// path, from, to, rest and duration mean nothing until Begin has set started.
struct Tweens::Tween {
  uint64_t id = 0;
  Handle<Entity> entity;
  Kind kind = Kind::MoveTo;
  TweenOptions options;
  Vector3 value{0.f, 0.f, 0.f};  // MoveBy offset, ScaleTo target, punch or shake amount
  std::vector<Vector3> points;   // MoveTo as asked
  bool fresh = true;             // made since the last update
  bool started = false;
  bool over = false;
  bool backwards = false;
  double elapsed = 0;  // seconds into the current run; below 0 while delayed
  double duration = 0;
  // Runs ended so far, over all updates; compared with options.loops.
  int runs = 0;
  Polyline path;                                   // moves, in their space, from start values
  Vector3 from{0.f, 0.f, 0.f}, to{0.f, 0.f, 0.f};  // scales
  Vector3 rest{0.f, 0.f, 0.f};                     // punch (scale) and shake (local position)
};

Tweens::Tweens(World& world) : WorldService(world) {}
Tweens::~Tweens() = default;

// Splits the kinds into the two groups that exclude each other on an entity. Shake belongs with
// the moves, as it writes the position too.
bool Tweens::MovesPosition(Kind kind) { return kind != Kind::ScaleTo && kind != Kind::PunchScale; }

TweenHandle Tweens::MoveTo(Entity& entity, Vector3 position, TweenOptions options) {
  options.moveToPath = true;  // a single target is always reached from where the entity is
  return Start(entity, Kind::MoveTo, std::move(options), {}, {position});
}

TweenHandle Tweens::MoveTo(Entity& entity, std::vector<Vector3> path, TweenOptions options) {
  // Returns before Start, so an empty path also leaves the entity's current position tween
  // running.
  if (path.empty()) return {};
  return Start(entity, Kind::MoveTo, std::move(options), {}, std::move(path));
}

TweenHandle Tweens::MoveBy(Entity& entity, Vector3 offset, TweenOptions options) {
  return Start(entity, Kind::MoveBy, std::move(options), offset);
}

TweenHandle Tweens::ScaleTo(Entity& entity, Vector3 scale, TweenOptions options) {
  return Start(entity, Kind::ScaleTo, std::move(options), scale);
}

TweenHandle Tweens::PunchScale(Entity& entity, Vector3 amount, TweenOptions options) {
  return Start(entity, Kind::PunchScale, std::move(options), amount);
}

TweenHandle Tweens::ShakePosition(Entity& entity, Vector3 amount, TweenOptions options) {
  return Start(entity, Kind::Shake, std::move(options), amount);
}

TweenHandle Tweens::Start(Entity& entity, Kind kind, TweenOptions options, Vector3 value,
                          std::vector<Vector3> path) {
  const bool position = MovesPosition(kind);
  // Halting first matters for shakes and punches: it puts the entity back at rest, so the new
  // tween's Begin does not take a jittered position or a swollen scale as its start. The old tween
  // ends now, even if the new one has a delay.
  for (auto& t : tweens_) {
    if (!t->over && t->entity == &entity && MovesPosition(t->kind) == position) {
      Halt(*t);
    }
  }
  auto t = std::make_unique<Tween>();
  t->id = nextId_++;
  t->entity = entity;
  t->kind = kind;
  t->options = std::move(options);
  t->value = value;
  t->points = std::move(path);
  // The delay is stored as negative time: with 0.5 the tween starts at -0.5 and begins once the
  // frame deltas have brought it to 0. A negative delay counts as none.
  t->elapsed = -std::max(0.f, t->options.delay);
  tweens_.push_back(std::move(t));
  return {tweens_.back()->id};
}

// Reads the start values and fixes the duration. Advance calls it once per tween, so a delayed
// tween starts from where the entity is by then, and later loops reuse the same values.
void Tweens::Begin(Tween& t, Entity& e) {
  Transform& tr = e.GetTransform();
  const bool local = t.options.space == Space::Self;
  float distance = 0;
  switch (t.kind) {
    case Kind::MoveTo: {
      std::vector<Vector3> points;
      // Without moveToPath the path starts at its first given point, and the entity jumps there.
      if (t.options.moveToPath) points.push_back(local ? tr.LocalPosition() : tr.Position());
      points.insert(points.end(), t.points.begin(), t.points.end());
      t.path = Polyline(std::move(points));
      distance = t.path.Length();
      break;
    }
    case Kind::MoveBy: {
      const Vector3 start = tr.Position();
      // A Self offset is turned into a world one here, once, so the entity turning during the move
      // does not bend its path. Apply accordingly writes the world position for MoveBy in either
      // space.
      const Vector3 offset = local ? tr.TransformDirection(t.value) : t.value;
      t.path = Polyline({start, start + offset});
      distance = t.path.Length();
      break;
    }
    case Kind::ScaleTo:
      t.from = tr.LocalScale();
      t.to = t.value;
      distance = Math::Distance(t.from, t.to);
      break;
    case Kind::PunchScale:
      t.rest = tr.LocalScale();
      break;
    case Kind::Shake:
      t.rest = tr.LocalPosition();
      break;
  }
  const bool bySpeed = t.options.speed > 0 && (t.kind == Kind::MoveTo || t.kind == Kind::MoveBy ||
                                               t.kind == Kind::ScaleTo);
  // A distance of 6 at speed 3 takes 2 seconds. With no distance the duration is 0 and the tween
  // ends in the update it begins in. Punches and shakes go by time even if a speed is set.
  t.duration = bySpeed ? distance / t.options.speed : std::max(0.f, t.options.time);
  t.started = true;
}

void Tweens::Apply(Tween& t, Entity& e, float progress, float delta) {
  Transform& tr = e.GetTransform();
  // Reversed before easing, so a backward run retraces the forward one: its progress 0.25 gives
  // the same place as 0.75 did on the way out.
  const float u = t.backwards ? 1 - progress : progress;
  switch (t.kind) {
    case Kind::MoveTo:
    case Kind::MoveBy: {
      const Vector3 before = tr.Position();
      const Vector3 p = t.path.At(Ease(t.options.ease, u));
      if (t.kind == Kind::MoveTo && t.options.space == Space::Self) {
        tr.SetLocalPosition(p);
      } else {
        tr.SetPosition(p);
      }
      // Measured in world space from what the transform really did, so facing also follows local
      // paths and backward runs. A frame without motion has no direction and keeps the rotation.
      const Vector3 motion = tr.Position() - before;
      if (t.options.orientToPath && Math::Magnitude(motion) > Math::kNormalizeEpsilon) {
        const Quaternion facing = Math::LookRotation(motion);
        // With a delta of 0.1 and a lookTime of 0.4, a quarter of the remaining turn is made this
        // frame.
        const float share = t.options.lookTime > 0 ? delta / t.options.lookTime : 1.f;
        tr.SetRotation(Math::Lerp(tr.Rotation(), facing, share));
      }
      break;
    }
    case Kind::ScaleTo: {
      const float k = Ease(t.options.ease, u);
      tr.SetLocalScale(t.from + (t.to - t.from) * k);
      break;
    }
    case Kind::PunchScale:
      tr.SetLocalScale(t.rest + t.value * PunchCurve(progress));
      break;
    case Kind::Shake: {
      if (progress >= 1) {
        tr.SetLocalPosition(t.rest);
        break;
      }
      const float fade = 1 - progress;
      const Vector3 jitter(shake_.Range(-1.f, 1.f) * t.value.x, shake_.Range(-1.f, 1.f) * t.value.y,
                           shake_.Range(-1.f, 1.f) * t.value.z);
      // Offset from the rest position, not from the last jittered one, so the shake cannot drift.
      // Halfway through, an amount of 0.2 moves an axis by at most 0.1.
      tr.SetLocalPosition(t.rest + jitter * fade);
      break;
    }
  }
}

bool Tweens::Advance(Tween& t, Entity& e, float delta) {
  if (t.fresh) {
    t.fresh = false;  // the frame it was made in: start values only
  } else {
    t.elapsed += delta;
  }
  if (t.elapsed + kTimeTolerance < 0) return false;  // still delayed
  if (!t.started) Begin(t, e);
  // Shakes and punches always play once; a tween without length cannot loop.
  const bool loops = t.options.loop != LoopKind::None && t.duration > 0 &&
                     (t.kind == Kind::MoveTo || t.kind == Kind::MoveBy || t.kind == Kind::ScaleTo);
  // Each pass ends one run and carries the leftover time into the next: 1.2 seconds into runs of
  // 0.5, two runs end and the third stands at 0.2, progress 0.4.
  for (int guard = 0; t.elapsed + kTimeTolerance >= t.duration; ++guard) {
    ++t.runs;
    // A loops value of 0 or less sets no limit on the runs; reaching the guard ends the tween for
    // good.
    const bool last =
        !loops || (t.options.loops > 0 && t.runs >= t.options.loops) || guard >= kMaxRunsPerUpdate;
    if (last) {
      // Lands exactly on the end of the run. For a PingPong tween with two loops that is the
      // start, as the second run goes backwards.
      Apply(t, e, 1.f, delta);
      return true;
    }
    // The tolerance can end a run slightly early, which would leave a tiny negative time here.
    t.elapsed = std::max(0.0, t.elapsed - t.duration);
    if (t.options.loop == LoopKind::PingPong) t.backwards = !t.backwards;
  }
  const float progress = t.duration > 0 ? static_cast<float>(t.elapsed / t.duration) : 1.f;
  Apply(t, e, std::clamp(progress, 0.f, 1.f), delta);
  return false;
}

void Tweens::AnimationUpdate(float delta) {
  // Index loop: completion calls may start (appended, run this frame) or stop tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i]->over) continue;
    Entity* e = tweens_[i]->entity.TryGet();
    if (!e) {
      tweens_[i]->over = true;
      continue;
    }
    if (!Advance(*tweens_[i], *e, delta)) continue;
    // Set before the callback runs, so IsRunning is already false there and a tween it starts does
    // not halt this one.
    tweens_[i]->over = true;
    const Callback<> done = tweens_[i]->options.onComplete;
    // Taken beforehand, as the callback may destroy the entity and a fault report still needs the
    // path.
    const std::string where = e->Path();
    try {
      // Reached just for tweens that ran to their end; halted ones and those of destroyed entities
      // skip it. A standard exception is logged and the remaining tweens still advance.
      done.Invoke();
    } catch (const std::exception& ex) {
      GetWorld().GetLog().Fault("Tweens", "OnComplete", where, ex.what());
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->over; });
}

void Tweens::LookUpdate(Entity& entity, const Transform& target, const std::string& axis,
                        float time) {
  LookUpdate(entity, target.Position(), axis, time);
}

void Tweens::LookUpdate(Entity& entity, Vector3 target, const std::string& axis, float time) {
  Transform& tr = entity.GetTransform();
  const Vector3 direction = target - tr.Position();
  // With the entity on the target there is no direction to turn to.
  if (Math::Magnitude(direction) <= Math::kNormalizeEpsilon) return;
  const Vector3 current = tr.EulerAngles();
  Vector3 wanted = Math::EulerAngles(Math::LookRotation(direction));
  // The other two angles keep their current values, so their gap below is 0.
  if (axis == "x" || axis == "X") wanted = {wanted.x, current.y, current.z};
  if (axis == "y" || axis == "Y") wanted = {current.x, wanted.y, current.z};
  if (axis == "z" || axis == "Z") wanted = {current.x, current.y, wanted.z};
  const float share = time > 0 ? Math::Clamp01(GetWorld().GetTime().DeltaTime() / time) : 1.f;
  // Angles wrap, so the gap comes from DeltaAngle and not from a subtraction: 350 and 10 are 20
  // degrees apart, not 340. A gap of 90 with a share of 0.2 closes by 18 this frame.
  tr.SetEulerAngles({current.x + Math::DeltaAngle(current.x, wanted.x) * share,
                     current.y + Math::DeltaAngle(current.y, wanted.y) * share,
                     current.z + Math::DeltaAngle(current.z, wanted.z) * share});
}

void Tweens::Halt(Tween& t) {
  // A second halt must not write the rest values again over what has moved the entity since.
  if (t.over) return;
  t.over = true;
  Entity* e = t.entity.TryGet();
  // Before Begin, rest still holds zeros, and restoring it would throw the entity to the origin or
  // shrink it to nothing.
  if (!e || !t.started) return;
  if (t.kind == Kind::Shake) e->GetTransform().SetLocalPosition(t.rest);
  if (t.kind == Kind::PunchScale) e->GetTransform().SetLocalScale(t.rest);
}

void Tweens::Stop(TweenHandle tween) {
  for (auto& t : tweens_) {
    if (t->id == tween.id) Halt(*t);
  }
}

void Tweens::StopAll(Entity& entity) {
  for (auto& t : tweens_) {
    if (t->entity == &entity) Halt(*t);
  }
}

bool Tweens::IsRunning(TweenHandle tween) const {
  for (const auto& t : tweens_) {
    // A tween still waiting out its delay counts as running.
    if (t->id == tween.id) return !t->over;
  }
  return false;
}

size_t Tweens::RunningCount() const {
  size_t n = 0;
  // Ended tweens stay in the list until the next sweep, so its size would count too many.
  for (const auto& t : tweens_) n += t->over ? 0 : 1;
  return n;
}

size_t Tweens::RunningCount(const Entity& entity) const {
  size_t n = 0;
  for (const auto& t : tweens_) n += !t->over && t->entity.Id() == entity.Id() ? 1 : 0;
  return n;
}

}  // namespace Velmora
