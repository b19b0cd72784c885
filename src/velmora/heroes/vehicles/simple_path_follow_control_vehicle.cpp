/*
 * Drives a vehicle along a path by handing the movement to _travel, which is built on each enable
 * from the repeated path points. The frame hook only updates the speed, passes it to _travel and
 * poses the model, so it never moves the vehicle's transform itself.
 */
#include "velmora/heroes/vehicles/simple_path_follow_control_vehicle.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(SimplePathFollowControlVehicle);

void SimplePathFollowControlVehicle::Describe(TypeBuilder<SimplePathFollowControlVehicle>& t) {
  t.Field("_PathObject", &SimplePathFollowControlVehicle::_PathObject)
      .Field("_Laps", &SimplePathFollowControlVehicle::_Laps);
  DescribeVehicleControls(t);
  t.RunTime("_path", &SimplePathFollowControlVehicle::_path)
      .RunTime("_Speed", &SimplePathFollowControlVehicle::_Speed)
      .RunTime("_deltaPos", &SimplePathFollowControlVehicle::_deltaPos)
      .RunTime("angle", &SimplePathFollowControlVehicle::angle)
      .Field("_SlidingValue", &SimplePathFollowControlVehicle::_SlidingValue);
}

std::vector<Vector3> SimplePathFollowControlVehicle::Route(const std::vector<Vector3>& points,
                                                           float laps) {
  std::vector<Vector3> route;
  // Counts laps started: 2.5 laps pass for i = 0, 1 and 2 and give three copies of the points.
  // Zero or negative laps give an empty route.
  for (int i = 0; static_cast<float>(i) < laps; ++i) {
    route.insert(route.end(), points.begin(), points.end());
  }
  return route;
}

void SimplePathFollowControlVehicle::OnEnable() {
  Path3D* path = _PathObject.Value()->GetComponent<Path3D>();
  if (!path) throw MissingReference("the vehicle's _PathObject carries no Path3D");
  _path = Handle<Path3D>(*path);
  _travel.Clear();  // a component switched off and on again drives one route, not two
  _travel = Travel3DCurve(GetTransform(), Route(path->Points, _Laps.Value()), 0);
  // Set only once a route exists, so Finished() stays false for a vehicle that was never enabled
  // or whose path was missing.
  started_ = true;
}

void SimplePathFollowControlVehicle::OnFrame() {
  const float delta = GetTime().DeltaTime();
  Accelerate(delta);
  _travel.SetSpeed(_Speed);
  SlideAndSteer(delta);
}

}  // namespace Velmora
