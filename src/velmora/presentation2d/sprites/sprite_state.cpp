/*
 * Listens to the damage signal of the character on the same entity and picks a sprite from its
 * health after a hit. The character is found by what it offers, a signal interface and a described
 * Health field, so this code needs no knowledge of its class. It is searched for again at each
 * refresh, and a missing one throws.
 */
#include "velmora/presentation2d/sprites/sprite_state.h"

#include "velmora/core/events/character_signals.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

namespace {

// The character's Health, read through its description: characters live in a layer above.
const FloatReference* CharacterHealthOf(Component& character) {
  const FloatReference* health = nullptr;
  character.Type().ForEachField(character, [&](const FieldInfo& field, void* value) {
    if (field.name == "Health" && field.type == ValueTypeOf<FloatReference>()) {
      // The cast relies on the type comparison above; a field that merely shares the name is
      // passed over.
      health = static_cast<const FloatReference*>(value);
    }
  });
  return health;
}

}  // namespace

void SpriteState::Logic::Describe(TypeBuilder<Logic>& t) {
  t.Field("_Health", &Logic::_Health).Field("_Sprite", &Logic::_Sprite);
}

void SpriteState::Describe(TypeBuilder<SpriteState>& t) {
  t.Field("_Renderer", &SpriteState::_Renderer).Field("Data", &SpriteState::Data);
  t.Operation("RefreshSprite", &SpriteState::RefreshSprite);
}

Component* SpriteState::Character() const {
  for (Component* c : GetEntity().GetComponents<Component>()) {
    // Both conditions matter: RefreshSprite uses the health pointer without a check of its own.
    if (dynamic_cast<ICharacterSignals*>(c) && CharacterHealthOf(*c)) return c;
  }
  return nullptr;
}

void SpriteState::OnFirstFrame() {
  Component* character = Character();
  if (!character) throw MissingReference("BaseCharacter");
  dynamic_cast<ICharacterSignals&>(*character)
      .DamageSignal()
      .Add(this, &SpriteState::RefreshSprite);
}

void SpriteState::RefreshSprite() {
  Component* character = Character();
  if (!character) throw MissingReference("BaseCharacter");
  const float health = CharacterHealthOf(*character)->Value();
  // The loop has no early exit, so the last match wins: with entries at 50 and then 20, a health
  // of 15 matches both and ends on the sprite for 20. With a health of 60 neither matches and the
  // renderer keeps its sprite.
  for (const Logic& entry : Data) {
    if (health <= static_cast<float>(entry._Health)) _Renderer->sprite = entry._Sprite;
  }
}

VELMORA_REGISTER(SpriteState);

}  // namespace Velmora
