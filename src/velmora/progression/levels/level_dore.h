#pragma once
// A door between two scenes of an open world. While it is on screen and the hero comes within 6
// units, the screen fades out and the other scene of the pair loads. A locked door (one the hero
// arrived next to) waits until the hero has walked 6 units or more away once.
#include <string>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class LevelDore : public Component {
  VELMORA_OBJECT(LevelDore, Component)
  static void Describe(TypeBuilder<LevelDore>& t);

 public:
  // The first and third parts of a name are the two scenes the door joins.
  enum class DoreEnum : int {
    None = 0,
    W0_0_W1_0 = 1,
    W1_1_W2_0 = 2,
    W2_1_W3_0 = 3,
    W3_1_W4_0 = 4,
  };

  static constexpr float kEnterDistance = 6;

  DoreEnum _Dore = DoreEnum::None;
  std::string _CurrentDoreName;  // for the designer only
  bool _LoopLocked = false;

  // Loads the scene on the other side and plays the teleport sound.
  void Enter();
  // The scene the door leads to from `activeScene`; empty for a door that joins nothing.
  static std::string TargetScene(DoreEnum dore, const std::string& activeScene);

 protected:
  void OnFrame() override;
  void OnBecameVisible() override { _isScreen = true; }
  void OnBecameInvisible() override { _isScreen = false; }

 private:
  bool _isScreen = false;
};

}  // namespace Velmora
