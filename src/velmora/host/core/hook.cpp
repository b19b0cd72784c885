/*
 * Gives a hook kind its method name, so Hook::Frame reads "OnFrame"; Count gives a question mark.
 */
#include "velmora/host/core/hook.h"

namespace Velmora {

const char* HookName(Hook hook) {
  switch (hook) {
#define VELMORA_HOOK_NAME(kind, method) \
  case Hook::kind:                      \
    return #method;
    VELMORA_HOOK_KINDS(VELMORA_HOOK_NAME)
#undef VELMORA_HOOK_NAME
    case Hook::Count:
      break;
  }
  return "?";
}

}  // namespace Velmora
