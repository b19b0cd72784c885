#pragma once
// The pace of the child checks: the frame delta adds up while below 1 second, and the first frame
// that begins at 1 second or more runs the check and starts again from 0 (a little over once a
// second).
namespace Velmora {

// True when this frame runs the check.
inline bool ChildCheckDue(float& tang, float delta) {
  if (tang < 1) {
    tang += delta;
    return false;
  }
  tang = 0;
  return true;
}

}  // namespace Velmora
