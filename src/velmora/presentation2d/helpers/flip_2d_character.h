#pragma once
// Mirror a 2D character by the sign of its local x scale: 1 faces right, -1 left, and Flip swaps
// the two (for art drawn facing left). They face along an input axis, along their own movement, or
// away from another entity.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Flip2DCharacterToAxis : public Component {
  VELMORA_OBJECT(Flip2DCharacterToAxis, Component)
  static void Describe(TypeBuilder<Flip2DCharacterToAxis>& t);

 public:
  bool Flip = false;
  EntityReference _Object;
  FloatReference _Axis;

 protected:
  void OnFrame() override;
};

// On its first frame it compares with the origin, so a character placed right of it faces right.
class Flip2DCharacterToMoveDir : public Component {
  VELMORA_OBJECT(Flip2DCharacterToMoveDir, Component)
  static void Describe(TypeBuilder<Flip2DCharacterToMoveDir>& t);

 public:
  bool Flip = false;
  Vector3 _deltaPos{0, 0, 0};

 protected:
  void OnFrame() override;
};

class Flip2DCharacterToObjectDir : public Component {
  VELMORA_OBJECT(Flip2DCharacterToObjectDir, Component)
  static void Describe(TypeBuilder<Flip2DCharacterToObjectDir>& t);

 public:
  bool Flip = false;
  EntityReference _Object;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
