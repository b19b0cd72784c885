#pragma once
// Paces a window's frames: each frame starts at its deadline, one period after the last one's,
// so the loop rests between frames instead of spinning. Deadlines follow each other rather than
// the moment the last frame ended, so oversleeping does not add up and 60 frames a second stay
// 60; a frame that ran late moves the next deadline on rather than rushing to catch up. When the
// last frame already waited for the display (a swap that waits for the vertical blank), it is not
// made to wait again.
//
//   FramePacer pacer(1.0 / 60);
//   for (;;) {
//     const double delta = pacer.StartFrame(window.Present(renderer));  // sleeps if need be
//     world.Step(delta);
//   }
#include <chrono>
#include <functional>

namespace Velmora {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double periodSeconds);
  // For tests: a clock to read and a way to wait until a time.
  FramePacer(double periodSeconds, std::function<Clock::time_point()> now,
             std::function<void(Clock::time_point)> sleepUntil);

  // Waits for this frame's deadline, unless `displayWaited`, and returns the seconds since the
  // last frame started (one period for the first frame).
  double StartFrame(bool displayWaited);

  double Period() const { return period_.count(); }

 private:
  std::chrono::duration<double> period_;
  std::function<Clock::time_point()> now_;
  std::function<void(Clock::time_point)> sleepUntil_;
  Clock::time_point deadline_{}, lastStart_{};
  bool started_ = false;
};

}  // namespace Velmora
