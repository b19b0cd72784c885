#pragma once
// The fill fraction a bar shows for `current` out of `span`, as (1 / span) x current. A span of 0
// (a level 0 with no experience, a character whose maximum health is 0) shows an empty bar rather
// than infinity or NaN.
namespace Velmora {

inline float BarFill(float current, float span) { return span != 0 ? (1 / span) * current : 0; }

}  // namespace Velmora
