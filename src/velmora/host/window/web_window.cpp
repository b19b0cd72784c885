// The window in the browser: the page's canvas, filling the page at the device's pixel density.
// Touches, the mouse and keys come from the browser's events; frames are shown by the browser after
// each animation frame. What a browser has no room for: the title goes to the page's title, the
// game's own resolution and full-screen requests are not applied (the canvas follows the page), and
// Escape does not quit (the page stays; closing the tab ends the game).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "velmora/host/input/backend/web_keys.h"
#include "velmora/host/input/input.h"
#include "velmora/host/render/backend/gl_canvas.h"
#include "velmora/host/render/backend/web_gl_context.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/window/window.h"

namespace Velmora {
namespace {

constexpr const char* kCanvas = "#canvas";

// A browser event as it came: positions in CSS pixels from the canvas's top-left corner.
struct PageEvent {
  InputEventKind kind;
  KeyCode key = KeyCode::None;
  int id = 0;
  double x = 0, y = 0;
};

}  // namespace

struct Window::Impl {
  WebGlContext* gl = nullptr;
  std::vector<PageEvent> pending;
  std::map<long, int> fingers;  // the browser's touch identifiers to small ids, lowest free first
  bool mouseAsTouchSet = false;
  int width = 0, height = 0;  // the canvas's drawing buffer

  int FingerFor(long identifier, bool begin) {
    auto it = fingers.find(identifier);
    if (it != fingers.end()) return it->second;
    if (!begin) return -1;
    std::set<int> used;
    for (const auto& [page, ours] : fingers) used.insert(ours);
    int id = 0;
    while (used.count(id)) ++id;
    fingers[identifier] = id;
    return id;
  }
};

namespace {

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
  auto& impl = *static_cast<Window::Impl*>(data);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    if (!t.isChanged) continue;
    const bool begin = type == EMSCRIPTEN_EVENT_TOUCHSTART;
    const int finger = impl.FingerFor(t.identifier, begin);
    if (finger < 0) continue;
    InputEventKind kind = InputEventKind::FingerMove;
    if (begin) kind = InputEventKind::FingerDown;
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) kind = InputEventKind::FingerUp;
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) kind = InputEventKind::FingerCancel;
    if (kind == InputEventKind::FingerUp || kind == InputEventKind::FingerCancel) {
      impl.fingers.erase(t.identifier);
    }
    impl.pending.push_back({kind, KeyCode::None, finger, static_cast<double>(t.targetX),
                            static_cast<double>(t.targetY)});
  }
  return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
  auto& impl = *static_cast<Window::Impl*>(data);
  const double x = event->targetX, y = event->targetY;
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    impl.pending.push_back({InputEventKind::MouseMove, KeyCode::None, 0, x, y});
    return EM_TRUE;
  }
  const int button = MouseButtonFromDom(event->button);
  if (button < 0) return EM_FALSE;
  impl.pending.push_back(
      {type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp,
       KeyCode::None, button, x, y});
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
  auto& impl = *static_cast<Window::Impl*>(data);
  const KeyCode key = KeyCodeFromDomCode(event->code);
  if (key == KeyCode::None) return EM_FALSE;
  if (!event->repeat) {
    impl.pending.push_back(
        {type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp, key});
  }
  // The game's keys (arrows, Space, F5...) must not scroll or reload the page; F11 and F12 stay
  // the browser's.
  return key != KeyCode::F11 && key != KeyCode::F12;
}

EM_JS(void, VelmoraSetPageTitle, (const char* title), { document.title = UTF8ToString(title); });

}  // namespace

bool Window::DisplayAvailable() { return true; }

std::unique_ptr<Window> Window::Open(const std::string& title, int, int) {
  std::string why;
  auto impl = std::make_unique<Impl>();
  impl->gl = WebGlContext::Get(why);
  if (!impl->gl) return nullptr;
  impl->gl->SetShown(true);
  VelmoraSetPageTitle(title.c_str());
  void* data = impl.get();
  emscripten_set_touchstart_callback(kCanvas, data, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, data, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, data, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, data, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, data, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(kCanvas, data, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, data, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnKey);
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

std::unique_ptr<Window> Window::OpenHidden(int width, int height) {
  auto window = Open("Velmora", width, height);
  if (!window) throw Fault("cannot open a window: the browser gives no WebGL 2 context");
  return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  impl_->gl->SetShown(false);
}

void Window::UseFor(Renderer& renderer) { renderer.UseWindowContext(*impl_->gl); }
bool Window::HasGlContext() const { return true; }
bool Window::PacedByDisplay() const { return true; }
int Window::Width() const { return impl_->width; }
int Window::Height() const { return impl_->height; }
uint32_t Window::SdlWindowId() const { return 0; }

void Window::PumpEvents(World& world) {
  Input& input = world.GetService<Input>();
  Screen& screen = world.GetService<Screen>();
  if (!impl_->mouseAsTouchSet) {
    input.SetMouseAsTouch(true);
    impl_->mouseAsTouchSet = true;
  }
  // The canvas fills the page: its drawing buffer follows the page's size in device pixels.
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  if (width != impl_->width || height != impl_->height) {
    emscripten_set_canvas_element_size(kCanvas, width, height);
    impl_->width = width;
    impl_->height = height;
  }
  if (screen.DeviceWidth() != width || screen.DeviceHeight() != height) {
    screen.SetWindowSize(width, height);
  }

  // CSS pixels from the top-left to screen pixels from the bottom-left, as the desktop counts.
  const double sx = cssWidth > 0 ? width / cssWidth : 1,
               sy = cssHeight > 0 ? height / cssHeight : 1;
  for (const PageEvent& e : impl_->pending) {
    // A letterboxed scene counts from its band's corner.
    const Vector2 at = Vector2{static_cast<float>(e.x * sx),
                               static_cast<float>(height - 1) - static_cast<float>(e.y * sy)} -
                       screen.Viewport().Min();
    input.Push({e.kind, e.key, e.id, at});
  }
  impl_->pending.clear();
}

// The browser shows the canvas after each animation frame: nothing here waits for the display.
bool Window::Present(Renderer& renderer) {
  renderer.PresentToWindow();
  return false;
}

}  // namespace Velmora
