/*
 * Moves the hero to this component's own position when a hero becomes available. One component
 * tracks this with flags that are cleared on enable, the other by remembering which hero it placed
 * last, so a replacement hero is moved as well.
 */
#include "velmora/progression/levels/level_spawn.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/transform.h"
#include "velmora/core/game/current_hero.h"

namespace Velmora {

void LevelPlayerSpawnPos::Describe(TypeBuilder<LevelPlayerSpawnPos>& t) {
  t.Field("_renderr", &LevelPlayerSpawnPos::_renderr)
      .Field("_list", &LevelPlayerSpawnPos::_list)
      .RunTime("_done", &LevelPlayerSpawnPos::_done)
      .RunTime("_complete", &LevelPlayerSpawnPos::_complete);
}

void LevelPlayerSpawnPos::OnEnable() {
  // Clearing both flags makes the next frame with a hero place it again and replay the arrival.
  _done = false;
  _complete = false;
}

void LevelPlayerSpawnPos::OnFrame() {
  Entity* hero = CurrentHero();
  if (hero && !_done) {
    _anim.Start(_list);
    _anim._OnEnd.Add([this] { _complete = true; }, this);
    hero->GetTransform().SetPosition(GetTransform().Position());
    _done = true;
    // Nothing to play, or nowhere to show it: the arrival is over at once.
    if (_list.empty() || !_renderr) _complete = true;
  }
  // Runs from the placing frame on, so the first sprite shows without delay. If _renderr was empty
  // at placing, _complete is already set and it is not dereferenced.
  if (_done && !_complete) _renderr->sprite = _anim.Run();
}

void SetPlayerSpawnPosition::Describe(TypeBuilder<SetPlayerSpawnPosition>& t) {
  t.RunTime("_deltaPlayer", &SetPlayerSpawnPosition::_deltaPlayer);
}

void SetPlayerSpawnPosition::OnFrame() {
  GameManager* game = GameManager::_Instance.TryGet();
  Component* hero = game ? game->_Player.TryGet() : nullptr;
  // The handle starts empty, so the first hero differs from it and is placed. After that the same
  // hero may walk freely until another one is published.
  if (!hero || hero == _deltaPlayer.TryGet()) return;
  hero->GetEntity().GetTransform().SetPosition(GetTransform().Position());
  _deltaPlayer = Handle<Component>(*hero);
}

VELMORA_REGISTER(LevelPlayerSpawnPos);
VELMORA_REGISTER(SetPlayerSpawnPosition);

}  // namespace Velmora
