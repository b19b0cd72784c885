#pragma once
// The arcade vehicle that drives a curved route for a number of laps: the Path3D's points repeated
// once per lap started (a fractional lap count runs a whole lap), travelled at the vehicle's speed.
// Each enable starts the route again from where the vehicle stands.
#include "velmora/core/values/entity_reference.h"
#include "velmora/heroes/vehicles/arcade_vehicle.h"
#include "velmora/movement/path/path3d.h"
#include "velmora/movement/path/travel3d_curve.h"

namespace Velmora {

class SimplePathFollowControlVehicle : public ArcadeVehicle {
  VELMORA_OBJECT(SimplePathFollowControlVehicle, ArcadeVehicle)
  static void Describe(TypeBuilder<SimplePathFollowControlVehicle>& t);

 public:
  EntityReference _PathObject;  // carries a Path3D
  FloatReference _Laps;
  Handle<Path3D> _path;
  Travel3DCurve _travel;

  // The route for a list of points and a lap count.
  static std::vector<Vector3> Route(const std::vector<Vector3>& points, float laps);
  // True once the route has been driven to its end.
  bool Finished() const { return started_ && !_travel.Running(); }

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  bool started_ = false;
};

}  // namespace Velmora
