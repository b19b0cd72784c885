/*
 * Demangles a type's name and drops a leading "Velmora::"; if demangling fails, the raw name is
 * used.
 */
#include "velmora/host/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Velmora {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free has to release it.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string result = status == 0 && name ? name.get() : type.name();
  constexpr std::string_view prefix = "Velmora::";
  if (result.rfind(prefix, 0) == 0) result.erase(0, prefix.size());
  return result;
}

}  // namespace Velmora
