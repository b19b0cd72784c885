/*
 * Translates designer fields into tween options and passes them to the world's tweening service,
 * which carries out the motion. Each start builds its options afresh, so edited fields count from
 * the next start. Stopping goes through the same service and is addressed by the Target entity.
 * The move-to also routes its completion back into a designer event.
 */
#include "velmora/movement/follow/tween_moves.h"

#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/tween/tweens.h"

namespace Velmora {

VELMORA_REGISTER(TweenMoveBy);
VELMORA_REGISTER(TweenMoveTo);
VELMORA_REGISTER(TweenShakePosition);
VELMORA_ENUM_NAMES(MoveType, time, speed);
VELMORA_ENUM_NAMES(pathTypes, position, localPath, globlePath);

namespace {
// Fills just one of the two length options and leaves the other at its default. For a move of 10
// units, a value of 2 means two seconds as time, but five seconds as speed. Any type other than
// speed counts as time.
void SetTweenLength(TweenOptions& options, MoveType type, float value) {
  if (type == MoveType::speed) {
    options.speed = value;
  } else {
    options.time = value;
  }
}
}  // namespace

// The name "MoveType" is bound to the member MoveType_, whose underscore keeps it apart from the
// enum of the same name.
void TweenMoveBy::Describe(TypeBuilder<TweenMoveBy>& t) {
  t.Field("Target", &TweenMoveBy::Target)
      .Field("Amount", &TweenMoveBy::Amount)
      .Field("Orienttopath", &TweenMoveBy::Orienttopath)
      .Field("Looktime", &TweenMoveBy::Looktime)
      .Field("MoveType", &TweenMoveBy::MoveType_)
      .Field("Value", &TweenMoveBy::Value)
      .Field("Delay", &TweenMoveBy::Delay)
      .Field("Space", &TweenMoveBy::Space)
      .Field("EaseType", &TweenMoveBy::EaseType)
      .Field("LoopType", &TweenMoveBy::LoopType);
  t.Operation("_MoveByObject", &TweenMoveBy::_MoveByObject)
      .Operation("_StopMoveBy", &TweenMoveBy::_StopMoveBy);
}

// Amount is an offset, so a repeated start moves Target by it again; Space selects the axes it is
// measured along.
void TweenMoveBy::_MoveByObject() {
  TweenOptions options;
  options.orientToPath = Orienttopath;
  options.lookTime = Looktime.Value();
  SetTweenLength(options, MoveType_, Value.Value());
  options.space = Space;
  options.delay = Delay.Value();
  options.loop = LoopType;
  options.ease = EaseType;
  GetWorld().GetService<Tweens>().MoveBy(*Target, Amount, std::move(options));
}

// The request names only the entity, not the tween that _MoveByObject started.
void TweenMoveBy::_StopMoveBy() { GetWorld().GetService<Tweens>().StopAll(*Target); }

void TweenMoveTo::Describe(TypeBuilder<TweenMoveTo>& t) {
  t.Field("Target", &TweenMoveTo::Target)
      .Field("PathType", &TweenMoveTo::PathType)
      .Field("Position", &TweenMoveTo::Position)
      .Field("LocalPath", &TweenMoveTo::LocalPath)
      .Field("GlobalPath", &TweenMoveTo::GlobalPath)
      .Field("ClosePath", &TweenMoveTo::ClosePath)
      .Field("ShowWaypoints", &TweenMoveTo::ShowWaypoints)
      .Field("MoveToPath", &TweenMoveTo::MoveToPath)
      .Field("Orienttopath", &TweenMoveTo::Orienttopath)
      .Field("Looktime", &TweenMoveTo::Looktime)
      .Field("MoveType", &TweenMoveTo::MoveType_)
      .Field("Value", &TweenMoveTo::Value)
      .Field("Delay", &TweenMoveTo::Delay)
      .Field("LoopType", &TweenMoveTo::LoopType)
      .Field("EaseType", &TweenMoveTo::EaseType)
      .Field("OnComplete", &TweenMoveTo::OnComplete);
  t.Operation("_MoveToObject", &TweenMoveTo::_MoveToObject)
      .Operation("_StopToMove", &TweenMoveTo::_StopToMove)
      .Operation("_StoreCurrentPosition", &TweenMoveTo::_StoreCurrentPosition)
      .Operation("_onComplete", &TweenMoveTo::_onComplete);
}

// Starts the move without any event; a later call of the operation starts it again.
void TweenMoveTo::OnFirstFrame() { _MoveToObject(); }

// Options common to all three kinds are filled first; PathType then picks only the destination:
// one point, the component's own list, or the points of a Path.
void TweenMoveTo::_MoveToObject() {
  TweenOptions options;
  SetTweenLength(options, MoveType_, Value.Value());
  options.moveToPath = MoveToPath;
  options.orientToPath = Orienttopath;
  options.lookTime = Looktime.Value();
  options.delay = Delay.Value();
  options.loop = LoopType;
  options.ease = EaseType;
  // Completion passes through _onComplete, which is also an operation, so an event can raise
  // OnComplete without a finished move.
  options.onComplete.Add([this] { _onComplete(); }, this);
  Tweens& tweens = GetWorld().GetService<Tweens>();
  switch (PathType) {
    case pathTypes::position:
      tweens.MoveTo(*Target, Position, std::move(options));
      break;
    case pathTypes::localPath:
      tweens.MoveTo(*Target, LocalPath, std::move(options));
      break;
    case pathTypes::globlePath:
      // GlobalPath is needed only for this kind; the other two never touch it.
      tweens.MoveTo(*Target, GlobalPath->Points, std::move(options));
      break;
  }
}

void TweenMoveTo::_StopToMove() { GetWorld().GetService<Tweens>().StopAll(*Target); }

// Matters only for starts with PathType position, since both path kinds take their points
// elsewhere. If this component sits on another entity than Target, that entity acts as a marker
// for the destination.
void TweenMoveTo::_StoreCurrentPosition() { Position = GetTransform().Position(); }

void TweenMoveTo::_onComplete() { OnComplete.Invoke(); }

void TweenShakePosition::Describe(TypeBuilder<TweenShakePosition>& t) {
  t.Field("Target", &TweenShakePosition::Target)
      .Field("X", &TweenShakePosition::X)
      .Field("Y", &TweenShakePosition::Y)
      .Field("Z", &TweenShakePosition::Z)
      .Field("Time", &TweenShakePosition::Time);
  t.Operation("_ShakeObject", &TweenShakePosition::_ShakeObject);
}

// Length is given as time directly, as a shake has no MoveType. Amounts of (0.5, 0, 0) ask for a
// shake along x alone.
void TweenShakePosition::_ShakeObject() {
  TweenOptions options;
  options.time = Time.Value();
  GetWorld().GetService<Tweens>().ShakePosition(*Target, Vector3(X.Value(), Y.Value(), Z.Value()),
                                                std::move(options));
}

}  // namespace Velmora
