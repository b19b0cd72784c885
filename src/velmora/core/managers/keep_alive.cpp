#include "velmora/core/managers/keep_alive.h"

#include "velmora/host/scene/world.h"

namespace Velmora::KeepAliveRule {

// The duplicate's entity is not marked: it is gone at the end of the frame anyway, and marking a
// child entity would carry its whole root, siblings included, into the keep-alive scene.
void Yield(Component& duplicate) { duplicate.GetWorld().Destroy(duplicate.GetEntity()); }

void Keep(Component& winner) { winner.GetWorld().KeepAlive(winner.GetEntity()); }

}  // namespace Velmora::KeepAliveRule
