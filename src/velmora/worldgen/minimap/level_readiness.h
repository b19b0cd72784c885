#pragma once
// Whether the levels manager has loaded its section, which the minimap waits for before it reads
// its own. The levels manager lives in progression/ (below this layer); until it is there to ask,
// the levels count as ready as soon as the game manager is.
namespace Velmora {

bool LevelsReady();

}  // namespace Velmora
