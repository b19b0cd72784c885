#include "velmora/progression/screens/player_hud.h"

#include "velmora/combat/character/base_character.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/ui/widgets/bar_fill.h"

namespace Velmora {
namespace {

// The game manager while it has a hero, else null.
GameManager* ManagerWithHero() {
  GameManager* manager = GameManager::_Instance.TryGet();
  return manager && manager->_Player ? manager : nullptr;
}

}  // namespace

void UiPlayerLevel::Describe(TypeBuilder<UiPlayerLevel>& t) {
  t.Needs("GameManager", "to show the level of the player record");
  t.RunTime("_text", &UiPlayerLevel::_text);
}

void UiPlayerLevel::OnFirstFrame() { _text = GetComponent<Text>(); }

void UiPlayerLevel::OnFrame() {
  const GameManager* manager = ManagerWithHero();
  if (!manager) return;
  // The level comes from the player record; the hero's presence is merely the condition for
  // showing it.
  _text->text = FormatNumber(static_cast<long long>(manager->_Data._PlayerLevel));
}

void UiPlayerXpBar::Describe(TypeBuilder<UiPlayerXpBar>& t) {
  t.Needs("GameManager", "to show the experience of the player record");
  t.RunTime("_bar", &UiPlayerXpBar::_bar);
}

void UiPlayerXpBar::OnFirstFrame() { _bar = GetComponent<Image>(); }

void UiPlayerXpBar::OnFrame() {
  const GameManager* manager = ManagerWithHero();
  if (!manager) return;
  const GameManagerData& record = manager->_Data;
  _bar->fillAmount =
      BarFill(record._CurrentXp, static_cast<float>(record._PlayerLevel) * kExperiencePerLevel);
}

void UiPlayerHealthBar::Describe(TypeBuilder<UiPlayerHealthBar>& t) {
  t.Needs("GameManager", "to show the health of the hero it knows");
  t.RunTime("_bar", &UiPlayerHealthBar::_bar);
}

void UiPlayerHealthBar::OnFirstFrame() { _bar = GetComponent<Image>(); }

void UiPlayerHealthBar::OnFrame() {
  const GameManager* manager = ManagerWithHero();
  if (!manager) return;
  const auto* hero = dynamic_cast<const BaseCharacter*>(manager->_Player.TryGet());
  if (!hero) throw MissingReference("BaseCharacter");
  _bar->fillAmount = BarFill(hero->Health.Value(), hero->MaxHealth.Value());
}

VELMORA_REGISTER(UiPlayerLevel);
VELMORA_REGISTER(UiPlayerXpBar);
VELMORA_REGISTER(UiPlayerHealthBar);

}  // namespace Velmora
