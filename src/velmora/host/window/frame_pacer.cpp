#include "velmora/host/window/frame_pacer.h"

#include <thread>

namespace Velmora {

FramePacer::FramePacer(double periodSeconds)
    : FramePacer(
          periodSeconds, [] { return Clock::now(); },
          [](Clock::time_point until) { std::this_thread::sleep_until(until); }) {}

FramePacer::FramePacer(double periodSeconds, std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : period_(periodSeconds), now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

double FramePacer::StartFrame(bool displayWaited) {
  const auto period = std::chrono::duration_cast<Clock::duration>(period_);
  if (!started_) {
    started_ = true;
    lastStart_ = now_();
    deadline_ = lastStart_ + period;
    return period_.count();
  }
  Clock::time_point now = now_();
  if (displayWaited) {
    deadline_ = now + period;  // the display keeps the beat
  } else {
    if (now < deadline_) {
      sleepUntil_(deadline_);
      now = now_();
    }
    // A frame that ran a whole period late starts the beat again from now.
    deadline_ = now - deadline_ >= period ? now + period : deadline_ + period;
  }
  const double delta = std::chrono::duration<double>(now - lastStart_).count();
  lastStart_ = now;
  return delta;
}

}  // namespace Velmora
