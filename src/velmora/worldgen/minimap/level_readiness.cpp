/*
 * Reports the levels as ready when LevelManager::Ready() returns non-null.
 */
#include "velmora/worldgen/minimap/level_readiness.h"

#include "velmora/progression/levels/level_manager.h"

namespace Velmora {

bool LevelsReady() { return LevelManager::Ready() != nullptr; }

}  // namespace Velmora
