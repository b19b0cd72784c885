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

// A function-local static is built on first call, so a module may register its pass during static
// initialisation, whatever the order. The list is shared by all renderers in the process.
std::vector<Overlay>& Overlays() {
  static std::vector<Overlay> overlays;
  return overlays;
}

// Light from above, from the left and from behind the viewer.
const Vector3 kDefaultLightDirection = Math::Rotate(Math::Euler(50.f, -30.f, 0.f), Math::kForward);

// A component can be offered twice, by the constructor's search and by its own enable hook; a
// second entry would draw it twice.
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
  // The stable sort keeps passes of equal order in the sequence they were registered: orders 10,
  // 0, 10 run as 0, first 10, second 10.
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
  // The software choice outranks a window context, and a window context outranks a headless one.
  GlContext* context = software_        ? nullptr
                       : windowContext_ ? windowContext_
                                        : HeadlessGlContext(why);
  if (context) {
    try {
      // When the constructor throws, canvas_ stays empty, which is what sends control to the
      // software canvas below.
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
  damage_.Forget();
  framesDrawn_ = 0;
}

void Renderer::UseWindowContext(GlContext& context) {
  if (windowContext_ == &context) return;
  windowContext_ = &context;
  canvas_.reset();
  damage_.Forget();
  framesDrawn_ = 0;
}

bool Renderer::PresentToWindow() {
  auto* gl = dynamic_cast<GlCanvas*>(canvas_.get());
  // A canvas on a headless context has nothing to show in the window, and right after a switch
  // there is no canvas until the next draw.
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
  // The canvas is the whole device; the game draws in its screen, the letterbox band if there is
  // one, whose bars stay black.
  canvas.Resize(screen.DeviceWidth(), screen.DeviceHeight());
  const bool band = screen.Letterboxed();
  const int width = band ? screen.Width() : canvas.Width();
  const int height = band ? screen.Height() : canvas.Height();
  list_.Clear();

  Camera* camera = Camera::Drawing(world);
  const Color background = camera ? camera->_BackgroundColor : clearColor;
  if (band) {
    list_.AddRect(nullptr, {0, 0}, {static_cast<float>(width), static_cast<float>(height)},
                  background);
  }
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
  if (band) list_.Move(screen.Viewport().Min());
  lastTriangles_ = list_.TriangleCount();
  // Only what changed is drawn again; a frame like the last one is not drawn at all.
  const Color clear = band ? Color::Black() : background;
  const int canvasWidth = canvas.Width(), canvasHeight = canvas.Height();
  const Rect area = damage_.Update(list_, clear, canvasWidth, canvasHeight);
  lastFrameChanged_ = area.width > 0 && area.height > 0;
  if (lastFrameChanged_) {
    const bool whole = area.width >= static_cast<float>(canvasWidth) &&
                       area.height >= static_cast<float>(canvasHeight);
    if (band) {
      // The bars once, then nothing outside the band: the world reaches past its edges.
      if (whole) canvas.Clear(clear);
      const Rect& v = screen.Viewport();
      const float x0 = std::max(area.x, v.x), y0 = std::max(area.y, v.y);
      const float x1 = std::min(area.XMax(), v.XMax()), y1 = std::min(area.YMax(), v.YMax());
      canvas.LimitTo({x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)});
    } else if (!whole) {
      canvas.LimitTo(area);
    }
    canvas.Clear(clear);
    canvas.Draw(list_);
    canvas.Finish();
  }
  ++framesDrawn_;
}

FrameView Renderer::Frame() const { return canvas_ ? canvas_->View() : FrameView{}; }

Color Renderer::PixelAt(int x, int y) const { return Frame().PixelAt(x, y); }

void Renderer::SaveScreenshot(const std::string& path) const {
  if (framesDrawn_ == 0) throw Fault("no frame has been drawn to save as " + path);
  canvas_->SavePng(path);
}

}  // namespace Velmora
