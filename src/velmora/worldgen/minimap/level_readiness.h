#pragma once
// Whether the levels manager has loaded its section, which the minimap waits for before it reads
// its own: true once LevelManager::_Instance exists and its _init is set.
namespace Velmora {

bool LevelsReady();

}  // namespace Velmora
