#pragma once
// A pet that keeps near the hero: about once a second it measures the distance; beyond 10 units
// it runs to a point 5 units behind the hero over the navigation mesh, within 9 it stops and
// idles, and beyond 40 it is put behind the hero at once. A travel leaves the body its last
// velocity, so a pet that arrives (or stops within 9) also stops its body: without drag it would
// drift on past the hero and turn back at every check.
#include <optional>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/movement/navigation/nav_mesh_trave3d.h"

namespace Velmora {

class Animator;

class Pet : public Component {
  VELMORA_OBJECT(Pet, Component)
  static void Describe(TypeBuilder<Pet>& t);

 public:
  static constexpr float kCheckPeriod = 1;
  static constexpr float kFollowDistance = 10;
  static constexpr float kStopDistance = 9;
  static constexpr float kTeleportDistance = 40;
  static constexpr Vector3 kBehindHero{0, 0, 5};

  float Distance() const { return _distance; }
  bool Travelling() const { return _travel.has_value(); }

 protected:
  void OnFrame() override;

 private:
  Handle<Animator> _anim;
  float _Speed = 10;
  float tang = 0;
  float _distance = 0;
  std::optional<NavMeshTrave3D> _travel;

  void Check(Entity& hero);
  void DropTravel();
  void StopOnArrival();
  void StopBody();
  void CrossFadeUnlessPlaying(const char* state);
};

}  // namespace Velmora
