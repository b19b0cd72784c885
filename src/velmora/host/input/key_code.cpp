/*
 * Translates between key codes and their names by searching one table built from
 * VELMORA_KEY_CODES, and registers the same table for reading enums by name.
 */
#include "velmora/host/input/key_code.h"

#include "velmora/host/reflection/enum_names.h"

namespace Velmora {
namespace {

struct KeyName {
  KeyCode key;
  const char* name;
};

// Expanding the list that also defines the enum keeps names and values in step: KEY(Space, 32)
// becomes {KeyCode::Space, "Space"}.
constexpr KeyName kKeyNames[] = {
#define VELMORA_KEY_NAME(name, value) {KeyCode::name, #name},
    VELMORA_KEY_CODES(VELMORA_KEY_NAME)
#undef VELMORA_KEY_NAME
};

}  // namespace

const char* KeyCodeName(KeyCode key) {
  for (const KeyName& k : kKeyNames) {
    if (k.key == key) return k.name;
  }
  return "None";
}

KeyCode KeyCodeFromName(std::string_view name) {
  for (const KeyName& k : kKeyNames) {
    if (name == k.name) return k.key;
  }
  return KeyCode::None;
}

// Scene files may name keys as KeyCodeName writes them.
static const bool kKeyNamesForFiles = [] {
  EnumNames names;
  // Runs during static initialization; the bool exists only to trigger it.
  for (const KeyName& k : kKeyNames) names.entries.push_back({k.name, static_cast<int64_t>(k.key)});
  return EnumNameRegistry::Register(typeid(KeyCode), std::move(names));
}();
}  // namespace Velmora
