#pragma once
// A canvas with touch controls on it, a hub, and fingers pushed through the input service.
#include <gtest/gtest.h>

#include "velmora/host/input/input.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/input/hub/easy_input_manager.h"

namespace Velmora::Testing {

class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = &t.MakeWith<Canvas>("Canvas").GetEntity();
    hub_ = &t.MakeWith<EasyInputManager>("Input");
  }

  // An element centred at `centre` that pressing selects (unless `selectable` is false), with the
  // control T on it.
  template <class T>
  T& Control(const std::string& name, Vector2 centre, Vector2 size = {100, 100},
             bool selectable = true) {
    Entity& e = t.Make(name, canvas_);
    e.AddComponent<RectTransform>().size = size;
    e.GetTransform().SetPosition({centre.x, centre.y, 0});
    e.AddComponent<Image>();
    if (selectable) e.AddComponent<Selectable>();
    return e.AddComponent<T>();
  }

  Input& In() { return t->GetService<Input>(); }
  // Each call is one frame carrying that finger event.
  void Down(int finger, Vector2 at) { Frame(InputEvent::FingerDown(finger, at)); }
  void Move(int finger, Vector2 to) { Frame(InputEvent::FingerMove(finger, to)); }
  void Up(int finger, Vector2 at) { Frame(InputEvent::FingerUp(finger, at)); }
  void Frame(const InputEvent& e) {
    In().Push(e);
    t.Step();
  }

  TestWorld t;
  Entity* canvas_ = nullptr;
  EasyInputManager* hub_ = nullptr;
};

}  // namespace Velmora::Testing
