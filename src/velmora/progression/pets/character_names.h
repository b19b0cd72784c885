#pragma once
// The speakers of cinematic dialogue and the playable characters.
namespace Velmora {

enum class CharacterNames : int { Unknown = 0, Player = 1, Lisa = 2, Elder = 3 };

}  // namespace Velmora
