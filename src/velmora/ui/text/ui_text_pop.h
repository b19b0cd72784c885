#pragma once
// A floating text made on the fly (not a component): a label under the interface root "Canvas"
// that lives `lifeTime` seconds. One of the Set operations makes it fade in over the first fifth of
// its life, show fully, fade out over the last fifth, and follow a world point on the screen every
// frame. Without one it stays where it was made, unfaded, until its time is up.
//
//   UiTextPop pop(1.f, "+10");
//   pop.SetFollowTransformWithMove(hero, {0, 2, 0}, {0, 1, 0});
//
// Floating texts never stop touches. A target destroyed while followed leaves the text where it
// last was, still moving by its move value.
#include <string>

#include "velmora/core/timing/wait.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class World;

class UiTextPop {
 public:
  static constexpr const char* kCanvasName = "Canvas";
  static constexpr const char* kFontName = "OpenSans-ExtraBoldItalic";
  // Pixels at the canvas's reference size: under a canvas scaler the text grows and shrinks with
  // the screen, and reads on a phone.
  static constexpr int kFontSize = 32;

  // In the world whose frame is running. Throws Fault when there is no entity named "Canvas".
  UiTextPop(float lifeTime, std::string _text);
  UiTextPop(World& world, float lifeTime, std::string _text);

  // World units; move values per second.
  void SetFollowTransform(Entity& _transform, Vector3 _offset);
  void SetFollowTransformWithMove(Entity& _transform, Vector3 _offset, Vector3 _moveValue);
  void SetOnlyMove(Vector3 _startPos, Vector3 _moveValue);

  Handle<Text> _TextObject;  // the created label
  Wait _wait;                // its lifetime

 private:
  void Animate(Handle<Entity> target, Vector3 point, Vector3 moveValue);
};

}  // namespace Velmora
