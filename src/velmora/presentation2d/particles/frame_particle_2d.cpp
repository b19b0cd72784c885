/*
 * Builds a temporary entity that plays a sprite sequence and lets a timer decide how long it
 * lives. The base class's combined event action leads to Particel, which can also be called
 * directly.
 */
#include "velmora/presentation2d/particles/frame_particle_2d.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/entity.h"
#include "velmora/presentation2d/sprites/sprite_animation_2d.h"

namespace Velmora {

void FrameParticle2D::Describe(TypeBuilder<FrameParticle2D>& t) {
  t.Field("_Count", &FrameParticle2D::_Count)
      .Field("_Fps", &FrameParticle2D::_Fps)
      .Field("_SizeMuliply", &FrameParticle2D::_SizeMuliply)
      .Field("_SortingLayer", &FrameParticle2D::_SortingLayer)
      .Field("_Color", &FrameParticle2D::_Color)
      .Field("_Sprites", &FrameParticle2D::_Sprites);
  t.Operation("Particel", &FrameParticle2D::Particel);
}

void FrameParticle2D::AfterCreated() {
  // An override replaces the base hook, so the base version has to be called explicitly before
  // this class adds its listener.
  CommenEvents::AfterCreated();
  _OnAllAction.Add([this] { Particel(); }, this);
}

void FrameParticle2D::Particel() {
  // The lifetime is the frame duration times the frames times the repeats: 6 sprites at 12 per
  // second played twice last 1 second.
  const float length = (1 / _Fps) * static_cast<float>(_Sprites.size()) * _Count;
  Wait life(length);
  Entity& e = life.Object();
  e.SetName("FrameParticle2D");
  // The position is taken once, so this class does not move a playing effect along with its
  // emitter.
  e.GetTransform().SetPosition(GetTransform().Position());
  e.GetTransform().SetLocalScale(Vector3{1, 1, 1} * _SizeMuliply);
  auto& renderer = e.AddComponent<SpriteRenderer>();
  renderer.sortingLayerName = _SortingLayer;
  renderer.color = _Color;
  // Filled before its first frame, which is when the sequence starts drawing.
  auto& animation = e.AddComponent<SpriteAnimation2D>();
  animation._Renderer = Handle<SpriteRenderer>(renderer);
  animation._Sprites = _Sprites;
  animation._Fps = _Fps;
}

VELMORA_REGISTER(FrameParticle2D);

}  // namespace Velmora
