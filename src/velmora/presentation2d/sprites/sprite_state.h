#pragma once
// Swaps a sprite by the health of the character on its entity (a crate that cracks, then
// breaks): after each non-lethal hit, every entry whose _Health the health has fallen to shows its
// sprite, later entries over earlier ones, so list them from high thresholds to low.
#include <memory>
#include <vector>

#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ICharacterSignals;

class SpriteState : public Component {
  VELMORA_OBJECT(SpriteState, Component)
  static void Describe(TypeBuilder<SpriteState>& t);

 public:
  struct Logic {
    VELMORA_RECORD(SpriteState::Logic)
    static void Describe(TypeBuilder<Logic>& t);
    int _Health = 0;
    std::shared_ptr<Sprite> _Sprite;
  };

  Handle<SpriteRenderer> _Renderer;
  std::vector<Logic> Data;

  void RefreshSprite();

 protected:
  void OnFirstFrame() override;

 private:
  // The character: the component on this entity that gives damage signals and a "Health" value.
  Component* Character() const;
};

}  // namespace Velmora
