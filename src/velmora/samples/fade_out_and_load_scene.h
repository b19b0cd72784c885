#pragma once
// Sample glue for a restart or a change of level: fades the screen out through the scene's fade,
// then loads a scene (the active one again when _SceneName is empty). Without a fade the scene
// loads at once. Pressed again while the fade runs, it does nothing more.
#include <string>

#include "velmora/host/scene/component.h"

namespace Velmora {

class FadeOutAndLoadScene : public Component {
  VELMORA_OBJECT(FadeOutAndLoadScene, Component)
  static void Describe(TypeBuilder<FadeOutAndLoadScene>& t);

 public:
  std::string _SceneName;

  void Load();

 private:
  bool _loading = false;

  void LoadNow();
};

}  // namespace Velmora
