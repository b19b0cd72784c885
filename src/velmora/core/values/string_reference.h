#pragma once
// A designer text: a constant or a StringVariable asset (with the asset's list modes).
#include <memory>
#include <string>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class StringVariable;

class StringReference {
  VELMORA_RECORD(StringReference)
  static void Describe(TypeBuilder<StringReference>& t);

  bool IsConstant = true;
  std::string Constance;
  std::shared_ptr<StringVariable> Variable;

  StringReference() = default;
  explicit StringReference(std::string constant) : Constance(std::move(constant)) {}

  // Refers to text owned by this reference or its asset: copy it before changing either.
  const std::string& Value() const;
  // Constance, or the asset's stored Value.
  void SetValue(std::string value);
};

}  // namespace Velmora
