#pragma once
// Reading a manager's section of the player record. A section that does not parse is logged and
// kept under "<name>.damaged", so the next save does not overwrite what the player had; the
// manager then starts from its defaults.
#include <optional>
#include <string>

#include "velmora/host/core/fault.h"
#include "velmora/host/core/log.h"
#include "velmora/host/files/record_json.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {

template <class R>
std::optional<R> ReadSavedSection(GameManager& game, const std::string& section, Log& log) {
  const std::string text = game._Data.GetExtraData(section);
  if (text.empty()) return std::nullopt;
  try {
    return FromJson<R>(text, "the \"" + section + "\" section");
  } catch (const Fault& fault) {
    const std::string kept = section + ".damaged";
    game._Data.SetExtraData(kept, text);
    log.Warning(std::string(fault.what()) + "; kept as the section \"" + kept +
                "\", starting from the defaults");
    return std::nullopt;
  }
}

}  // namespace Velmora
