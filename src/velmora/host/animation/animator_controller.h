#pragma once
// The data an Animator plays: layers of named states, each with its clip (name, length, loop
// flag, playback speed), the events that clip raises at given times and the motion it gives the
// animated entity's children (curves for their position, rotation and scale, sprite lists), plus
// the float parameters and their starting values. Shared by every Animator that uses it; never
// changed by playing.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/render/animation_curve.h"
#include "velmora/host/render/sprite.h"

namespace Velmora {

// At `_Time` seconds into the clip, call the operation `_Operation` on the components of the
// animated entity, with `_Argument` for an operation that takes text (or a number, read from it).
struct AnimatorClipEvent {
  VELMORA_RECORD(AnimatorClipEvent)
  float _Time = 0;
  std::string _Operation{};
  std::string _Argument{};
  static void Describe(TypeBuilder<AnimatorClipEvent>& t);
};

// One value of a child's local placement over the clip: `_Child` is a path below the animated
// entity ("Body/Arm"), `_Property` one of position.x/y/z, rotation.x/y/z (Euler degrees) and
// scale.x/y/z, and the curve's time runs over the clip's normalised time, 0 to 1.
struct AnimatorCurve {
  VELMORA_RECORD(AnimatorCurve)
  std::string _Child{};
  std::string _Property{};
  AnimationCurve _Curve{};
  static void Describe(TypeBuilder<AnimatorCurve>& t);
};

// The sprites a child's SpriteRenderer shows over the clip, evenly spaced in normalised time.
struct AnimatorSpriteTrack {
  VELMORA_RECORD(AnimatorSpriteTrack)
  std::string _Child{};
  std::vector<std::shared_ptr<Sprite>> _Sprites{};
  static void Describe(TypeBuilder<AnimatorSpriteTrack>& t);
};

struct AnimatorState {
  VELMORA_RECORD(AnimatorState)
  std::string _Name{};
  std::string _Clip{};
  float _Length = 1;  // seconds of one play-through at speed 1
  bool _Loop = false;
  float _Speed = 1;
  std::vector<AnimatorClipEvent> _Events{};
  std::vector<AnimatorCurve> _Curves{};
  std::vector<AnimatorSpriteTrack> _SpriteTracks{};
  static void Describe(TypeBuilder<AnimatorState>& t);
};

struct AnimatorLayer {
  VELMORA_RECORD(AnimatorLayer)
  std::string _Name = "Base Layer";
  std::string _DefaultState{};  // empty: the first state
  std::vector<AnimatorState> _States{};
  static void Describe(TypeBuilder<AnimatorLayer>& t);
};

struct AnimatorParameter {
  VELMORA_RECORD(AnimatorParameter)
  std::string _Name{};
  float _Value = 0;
  static void Describe(TypeBuilder<AnimatorParameter>& t);
};

class AnimatorController : public DataAsset {
  VELMORA_OBJECT(AnimatorController, DataAsset)

 public:
  std::vector<AnimatorLayer> _Layers{};
  std::vector<AnimatorParameter> _Parameters{};
  static void Describe(TypeBuilder<AnimatorController>& t);

  int LayerCount() const { return static_cast<int>(_Layers.size()); }
  // The index of the named state on a layer, or -1 (also for a layer that does not exist).
  int FindState(int layer, const std::string& name) const;
  // The state a layer starts in: its `_DefaultState`, else its first; -1 for an empty layer.
  int DefaultState(int layer) const;
};

}  // namespace Velmora
