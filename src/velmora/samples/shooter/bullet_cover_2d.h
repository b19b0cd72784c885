#pragma once
// Sample glue on a crate or wall: bullets (2D and top-down 2D, either side's) that reach its
// volume end there, so the hero and the gunmen can take cover behind it.
#include "velmora/host/scene/component.h"

namespace Velmora {

class BulletCover2D : public Component {
  VELMORA_OBJECT(BulletCover2D, Component)
  static void Describe(TypeBuilder<BulletCover2D>& t);

 protected:
  void OnTriggerEnter2D(Entity& other) override;
};

}  // namespace Velmora
