#pragma once
// A fingerprint of everything a run can change: every entity's name, flags and local placement,
// every component's reflected fields, and the random source. Two runs with the same seed and the
// same input must end with the same hash; tests and the player's summary use it.
#include <cstdint>
#include <string>

namespace Velmora {

class World;

uint64_t StateHash(const World& world);
// Sixteen hex digits.
std::string StateHashText(const World& world);

}  // namespace Velmora
