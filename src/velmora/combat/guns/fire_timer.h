#pragma once
// The rhythm every shooter shares, with t its throttle and P its period: while t < P, a frame
// that finds t at exactly 0 fires, and every such frame adds its delta; the frame that finds t at
// P or more only sets t back to 0. So the first shot comes in the first timed frame and the next
// one frame after t has reached P.
namespace Velmora {

enum class FireTimerStep { Fire, Gather, Restart };

// Advances the throttle by one frame and says what the frame was.
inline FireTimerStep StepFireTimer(float& tang, float period, float delta) {
  if (tang < period) {
    const bool fire = tang == 0;
    tang += delta;
    return fire ? FireTimerStep::Fire : FireTimerStep::Gather;
  }
  tang = 0;
  return FireTimerStep::Restart;
}

}  // namespace Velmora
