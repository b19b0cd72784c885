/*
 * Trigger events keep the list of enemies in reach, and each frame prunes it, sorts it by distance
 * from the parent and offers targets from it. The parent's component decides how: an archer tower,
 * a guard and a soldier each have their own branch, tried in that order. The volume must sit
 * directly under its defender, because only the immediate parent is looked at.
 */
#include "velmora/samples/td/tower_defense_range2d.h"

#include <algorithm>

#include "velmora/enemies/towerdefense/tower_defense_enemy2d.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_archer_tower.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_tower_soldire.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefenseRange2D);

void TowerDefenseRange2D::Describe(TypeBuilder<TowerDefenseRange2D>& t) {
  t.RunTime("_inRange", &TowerDefenseRange2D::_inRange);
}

void TowerDefenseRange2D::OnTriggerEnter2D(Entity& other) {
  if (!other.GetComponent<TowerDefenseEnemy2D>()) return;
  Handle<Entity> h(other);
  // An enemy already listed is not added again, so the list holds one entry for each enemy.
  if (std::find(_inRange.begin(), _inRange.end(), h) == _inRange.end()) _inRange.push_back(h);
}

void TowerDefenseRange2D::OnTriggerExit2D(Entity& other) {
  std::erase(_inRange, Handle<Entity>(other));
  Entity* owner = GetEntity().Parent();
  if (!owner) return;
  // Only the archer tower is told of the exit; a guard or soldier keeps the target it has.
  if (auto* archer = owner->GetComponent<TowerDefensePlayer2DArcherTower>()) {
    archer->TargetExit(other);
  }
}

void TowerDefenseRange2D::OnFrame() {
  // Pruning comes first because the sort and the loops below dereference the entries that remain.
  std::erase_if(_inRange, [](const Handle<Entity>& e) { return !TowerDefenseActive(e); });
  Entity* owner = GetEntity().Parent();
  if (!owner || _inRange.empty()) return;
  // Nearest first.
  const Vector3 here = owner->GetTransform().Position();
  std::sort(_inRange.begin(), _inRange.end(),
            [&](const Handle<Entity>& a, const Handle<Entity>& b) {
              // Squared distances sort in the same order as true distances and need no square
              // root.
              return Math::SqrMagnitude(a->GetTransform().Position() - here) <
                     Math::SqrMagnitude(b->GetTransform().Position() - here);
            });
  if (auto* archer = owner->GetComponent<TowerDefensePlayer2DArcherTower>()) {
    if (!TowerDefenseActive(archer->Target())) archer->Target(*_inRange.front());
  } else if (auto* guard = owner->GetComponent<TowerDefensePlayer2D>()) {
    // A guard is given a new enemy only when it is idle and has no live target, so a fight under
    // way is not interrupted.
    if (guard->_State != TowerDefensePlayer2D::States::Idle || TowerDefenseActive(guard->Target()))
      return;
    for (const Handle<Entity>& e : _inRange) {
      auto* enemy = e->GetComponent<TowerDefenseEnemy2D>();
      // An enemy that already has a live target is passed over, so a second guard picks the next
      // nearest free one.
      if (TowerDefenseActive(enemy->GetTarget())) continue;
      guard->Target(*e);
      enemy->SetTarget(Handle<Entity>(*owner));
      return;
    }
  } else if (auto* soldier = owner->GetComponent<TowerDefensePlayer2DTowerSoldire>()) {
    for (const Handle<Entity>& e : _inRange) {
      // Tested again on each pass: once an offer leaves the soldier with a live target the loop
      // ends, otherwise the next nearest enemy is offered.
      if (TowerDefenseActive(soldier->Target())) return;
      soldier->Target(*e);
    }
  }
}

}  // namespace Velmora
