#pragma once
// Readable C++ type names for fault lines.
#include <string>
#include <typeinfo>

namespace Velmora {

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf() {
  static const std::string name = DemangledName(typeid(T));
  return name;
}

}  // namespace Velmora
