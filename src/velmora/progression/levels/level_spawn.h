#pragma once
// Where the hero arrives in a scene. LevelPlayerSpawnPos places the hero once per enable and
// plays an arrival animation on its sprite; SetPlayerSpawnPosition places each new hero once.
#include <memory>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/presentation2d/sprites/sprite_animation.h"

namespace Velmora {

class SpriteRenderer;
class Sprite;

class LevelPlayerSpawnPos : public Component {
  VELMORA_OBJECT(LevelPlayerSpawnPos, Component)
  static void Describe(TypeBuilder<LevelPlayerSpawnPos>& t);

 public:
  Handle<SpriteRenderer> _renderr;
  SpriteAnimation _anim;
  std::vector<std::shared_ptr<Sprite>> _list;  // the arrival animation's frames

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  bool _done = false;
  bool _complete = false;
};

class SetPlayerSpawnPosition : public Component {
  VELMORA_OBJECT(SetPlayerSpawnPosition, Component)
  static void Describe(TypeBuilder<SetPlayerSpawnPosition>& t);

 protected:
  void OnFrame() override;

 private:
  Handle<Component> _deltaPlayer;  // the hero last placed
};

}  // namespace Velmora
