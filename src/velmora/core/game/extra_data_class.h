#pragma once
// One named section of the player record: a manager's own record as JSON text.
#include <string>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class ExtraDataClass {
  VELMORA_RECORD(ExtraDataClass)
  static void Describe(TypeBuilder<ExtraDataClass>& t);

  std::string _Name;
  std::string _Data;

  ExtraDataClass() = default;
  ExtraDataClass(std::string _name, std::string _data)
      : _Name(std::move(_name)), _Data(std::move(_data)) {}
  bool operator==(const ExtraDataClass&) const = default;
};

}  // namespace Velmora
