#include "velmora/host/render/renderer.h"

#include <algorithm>

#include "velmora/host/camera/camera.h"
#include "velmora/host/render/backend/gl_canvas.h"
#include "velmora/host/render/backend/gl_context.h"
#include "velmora/host/render/backend/software_canvas.h"
#include "velmora/host/render/light.h"
#include "velmora/host/render/render_component.h"
#include "velmora/host/render/world_pass.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {

namespace {

struct Overlay {
  int order;
  Renderer::OverlayPass pass;
};

std::vector<Overlay>& Overlays() {
  static std::vector<Overlay> overlays;
  return overlays;
}

// Light from above, from the left and from behind the viewer.
const Vector3 kDefaultLightDirection = Math::Rotate(Math::Euler(50.f, -30.f, 0.f), Math::kForward);

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& item) {
  const Handle<T> h(item);
  if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, T& item) {
  std::erase(list, Handle<T>(item));
}

}  // namespace

void Renderer::AddOverlayPass(int order, OverlayPass pass) {
  auto& overlays = Overlays();
  overlays.push_back({order, pass});
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
}

Renderer::Renderer(World& world) : WorldService(world) {
  // Components enabled before the renderer existed.
  for (RenderComponent* c : world.FindAll<RenderComponent>()) {
    if (c->IsActiveAndEnabled()) Add(*c);
  }
  for (Light* l : world.FindAll<Light>()) {
    if (l->IsActiveAndEnabled()) Add(*l);
  }
}

Renderer::~Renderer() = default;

FrameCanvas& Renderer::Canvas() {
  if (canvas_) return *canvas_;
  std::string why = "software drawing asked for";
  GlContext* context = software_        ? nullptr
                       : windowContext_ ? windowContext_
                                        : HeadlessGlContext(why);
  if (context) {
    try {
      canvas_ = std::make_unique<GlCanvas>(*context);
    } catch (const std::exception& e) {
      why = e.what();
    }
  }
  Log& log = GetWorld().GetLog();
  if (canvas_) {
    log.Info("drawing through " + canvas_->Description() +
             (windowContext_ ? " in the window" : " headless"));
  } else {
    canvas_ = std::make_unique<SoftwareCanvas>();
    log.Info("drawing through the software renderer (no OpenGL: " + why + ")");
  }
  return *canvas_;
}

void Renderer::UseSoftwareDrawing() {
  software_ = true;
  windowContext_ = nullptr;
  canvas_.reset();
  framesDrawn_ = 0;
}

void Renderer::UseWindowContext(GlContext& context) {
  if (windowContext_ == &context) return;
  windowContext_ = &context;
  canvas_.reset();
  framesDrawn_ = 0;
}

bool Renderer::PresentToWindow() {
  auto* gl = dynamic_cast<GlCanvas*>(canvas_.get());
  if (!gl || !windowContext_ || &gl->Context() != windowContext_) return false;
  gl->PresentToWindow();
  return true;
}

std::string Renderer::DrawingPath() { return Canvas().Description(); }

void Renderer::Add(RenderComponent& component) { AddOnce(components_, component); }
void Renderer::Remove(RenderComponent& component) { RemoveFrom(components_, component); }
void Renderer::Add(Light& light) { AddOnce(lights_, light); }
void Renderer::Remove(Light& light) { RemoveFrom(lights_, light); }

void Renderer::EndFrame() {
  if (drawing_) Draw();
}

void Renderer::Draw() {
  World& world = GetWorld();
  Screen& screen = world.GetService<Screen>();
  FrameCanvas& canvas = Canvas();
  canvas.Resize(screen.Width(), screen.Height());
  const int width = canvas.Width(), height = canvas.Height();
  list_.Clear();

  Camera* camera = Camera::Drawing(world);
  canvas.Clear(camera ? camera->_BackgroundColor : clearColor);
  if (camera) {
    SceneLight light;
    light.ambient = ambient;
    light.direction = kDefaultLightDirection;
    for (const auto& h : lights_) {
      if (Light* l = h.TryGet(); l && l->IsActiveAndEnabled()) {
        light.direction = l->GetTransform().Forward();
        light.color = l->color;
        light.intensity = l->intensity;
        break;
      }
    }
    WorldPass pass(*camera, width, height, light, passStorage_);
    std::erase_if(components_, [](const Handle<RenderComponent>& h) { return !h; });
    for (const auto& h : components_) {
      const RenderComponent& c = h.Get();
      if (!c.IsActiveAndEnabled() || !pass.SeesLayer(c.GetEntity().Layer())) continue;
      try {
        c.Collect(pass);
      } catch (const std::exception& e) {
        world.LogFault(c, "drawing", e.what());
      }
    }
    pass.Finish(list_);
  }
  for (const Overlay& overlay : Overlays()) overlay.pass(world, list_, width, height);
  lastTriangles_ = list_.TriangleCount();
  canvas.Draw(list_);
  canvas.Finish();
  ++framesDrawn_;
}

FrameView Renderer::Frame() const { return canvas_ ? canvas_->View() : FrameView{}; }

Color Renderer::PixelAt(int x, int y) const { return Frame().PixelAt(x, y); }

void Renderer::SaveScreenshot(const std::string& path) const {
  if (framesDrawn_ == 0) throw Fault("no frame has been drawn to save as " + path);
  canvas_->SavePng(path);
}

}  // namespace Velmora
