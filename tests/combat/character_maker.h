#pragma once
// Characters for tests: made switched off, given their maximum, then switched on (so the enable
// hook starts them at full health), optionally with a sprite.
#include <string>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora::Testing {

template <class T>
T& MakeCharacter(TestWorld& t, const std::string& name, float maxHealth, Vector3 at = {0, 0, 0},
                 Entity* parent = nullptr) {
  Entity& e = t.Make(name, parent);
  e.SetActive(false);
  e.GetTransform().SetPosition(at);
  e.AddComponent<SpriteRenderer>();
  T& character = e.AddComponent<T>();
  character.MaxHealth = FloatReference(maxHealth);
  e.SetActive(true);
  return character;
}

}  // namespace Velmora::Testing
