#include "velmora/ui/text/ui_text_pop.h"

#include <memory>

#include "velmora/host/camera/camera.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

namespace {

World& PopWorld() {
  World* world = World::Current();
  if (!world) throw Fault("UiTextPop: no world is running");
  return *world;
}

Entity& MakePopLabel(World& world, const std::string& text) {
  Entity* canvas = world.Find(UiTextPop::kCanvasName);
  if (!canvas) throw Fault("UiTextPop needs an interface root entity named \"Canvas\"");
  Entity& entity = world.CreateEntity("textPop", canvas);
  entity.GetTransform().SetLocalScale({1, 1, 1});
  Text& label = entity.AddComponent<Text>();
  label.text = text;
  label.fontSize = UiTextPop::kFontSize;
  label.alignment = TextAnchor::MiddleCenter;
  label.horizontalOverflow = HorizontalWrapMode::Overflow;
  label.verticalOverflow = VerticalWrapMode::Overflow;
  label.raycastTarget = false;  // a number flying over a button must not swallow its touch
  try {
    label.font = Resources::Load<Font>(UiTextPop::kFontName);
  } catch (const Fault& error) {
    world.GetLog().Warning(std::string("UiTextPop: ") + error.what() + "; the default font shows");
  }
  return entity;
}

// Fully opaque through the middle of its life: a frame landing just short of the fade-in's end
// must not leave the text part-transparent until it fades out.
float PopAlphaAt(float p) {
  // `p` is the share of the life gone by: 0.1 gives 0.5, 0.5 gives 1 and 0.9 gives 0.5 again.
  if (p < 0.2f) return p / 0.2f;
  if (p > 0.8f) return (1 - p) / 0.2f;
  return 1;
}

}  // namespace

UiTextPop::UiTextPop(float lifeTime, std::string _text)
    : UiTextPop(PopWorld(), lifeTime, std::move(_text)) {}

// The label is declared before the Wait and so is made first: a missing canvas throws before any
// timer exists.
UiTextPop::UiTextPop(World& world, float lifeTime, std::string _text)
    : _TextObject(MakePopLabel(world, _text).GetComponent<Text>()), _wait(world, lifeTime) {
  // The time-out keeps a handle, so a label that was destroyed early is skipped.
  Handle<Entity> label(&_TextObject->GetEntity());
  World* owner = &world;
  _wait.OnTimeOutAction().Add([owner, label] {
    if (Entity* e = label.TryGet()) owner->Destroy(*e);
  });
}

void UiTextPop::SetFollowTransform(Entity& _transform, Vector3 _offset) {
  Animate(Handle<Entity>(&_transform), _offset, {0, 0, 0});
}

void UiTextPop::SetFollowTransformWithMove(Entity& _transform, Vector3 _offset,
                                           Vector3 _moveValue) {
  Animate(Handle<Entity>(&_transform), _offset, _moveValue);
}

void UiTextPop::SetOnlyMove(Vector3 _startPos, Vector3 _moveValue) {
  Animate(Handle<Entity>(), _startPos, _moveValue);
}

// Each call adds a tick and replaces none, so use one Set operation per pop: two ticks would both
// write the label's colour and position.
void UiTextPop::Animate(Handle<Entity> target, Vector3 point, Vector3 moveValue) {
  const Handle<Text> label = _TextObject;
  const Wait wait = _wait;
  World& world = label->GetWorld();
  // Where a followed target was last seen, so its text stays put once it is gone.
  auto anchor = std::make_shared<Vector3>(target ? target->GetTransform().Position() : Vector3{});
  // Held through a shared pointer because the tick's own captures are const, while this sum must
  // carry over from frame to frame.
  auto moved = std::make_shared<Vector3>(0, 0, 0);
  // Decided once, here: later a destroyed target would look just like the empty handle of
  // SetOnlyMove, and the text would lose its anchor and jump.
  const bool follows = static_cast<bool>(target);
  label->color.a = 0;  // invisible until the fade-in starts
  auto tick = [&world, label, wait, target, point, moveValue, anchor, moved, follows] {
    Text* text = label.TryGet();
    if (!text) return;
    text->color.a = PopAlphaAt(wait.Tang());
    *moved += moveValue * world.GetTime().DeltaTime();
    if (const Entity* e = target.TryGet()) *anchor = e->GetTransform().Position();
    // A target at (3, 0, 0) with the offset (0, 2, 0) and a move of (0, 1, 0) per second puts the
    // text at (3, 2.5, 0) after half a second.
    const Vector3 at = (follows ? *anchor : Vector3{0, 0, 0}) + point + *moved;
    if (Camera* camera = Camera::Main(world)) {
      const Vector3 screen = camera->WorldToScreenPoint(at);
      // The projected z is a depth, not a place on the screen, so it is dropped and the label
      // stays at z = 0.
      text->GetTransform().SetPosition({screen.x, screen.y, 0});
    }
  };
  wait.OnWaitAction().Add(tick, &*label);
}

}  // namespace Velmora
