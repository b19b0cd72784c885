/*
 * Moves entities to a position taken from another entity, a vector value or their own first
 * enable. The two SetPosition components share one pattern: a move operation that can be called
 * directly, hooked to _OnAllAction on the first frame, and repeated each frame while _update is
 * set. CopyTransformUpdate works every frame without a switch, and ResetPositionOnEnable works
 * only on enable.
 */
#include "velmora/core/utilities/positioning.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void SetPosition::Describe(TypeBuilder<SetPosition>& t) {
  t.Field("_update", &SetPosition::_update)
      .Field("_Object", &SetPosition::_Object)
      .Field("_TargetPos", &SetPosition::_TargetPos)
      .Field("_UpdateUntilPositionSet", &SetPosition::_UpdateUntilPositionSet);
  t.Operation("_SetPosition", &SetPosition::_SetPosition);
}
void SetPosition::_SetPosition() {
  _Object.Value()->GetTransform().SetPosition(_TargetPos.Value()->GetTransform().Position());
}
void SetPosition::OnFirstFrame() {
  // Only hooks the move up; the object stays put until the action is raised or OnFrame moves it.
  _OnAllAction.Add([this] { _SetPosition(); }, this);
}
void SetPosition::OnFrame() {
  if (_update) _SetPosition();
  // Waits over as many frames as needed for _Object to name an entity, then moves it once and
  // clears the flag. This suits an object reference that is filled in after the start.
  if (_UpdateUntilPositionSet && _Object.Value()) {
    _SetPosition();
    _UpdateUntilPositionSet = false;
  }
}

void SetPositionVector3::Describe(TypeBuilder<SetPositionVector3>& t) {
  t.Field("_update", &SetPositionVector3::_update)
      .Field("_Object", &SetPositionVector3::_Object)
      .Field("_TargetPos", &SetPositionVector3::_TargetPos);
  t.Operation("_SetPosition", &SetPositionVector3::_SetPosition);
}
void SetPositionVector3::_SetPosition() {
  // The target is read at each call, so a changed vector takes effect on the next move.
  _Object.Value()->GetTransform().SetPosition(_TargetPos.Value());
}
void SetPositionVector3::OnFirstFrame() {
  _OnAllAction.Add([this] { _SetPosition(); }, this);
}
void SetPositionVector3::OnFrame() {
  if (_update) _SetPosition();
}

void CopyTransformUpdate::Describe(TypeBuilder<CopyTransformUpdate>& t) {
  t.Field("_Object", &CopyTransformUpdate::_Object)
      .Field("_TargetObject", &CopyTransformUpdate::_TargetObject);
}
void CopyTransformUpdate::OnFrame() {
  Handle<Entity> object = _Object.Value();
  Handle<Entity> target = _TargetObject.Value();
  // With either side empty the frame is skipped, and copying resumes once both references resolve.
  if (!object || !target) return;
  Transform& to = object->GetTransform();
  const Transform& from = target->GetTransform();
  to.SetPosition(from.Position());
  // Position and rotation are copied, while scale stays the object's own.
  to.SetRotation(from.Rotation());
}

void ResetPositionOnEnable::Describe(TypeBuilder<ResetPositionOnEnable>& t) {
  t.RunTime("_startPos", &ResetPositionOnEnable::_startPos)
      .RunTime("_posDone", &ResetPositionOnEnable::_posDone);
}
void ResetPositionOnEnable::OnEnable() {
  // The start position is taken once, at the first enable. Without the flag each enable would
  // record the current position and the reset would move nothing.
  if (!_posDone) {
    _startPos = GetTransform().Position();
    _posDone = true;
  }
  GetTransform().SetPosition(_startPos);
}

VELMORA_REGISTER(SetPosition);
VELMORA_REGISTER(SetPositionVector3);
VELMORA_REGISTER(CopyTransformUpdate);
VELMORA_REGISTER(ResetPositionOnEnable);

}  // namespace Velmora
