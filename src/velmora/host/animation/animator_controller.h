#pragma once
// The data an Animator plays: layers of named states, each with its clip (name, length, loop
// flag, playback speed) and the events that clip raises at given times, plus the float
// parameters and their starting values. Shared by every Animator that uses it; never changed by
// playing.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/assets/data_asset.h"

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

struct AnimatorState {
  VELMORA_RECORD(AnimatorState)
  std::string _Name{};
  std::string _Clip{};
  float _Length = 1;  // seconds of one play-through at speed 1
  bool _Loop = false;
  float _Speed = 1;
  std::vector<AnimatorClipEvent> _Events{};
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
