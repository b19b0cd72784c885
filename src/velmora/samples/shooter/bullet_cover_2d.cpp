#include "velmora/samples/shooter/bullet_cover_2d.h"

#include "velmora/combat/projectiles/bullet_2d.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(BulletCover2D);

void BulletCover2D::Describe(TypeBuilder<BulletCover2D>&) {}

void BulletCover2D::OnTriggerEnter2D(Entity& other) {
  if (other.GetComponent<BulletTopdown2D>() || other.GetComponent<Bullet2D>()) {
    other.SetActive(false);
  }
}

}  // namespace Velmora
