#pragma once
// The player's HUD: the level as text, the experience bar and the hero's health bar, read from the
// player record and the published hero. Each finds its widget on its own entity at its first frame
// and does nothing while there is no game manager or no hero.
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class UiPlayerLevel : public Component {
  VELMORA_OBJECT(UiPlayerLevel, Component)
  static void Describe(TypeBuilder<UiPlayerLevel>& t);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<Text> _text;
};

// A level spans _PlayerLevel x 1000 experience.
class UiPlayerXpBar : public Component {
  VELMORA_OBJECT(UiPlayerXpBar, Component)
  static void Describe(TypeBuilder<UiPlayerXpBar>& t);

  static constexpr float kExperiencePerLevel = 1000;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<Image> _bar;
};

class UiPlayerHealthBar : public Component {
  VELMORA_OBJECT(UiPlayerHealthBar, Component)
  static void Describe(TypeBuilder<UiPlayerHealthBar>& t);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<Image> _bar;
};

}  // namespace Velmora
