#pragma once
// The timers of a world that timed out and wait, switched off, to serve another Wait: one list for
// plain timers and one for each kind of holder (a sound's entity with its AudioSource).
#include <utility>
#include <vector>

#include "velmora/host/core/handle.h"

namespace Velmora {

class WaitTimer;

struct WaitPool {
  // Each waits in the world's idle store; one whose entity was destroyed since is skipped.
  std::vector<std::pair<const void*, Handle<WaitTimer>>> free;
  // Timers made in this world, less those found destroyed on the list: the list keeps room for
  // all of them, made with them, so a timer going back to it never allocates.
  size_t made = 0;
};

}  // namespace Velmora
