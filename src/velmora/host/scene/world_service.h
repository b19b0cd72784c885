#pragma once
// A host service (physics, input, animation, rendering...) that takes part in the frame. The world
// calls each stage in the frame order; a service overrides the stages it needs.
namespace Velmora {

class World;

class WorldService {
 public:
  explicit WorldService(World& world) : world_(world) {}
  virtual ~WorldService() = default;
  WorldService(const WorldService&) = delete;
  WorldService& operator=(const WorldService&) = delete;

  World& GetWorld() const { return world_; }
  // Wall-clock seconds spent in this service's frame stages since it was made (debug views).
  double SecondsSpent() const { return secondsSpent_; }

  // Lower runs first within a stage.
  virtual int Priority() const { return 0; }
  // Input and the interface event system, before any hook of the frame.
  virtual void BeginFrame() {}
  // One fixed step of simulation, after the physics-step hooks; trigger hooks are raised here.
  virtual void Simulate(float /*step*/) {}
  // After frame hooks and routines: cross-fades take effect, animation events fire, tweens move.
  virtual void AnimationUpdate(float /*delta*/) {}
  // After late-frame hooks: became-visible and became-invisible.
  virtual void VisibilityUpdate() {}
  // After deferred destroys and scene loads: drawing and presenting the frame.
  virtual void EndFrame() {}

 private:
  friend class World;
  World& world_;
  double secondsSpent_ = 0;
};

}  // namespace Velmora
