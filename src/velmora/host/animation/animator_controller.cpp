/*
 * Describes the animator's data to the reflection layer and turns state names into indexes. Each
 * Describe pairs a field's text name with its member, and the records nest: a controller holds
 * layers, layers hold states, and states hold events, curves and sprite tracks. The two lookups at
 * the end only read that data, and both answer -1 when there is no state to give.
 */
#include "velmora/host/animation/animator_controller.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(AnimatorController);

void AnimatorClipEvent::Describe(TypeBuilder<AnimatorClipEvent>& t) {
  t.Field("_Time", &AnimatorClipEvent::_Time)
      .Field("_Operation", &AnimatorClipEvent::_Operation)
      .Field("_Argument", &AnimatorClipEvent::_Argument);
}

void AnimatorCurve::Describe(TypeBuilder<AnimatorCurve>& t) {
  t.Field("_Child", &AnimatorCurve::_Child)
      .Field("_Property", &AnimatorCurve::_Property)
      .Field("_Curve", &AnimatorCurve::_Curve);
}

void AnimatorSpriteTrack::Describe(TypeBuilder<AnimatorSpriteTrack>& t) {
  t.Field("_Child", &AnimatorSpriteTrack::_Child).Field("_Sprites", &AnimatorSpriteTrack::_Sprites);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
  t.Field("_Name", &AnimatorState::_Name)
      .Field("_Clip", &AnimatorState::_Clip)
      .Field("_Length", &AnimatorState::_Length)
      .Field("_Loop", &AnimatorState::_Loop)
      .Field("_Speed", &AnimatorState::_Speed)
      .Field("_Events", &AnimatorState::_Events)
      .Field("_Curves", &AnimatorState::_Curves)
      .Field("_SpriteTracks", &AnimatorState::_SpriteTracks);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& t) {
  t.Field("_Name", &AnimatorLayer::_Name)
      .Field("_DefaultState", &AnimatorLayer::_DefaultState)
      .Field("_States", &AnimatorLayer::_States);
}

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& t) {
  t.Field("_Name", &AnimatorParameter::_Name).Field("_Value", &AnimatorParameter::_Value);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& t) {
  t.Field("_Layers", &AnimatorController::_Layers)
      .Field("_Parameters", &AnimatorController::_Parameters);
}

// Names are compared exactly, case included, and when two states share a name the one listed first
// wins.
int AnimatorController::FindState(int layer, const std::string& name) const {
  // Checked before the cast below, since a negative layer turned into size_t would become a huge
  // index.
  if (layer < 0 || layer >= LayerCount()) return -1;
  const auto& states = _Layers[static_cast<size_t>(layer)]._States;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i]._Name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::DefaultState(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return -1;
  const AnimatorLayer& l = _Layers[static_cast<size_t>(layer)];
  // Must come before the fallback to 0, which is only a valid index when the layer has a state.
  if (l._States.empty()) return -1;
  // With states Idle and Run, a default of "Run" gives 1, while an empty or unknown name gives 0.
  const int named = l._DefaultState.empty() ? -1 : FindState(layer, l._DefaultState);
  return named >= 0 ? named : 0;
}

}  // namespace Velmora
