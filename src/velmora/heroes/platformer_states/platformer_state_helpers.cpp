/*
 * Stateless helpers that the platformer states call with their own body, animator or ray settings,
 * so nothing is remembered between calls.
 */
#include "velmora/heroes/platformer_states/platformer_state_helpers.h"

#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora::PlatformerMoves {

bool GroundBelow(const Component& from, float distance, int mask) {
  const Vector3 p = from.GetTransform().Position();
  RayQuery query;
  query.length = distance;
  query.layerMask = mask;
  return from.GetWorld().GetService<Physics2DWorld>().Raycast({p.x, p.y}, {0, -1}, query);
}

void PlayAnimation(const Handle<Animator>& anim, const std::string& name) {
  if (anim && !name.empty()) anim->Play(name);
}

void Face(Rigidbody2D& body, float input) {
  Transform& tr = body.GetTransform();
  const Vector3 s = tr.LocalScale();
  // Both tests are strict, so a zero input keeps the last facing. An x scale of 2 would become 1
  // or -1, while y and z are carried over.
  if (input > 0) tr.SetLocalScale({1, s.y, s.z});
  if (input < 0) tr.SetLocalScale({-1, s.y, s.z});
}

void Run(Rigidbody2D& body, float input, float speed) {
  body.SetVelocity({input * speed, body.Velocity().y});
}

}  // namespace Velmora::PlatformerMoves
