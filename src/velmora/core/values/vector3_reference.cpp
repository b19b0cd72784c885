/*
 * Resolves a vector from a constant, a shared Vector3Variable or three separate FloatReferences,
 * as Type directs. Reading accepts any Type and falls back to the components, while writing never
 * touches X, Y or Z.
 */
#include "velmora/core/values/vector3_reference.h"

#include "velmora/core/values/vector3_variable.h"

namespace Velmora {

void Vector3Reference::Describe(TypeBuilder<Vector3Reference>& t) {
  t.Field("Type", &Vector3Reference::Type)
      .Field("Constance", &Vector3Reference::Constance)
      .Field("Variable", &Vector3Reference::Variable)
      .Field("X", &Vector3Reference::X)
      .Field("Y", &Vector3Reference::Y)
      .Field("Z", &Vector3Reference::Z)
      .Short("Type", 0, "Constance", 1, "Variable");
}

Vector3 Vector3Reference::FromComponents() const {
  // Read in this order: each may draw from the shared random source.
  const float x = X.Value();
  const float y = Y.Value();
  const float z = Z.Value();
  // Built from named locals so the order of the reads stays plain.
  return {x, y, z};
}

Vector3 Vector3Reference::Value() const {
  if (Type == 0) return Constance;
  // A missing asset is no error on reading: control falls through to the components.
  if (Type == 1 && Variable) return Variable->Value;
  return FromComponents();
}

void Vector3Reference::SetValue(Vector3 value) {
  if (Type == 0) {
    Constance = value;
  } else if (Type == 1) {
    // Unlike Value(), a write has no fallback and throws when the asset is missing.
    if (!Variable) throw MissingReference("Vector3Variable");
    Variable->Value = value;
  }
}

}  // namespace Velmora
