#pragma once
// The tweening service: moves, scales, shakes and punches entities over time, at the animation
// stage of each frame. A tween made during a frame reads its start values at that frame's
// animation update and advances from the next, so a one-second tween at 0.1 s frames lands on its
// target exactly ten frames later. Tweens run whatever the state of the component that asked for
// them; a tween of a destroyed entity ends quietly.
//
// One tween per entity moves its position (MoveTo, MoveBy, ShakePosition) and one changes its
// scale (ScaleTo, PunchScale): a new one stops the one before. A stopped shake or punch puts the
// entity back where it rests; a stopped move stays where it got to.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/random/random.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_service.h"
#include "velmora/host/tween/polyline.h"
#include "velmora/host/tween/tween_options.h"

namespace Velmora {

class Tweens : public WorldService {
 public:
  explicit Tweens(World& world);
  ~Tweens() override;

  // Runs after the animators, so a tween has the last word on what it moves.
  int Priority() const override { return 10; }
  void AnimationUpdate(float delta) override;

  TweenHandle MoveTo(Entity& entity, Vector3 position, TweenOptions options = {});
  // Along straight pieces through the points; an empty list starts nothing.
  TweenHandle MoveTo(Entity& entity, std::vector<Vector3> path, TweenOptions options = {});
  TweenHandle MoveBy(Entity& entity, Vector3 offset, TweenOptions options = {});
  // The local scale; `options.speed` is then in scale units per second.
  TweenHandle ScaleTo(Entity& entity, Vector3 scale, TweenOptions options = {});
  // Springs the local scale out by up to `amount` and back to where it was, over options.time.
  TweenHandle PunchScale(Entity& entity, Vector3 amount, TweenOptions options = {});
  // Jitters the local position by up to `amount` per axis, fading out over options.time, then
  // puts it back. The jitter comes from the service's own random source, so it draws nothing
  // from the game's.
  TweenHandle ShakePosition(Entity& entity, Vector3 amount, TweenOptions options = {});

  // One frame of turning towards `target`, done at once (call it every frame): each Euler angle
  // closes the share frame delta / `time` of its gap (all of it when `time` <= 0). `axis` "x",
  // "y" or "z" turns about that axis only; empty (or any other text) turns about all three.
  void LookUpdate(Entity& entity, Vector3 target, const std::string& axis, float time);
  void LookUpdate(Entity& entity, const Transform& target, const std::string& axis, float time);

  void Stop(TweenHandle tween);
  void StopAll(Entity& entity);
  bool IsRunning(TweenHandle tween) const;
  size_t RunningCount() const;
  size_t RunningCount(const Entity& entity) const;

 private:
  enum class Kind { MoveTo, MoveBy, ScaleTo, PunchScale, Shake };
  struct Tween;
  static bool MovesPosition(Kind kind);

  TweenHandle Start(Entity& entity, Kind kind, TweenOptions options, Vector3 value,
                    std::vector<Vector3> path = {});
  void Begin(Tween& t, Entity& e);
  void Apply(Tween& t, Entity& e, float progress, float delta);
  // Returns true once the tween has ended by itself.
  bool Advance(Tween& t, Entity& e, float delta);
  void Halt(Tween& t);

  std::vector<std::unique_ptr<Tween>> tweens_;
  uint64_t nextId_ = 1;
  Random shake_{0x5ba4e};
};

}  // namespace Velmora
