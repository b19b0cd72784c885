#include "velmora/progression/skills/easy_skill_item.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(EasySkillItem);

void EasySkillItem::Describe(TypeBuilder<EasySkillItem>& t) {
  t.Needs("EasySkillManager", "to offer the skill it carries");
  t.Field("_Data", &EasySkillItem::_Data)
      .Field("_parent", &EasySkillItem::_parent)
      .RunTime("_init", &EasySkillItem::_init)
      .RunTime("y", &EasySkillItem::y)
      .RunTime("_inScreen", &EasySkillItem::_inScreen);
}

void EasySkillItem::SetSkill(const EasySkillManager::SkillClass& skill) {
  _Data = skill;
  _init = false;
}

void EasySkillItem::OnFrame() {
  ChooseModel();
  // Runs before the mark is read below, so a claim made now raises the model in the same frame.
  if (_inScreen) FollowHero();
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  const bool nearest = book && book->_ClosestObject.TryGet() == &GetEntity();
  y = nearest ? kRaisedHeight : 0;
  if (Entity* parent = _parent.TryGet()) {
    Transform& model = parent->GetTransform();
    // Covers a share of the remaining way: at 0.02 s the factor is 0.1, so a rise from 0 to 10
    // begins with 1.
    const float height = Math::Lerp(model.LocalPosition().y, y, GetTime().DeltaTime() * kRiseRate);
    model.SetLocalPosition(Vector3(0, height, 0));
  }
}

void EasySkillItem::ChooseModel() {
  // An item without a skill leaves _init false, so the choice is tried again next frame.
  if (_init || _Data.IsEmpty()) return;
  if (Entity* parent = _parent.TryGet()) {
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
      parent->Child(i).SetActive(static_cast<int>(i) == _Data._PresetIndex);
    }
  }
  _init = true;
}

void EasySkillItem::FollowHero() {
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  GameManager* game = GameManager::_Instance.TryGet();
  if (!book || !game) return;
  Component* hero = game->_Player.TryGet();
  if (!hero) return;
  const Vector3 from = hero->GetTransform().Position();
  const float d = Math::Distance(from, GetTransform().Position());
  Entity* closest = book->_ClosestObject.TryGet();
  if (d < kReach) {
    // The strict comparison leaves the mark with its holder on a tie; a holder at 4 loses it to an
    // item at 3.
    if (!closest ||
        (closest != &GetEntity() && d < Math::Distance(from, closest->GetTransform().Position()))) {
      book->_ClosestObject = Handle<Entity>(GetEntity());
    }
  } else if (closest == &GetEntity()) {
    book->_ClosestObject = Handle<Entity>();
  }
}

void EasySkillItem::OnBecameInvisible() {
  _inScreen = false;
  LetGoOfNearest();
}

void EasySkillItem::OnDisable() { LetGoOfNearest(); }

void EasySkillItem::LetGoOfNearest() {
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  // Only the holder may clear the mark, otherwise a departing item would wipe another's claim.
  if (book && book->_ClosestObject.TryGet() == &GetEntity())
    book->_ClosestObject = Handle<Entity>();
}

}  // namespace Velmora
