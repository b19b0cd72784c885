#pragma once
// velmora-play PATH --edit-script FILE: the script's edits made to PATH's scene without a window,
// and nothing played. One line per save, then one summary line; design-rule findings of the
// edited text follow as warnings.
#include "player_options.h"

namespace Velmora {

// Returns the exit code: 0 done, 2 for a bad PATH, script or line (its message on stderr).
int RunEditScriptCommand(const PlayerOptions& options);

}  // namespace Velmora
