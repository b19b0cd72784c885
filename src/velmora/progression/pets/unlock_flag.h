#pragma once
// One entry of an unlock list, saved as a plain JSON true or false. (The record reader keeps no
// lists of bool, whose elements have no address; this is a bool that does.)
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

struct UnlockFlag {
  bool value = false;

  UnlockFlag() = default;
  UnlockFlag(bool unlocked) : value(unlocked) {}  // NOLINT: a flag reads and writes as a bool
  operator bool() const { return value; }         // NOLINT
  bool operator==(const UnlockFlag&) const = default;
};

static_assert(std::is_standard_layout_v<UnlockFlag> && sizeof(UnlockFlag) == sizeof(bool));

namespace detail {

// Read and written in the bool's place: the flag's address is its value's.
template <>
struct ValueTraits<UnlockFlag> {
  static ValueType Make() { return MakeScalar<UnlockFlag>(ValueKind::Bool, "bool"); }
};

}  // namespace detail

using UnlockList = std::vector<UnlockFlag>;

}  // namespace Velmora
