#pragma once
// A canvas on a small headless screen, and helpers to place elements on it in pixels.
#include "host/render/render_fixture.h"
#include "velmora/host/input/input.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/event_system.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"

namespace Velmora::Testing {

class UiTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    canvas_ = &t.MakeWith<Canvas>("Canvas").GetEntity();
  }

  // An element with a plain image, its pivot (the centre) at `centre`.
  Image& Element(const std::string& name, Vector2 centre, Vector2 size, Entity* parent = nullptr) {
    Entity& e = t.Make(name, parent ? parent : canvas_);
    e.AddComponent<RectTransform>().size = size;
    e.GetTransform().SetPosition({centre.x, centre.y, 0});
    return e.AddComponent<Image>();
  }

  Button& MakeButton(const std::string& name, Vector2 centre, bool interactable = true) {
    Image& image = Element(name, centre, {40, 20});
    Button& button = image.GetEntity().AddComponent<Button>();
    button.interactable = interactable;
    return button;
  }

  Input& In() { return t->GetService<Input>(); }
  EventSystem& Events() { return t->GetService<EventSystem>(); }

  Entity* canvas_ = nullptr;
};

}  // namespace Velmora::Testing
