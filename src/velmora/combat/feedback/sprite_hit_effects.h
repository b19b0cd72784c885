#pragma once
// Red sprite flashes on a character's non-lethal damage. DamageHitEffect2D gives its sprite back
// its own tint 0.2 seconds after each hit, each hit on its own timer; DamageHitEffect2DAdvance runs
// one flash at a time and ignores hits during it.
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SpriteRenderer;

class DamageHitEffect2D : public Component {
  VELMORA_OBJECT(DamageHitEffect2D, Component)
  static void Describe(TypeBuilder<DamageHitEffect2D>& t);

 public:
  static constexpr float kFlashTime = 0.2f;

  Handle<SpriteRenderer> _renderer;

 protected:
  void OnCreate() override;

 private:
  void Flash();
};

class DamageHitEffect2DAdvance : public Component {
  VELMORA_OBJECT(DamageHitEffect2DAdvance, Component)
  static void Describe(TypeBuilder<DamageHitEffect2DAdvance>& t);

 public:
  static constexpr float kFlashTime = 0.2f;

  std::vector<Handle<SpriteRenderer>> _renderer;

  bool Flashing() const { return _start; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool _start = false;
  float _tang = 0;

  void Flash();
};

}  // namespace Velmora
