#pragma once
// Designer handles on the tweening service: a move by an offset, a move to a position or along a
// path, and a position shake, each started by an operation bound to an event (the move-to also
// in its first frame).
#include <vector>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/transform.h"
#include "velmora/host/tween/tween_options.h"
#include "velmora/movement/path/path.h"

namespace Velmora {

// time: Value is the duration in seconds; speed: Value is units per second.
enum class MoveType : int { time = 0, speed = 1 };
enum class pathTypes : int { position = 0, localPath = 1, globlePath = 2 };

class TweenMoveBy : public Component {
  VELMORA_OBJECT(TweenMoveBy, Component)
  static void Describe(TypeBuilder<TweenMoveBy>& t);

 public:
  Handle<Entity> Target;
  Vector3 Amount{0, 0, 0};
  bool Orienttopath = false;
  FloatReference Looktime;
  MoveType MoveType_ = MoveType::time;
  FloatReference Value;
  FloatReference Delay;
  Velmora::Space Space = Velmora::Space::World;
  EaseKind EaseType = EaseKind::OutQuad;
  LoopKind LoopType = LoopKind::None;

  void _MoveByObject();
  void _StopMoveBy();
};

class TweenMoveTo : public Component {
  VELMORA_OBJECT(TweenMoveTo, Component)
  static void Describe(TypeBuilder<TweenMoveTo>& t);

 public:
  Handle<Entity> Target;
  pathTypes PathType = pathTypes::position;
  Vector3 Position{0, 0, 0};
  std::vector<Vector3> LocalPath;
  Handle<Path> GlobalPath;
  bool ClosePath = false;      // kept for the designer
  bool ShowWaypoints = false;  // kept for the designer
  bool MoveToPath = false;
  bool Orienttopath = false;
  FloatReference Looktime;
  MoveType MoveType_ = MoveType::time;
  FloatReference Value;
  FloatReference Delay;
  LoopKind LoopType = LoopKind::None;
  EaseKind EaseType = EaseKind::OutQuad;
  BoundEvent<> OnComplete;

  // A PathType outside the three kinds starts nothing.
  void _MoveToObject();
  void _StopToMove();
  // Position := where this component's own entity stands (not Target).
  void _StoreCurrentPosition();
  void _onComplete();

 protected:
  void OnFirstFrame() override;
};

class TweenShakePosition : public Component {
  VELMORA_OBJECT(TweenShakePosition, Component)
  static void Describe(TypeBuilder<TweenShakePosition>& t);

 public:
  Handle<Entity> Target;
  FloatReference X, Y, Z;  // shake amount per axis
  FloatReference Time;     // seconds

  void _ShakeObject();
};

}  // namespace Velmora
