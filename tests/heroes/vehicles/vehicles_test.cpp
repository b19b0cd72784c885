// The movers and arcade vehicles: acceleration and coasting, steering scaled by speed, the lap
// route, the path vehicle driving its laps to the end, the chase camera, the helicopter and the
// velocity mover.
#include <gtest/gtest.h>

#include "velmora/heroes/vehicles/car_camera_follower.h"
#include "velmora/heroes/vehicles/simple_path_follow_control_vehicle.h"
#include "velmora/heroes/vehicles/velocity_move.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

class VehicleTest : public ::testing::Test {
 protected:
  // Each call adds another car to the same world. The model is a child of the car, so steering can
  // shift it in local space without moving the car itself. With a frame of 0.1 s, an acceleration
  // of 10 adds 1 to the speed per frame.
  SimpleTransformControlVehicle& Car() {
    Entity& car = t.Make("Car");
    Entity& model = t.Make("Model", &car);
    auto& v = car.AddComponent<SimpleTransformControlVehicle>();
    v._VehicelModel = Handle<Entity>(model);
    v._Accelaration = FloatReference(10);
    v._MaxSpeed = FloatReference(20);
    v._SteeringValue = FloatReference(1);
    v._MaxSteeringValue = FloatReference(100);
    return v;
  }
  Testing::TestWorld t{1, 0.1f};
};

TEST_F(VehicleTest, TheThrottleAcceleratesToTheTopSpeedAndAReleasedOneCoastsToAStandstill) {
  auto& car = Car();
  car._AccInput = FloatReference(1);
  t.Step();
  EXPECT_NEAR(car._Speed, 1, 1e-5f);
  // The speed gained in this frame is already used to move in it: 1 x 0.1 s = 0.1.
  EXPECT_NEAR(car.GetTransform().Position().z, 0.1f, 1e-5f);  // along its own forward axis
  // Thirty more frames would add 30, so the speed must be held at the limit of 20.
  t.Step(30);
  EXPECT_NEAR(car._Speed, 20, 1e-4f);
  car._AccInput = FloatReference(0);
  t.Step(10);
  EXPECT_NEAR(car._Speed, 19, 1e-4f);  // one unit per second
  // Coasting down from 19 takes 190 frames, so 300 leave plenty to spare. The comparison is exact
  // because the speed has to stop at 0, neither passing below it nor hovering around it.
  t.Step(300);
  EXPECT_EQ(car._Speed, 0);
}

TEST_F(VehicleTest, SteeringShiftsTheModelInProportionToTheSpeedUpToTen) {
  struct Case {
    float speed;
    float share;  // of full steering
  } cases[] = {{0, 0}, {5, 0.5f}, {10, 1}, {15, 1}};
  for (const Case& c : cases) {
    auto& car = Car();
    car._SteeringInput = FloatReference(1);
    car._SteeringRotation = false;
    car._Speed = c.speed;
    // With the limit equal to the starting speed, full throttle holds the speed steady: from 5 it
    // would rise to 6 and is cut back to 5. Without this the share would be measured at a changed
    // speed.
    car._MaxSpeed = FloatReference(c.speed);
    car._AccInput = FloatReference(1);
    t.Step();
    // One frame: x moves from 0 towards 1 by the share x delta x responsiveness.
    EXPECT_NEAR(car._VehicelModel->GetTransform().LocalPosition().x, c.share * 0.1f, 1e-5f)
        << c.speed;
    // The cars of earlier cases stay in the world, so each is switched off before the next case
    // steps it.
    car.GetEntity().SetActive(false);
  }
}

TEST_F(VehicleTest, TheRouteRepeatsThePointsOncePerLapStarted) {
  const std::vector<Vector3> p = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  EXPECT_EQ(SimplePathFollowControlVehicle::Route(p, 1).size(), 3u);
  EXPECT_EQ(SimplePathFollowControlVehicle::Route(p, 2).size(), 6u);
  // A started lap counts as a whole one: 1.5 laps round up to 2, giving 2 x 3 = 6 points, and zero
  // laps give an empty route.
  EXPECT_EQ(SimplePathFollowControlVehicle::Route(p, 1.5f).size(), 6u);
  EXPECT_TRUE(SimplePathFollowControlVehicle::Route(p, 0).empty());
}

TEST_F(VehicleTest, ThePathVehicleDrivesItsLapsToTheEndAtItsOwnSpeed) {
  Entity& track = t.Make("Track");
  track.AddComponent<Path3D>().Points = {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}};
  Entity& car = t.Make("Car");
  // The car is activated only after its path, laps and throttle are set, so its enable hooks find
  // a complete route.
  car.SetActive(false);
  auto& v = car.AddComponent<SimplePathFollowControlVehicle>();
  v._PathObject = EntityReference(Handle<Entity>(track));
  v._Laps = FloatReference(2);
  v._AccInput = FloatReference(1);
  v._Accelaration = FloatReference(20);
  v._MaxSpeed = FloatReference(30);
  car.SetActive(true);
  t.Step(3);
  // The traveller along the path has no speed of its own: it must match the speed that the
  // throttle has built up.
  EXPECT_NEAR(v._travel.Speed(), v._Speed, 1e-5f);
  // The count starts at 3 for the frames already stepped. The limit of 2000 frames keeps a vehicle
  // that never finishes from looping for ever.
  int frames = 3;
  while (!v.Finished() && frames < 2000) {
    t.Step();
    ++frames;
  }
  EXPECT_TRUE(v.Finished());
  // The route ends at the last point of the second lap and does not close back to the first point
  // at the origin.
  EXPECT_TRUE(Math::Equal(car.GetTransform().Position(), {0, 0, 20}));
  // Two laps of about 80 units at up to 30 per second: more than five seconds.
  EXPECT_GT(frames, 50);
}

TEST_F(VehicleTest, TheChaseCameraSitsBehindAndAboveAndLooksAtTheOffsetPoint) {
  Entity& car = t.Make("Car");
  car.GetTransform().SetPosition({10, 0, 0});
  car.GetTransform().SetEulerAngles({0, 90, 0});  // facing +x
  auto& cam = t.MakeWith<CarCameraFollower>("Camera");
  cam._Target = EntityReference(Handle<Entity>(car));
  cam._Distance = FloatReference(6);
  cam._Hight = FloatReference(3);
  // The look offset equals the camera's height, so the view is level and forward is exactly +x; a
  // different offset would tilt it. Six behind a car at x 10 that faces +x puts the camera at x 4,
  // and it must get there in one frame.
  cam._LookYOffset = FloatReference(3);
  t.Step();
  EXPECT_TRUE(Math::Equal(cam.GetTransform().Position(), {4, 3, 0}));
  EXPECT_TRUE(Math::Equal(cam.GetTransform().Forward(), {1, 0, 0}));
}

TEST_F(VehicleTest, TheHelicopterEasesItsInputAndMovesPerFrameOrSetsItsVelocity) {
  Entity& heli = t.Make("Helicopter");
  auto& body = heli.AddComponent<Rigidbody3D>();
  body._UseGravity = false;
  body.SetKinematic(true);
  auto& h = heli.AddComponent<SideScrollHelicpterControl>();
  h.JoysticInput = Vector3Reference(Vector3(1, -1, 0));
  h.Speed = FloatReference(2);
  h.Smooth = FloatReference(5);
  t.Step();
  // The easing factor is 5 x 0.1 = 0.5, which takes the input halfway from 0 to its target. The
  // position then moves by that input times the speed, 0.5 x 2 = 1, with no frame time in it.
  EXPECT_TRUE(Math::Equal(h._deltaInput, {0.5f, -0.5f, 0}));
  EXPECT_TRUE(Math::Equal(heli.GetTransform().Position(), {1, -1, 0}));  // per frame
  h.ControlMode = SideScrollHelicpterControl::Mode::Velocity;
  // Velocity mode needs a body that physics moves, whereas the transform mode before it ran on a
  // kinematic one.
  body.SetKinematic(false);
  t.StepWith(0.02f);
  // The easing goes on from the 0.5 reached earlier. The shorter frame gives a factor of 5 x 0.02
  // = 0.1, so x becomes 0.55 and the velocity 1.1.
  const float x = 0.5f + 0.5f * 0.1f;
  EXPECT_NEAR(body.Velocity().x, x * 2, 1e-4f);
}

TEST_F(VehicleTest, TheVelocityMoverKeepsTheVerticalVelocity) {
  Entity& mover = t.Make("Mover");
  auto& body = mover.AddComponent<Rigidbody3D>();
  body._UseGravity = false;
  auto& m = mover.AddComponent<VelocityMove>();
  body.SetVelocity({0, -2, 0});
  t.StepWith(0.02f);
  // The y of 9 must be dropped in favour of the body's own -2. No step follows, so Move has to set
  // the velocity immediately.
  m.Move({3, 9, 4});
  EXPECT_TRUE(Math::Equal(body.Velocity(), {3, -2, 4}));
}

}  // namespace
}  // namespace Velmora
