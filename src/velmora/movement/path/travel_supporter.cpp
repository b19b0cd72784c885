/*
 * Measures progress along a path by distance covered and ends the travel with or without the
 * completion callback; ended_ is set by both endings, so a finished or cleared travel cannot
 * complete later.
 */
#include "velmora/movement/path/travel_supporter.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void TravelSupporter::Describe(TypeBuilder<TravelSupporter>& t) {
  t.RunTime("_play", &TravelSupporter::_play)
      .RunTime("_path", &TravelSupporter::_path)
      .RunTime("_speed", &TravelSupporter::_speed)
      .RunTime("_index", &TravelSupporter::_index)
      .RunTime("_tang", &TravelSupporter::_tang)
      .RunTime("_maxTang", &TravelSupporter::_maxTang)
      .RunTime("_deltaPos", &TravelSupporter::_deltaPos);
}

void TravelSupporter::Clear() {
  ended_ = true;
  GetWorld().Destroy(*this);
}

void TravelSupporter::OnDisable() { Clear(); }

void TravelSupporter::End() {
  if (ended_) return;
  ended_ = true;
  // Destroyed first: a listener that starts a new travel on the entity finds this one gone.
  GetWorld().Destroy(*this);
  if (!_OnComplete.Empty()) _OnComplete();
}

// Overshoot is clamped, so the segment's end is reached before the index moves: with length 1 and
// steps of 0.6 the calls return 0.6, 1 and then -1.
float TravelSupporter::Advance(float segmentLength, int segmentPoints) {
  if (_tang == 0) _maxTang = segmentLength;
  if (_tang <= _maxTang) {
    _tang += GetTime().DeltaTime() * _speed;
    return _maxTang == 0 ? 0 : Math::Clamp01(_tang / _maxTang);
  }
  // Neighbouring segments share an end point, so a two-point segment advances the index by one.
  _index += segmentPoints - 1;
  _tang = 0;
  return -1;
}

}  // namespace Velmora
