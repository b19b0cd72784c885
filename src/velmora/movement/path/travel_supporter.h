#pragma once
// What the three path travellers share: the run-time fields, play and pause, the end of the path
// and the disable hook that ends a travel silently. Each traveller adds its own frame hook.
#include <vector>

#include "velmora/host/events/callback.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TravelSupporter : public Component {
  VELMORA_OBJECT(TravelSupporter, Component)
  static void Describe(TypeBuilder<TravelSupporter>& t);

 public:
  // Positions closer than this to the last facing update count as not moved.
  static constexpr float kMoveEpsilon = 0.00001f;

  bool _play = true;
  // The supporter keeps its own copy of the points: a caller's list can go away while the travel
  // runs. SetPath replaces them.
  std::vector<Vector3> _path;
  float _speed = 0;
  int _index = 0;
  float _tang = 0;
  float _maxTang = 0;
  Callback<> _OnComplete;  // once, when the path ends; not on Clear or disable
  Vector3 _deltaPos{0, 0, 0};

  void Play() { _play = true; }
  void Pause() { _play = false; }
  // Destroys this supporter at the end of the frame, without _OnComplete.
  void Clear();

 protected:
  // The disable hook ends the travel: switching the moving entity off stops it for good.
  void OnDisable() override;
  // Calls _OnComplete once and destroys the supporter.
  void End();
  // The advance of this frame: returns the fraction along the current segment, or a negative
  // value on a frame that only moves on to the next segment.
  float Advance(float segmentLength, int segmentPoints);

 private:
  bool ended_ = false;
};

}  // namespace Velmora
