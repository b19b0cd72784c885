#pragma once
// Frame time as components see it. Inside physics-step hooks DeltaTime() is the fixed step.
#include <cstdint>

namespace Velmora {

class Time {
 public:
  float DeltaTime() const { return delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  // Scaled seconds since the world started, at the beginning of this frame.
  float TimeSinceStart() const { return static_cast<float>(time_); }
  float UnscaledTimeSinceStart() const { return static_cast<float>(unscaledTime_); }
  float FixedDeltaTime() const { return fixedDelta_; }
  float TimeScale() const { return timeScale_; }
  int64_t FrameCount() const { return frameCount_; }
  bool InPhysicsStep() const { return inPhysicsStep_; }

  void SetFixedDeltaTime(float step) { fixedDelta_ = step > 0 ? step : fixedDelta_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  void SetMaxStepsPerFrame(int steps) { maxSteps_ = steps < 1 ? 1 : steps; }
  int MaxStepsPerFrame() const { return maxSteps_; }
  // The longest frame a clock-driven loop should hand to World::Step; a stall beyond it slows the
  // game down instead. Steps with a fixed delta (headless, tests) are taken as they are.
  static constexpr float kMaxDelta = 0.3333333f;

 private:
  friend class World;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float frameDelta_ = 0;  // the scaled frame delta, restored after the physics steps
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedAccumulator_ = 0;
  float fixedDelta_ = 0.02f;
  float timeScale_ = 1;
  int maxSteps_ = 8;
  int64_t frameCount_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace Velmora
