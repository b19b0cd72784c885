#include "velmora/host/window/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "velmora/host/core/fault.h"
#include "velmora/host/input/backend/sdl_input.h"
#include "velmora/host/input/input.h"
#include "velmora/host/render/backend/gl_canvas.h"
#include "velmora/host/render/backend/gl_context.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {

// The window's own OpenGL context, made by SDL.
class SdlGlContext : public GlContext {
 public:
  SdlGlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  ~SdlGlContext() override { SDL_GL_DeleteContext(context_); }
  bool MakeCurrent() override {
    if (SDL_GL_GetCurrentContext() == context_) return true;
    return SDL_GL_MakeCurrent(window_, context_) == 0;
  }
  bool HasWindow() const override { return true; }
  void WindowSize(int& width, int& height) const override {
    SDL_GL_GetDrawableSize(window_, &width, &height);
  }
  void Swap() override { SDL_GL_SwapWindow(window_); }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

struct Window::Impl {
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlGlContext> gl;
  SdlInputTranslator translator;
  std::vector<InputEvent> events;
  int screenWidth = 0, screenHeight = 0;  // the game's resolution last applied
  bool mouseAsTouchSet = false;

  ~Impl() {
    gl.reset();
    if (!window) return;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

bool HeadlessDriver() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace

bool Window::DisplayAvailable() {
  if (HeadlessDriver()) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(x11 && *x11) && !(wayland && *wayland)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

namespace {

SDL_Window* Create(const char* title, int width, int height, Uint32 flags) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(width, 1), std::max(height, 1), flags);
  if (!window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return window;
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
  if (!DisplayAvailable()) return nullptr;
  // An OpenGL 3.3 core window first; a plain one shows software-drawn frames.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  auto impl = std::make_unique<Impl>();
  if (SDL_Window* window =
          Create(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL)) {
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      impl->window = window;
      impl->gl = std::make_unique<SdlGlContext>(window, context);
      SDL_GL_SetSwapInterval(0);  // the player paces frames itself
    } else {
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  if (!impl->window) impl->window = Create(title.c_str(), width, height, SDL_WINDOW_RESIZABLE);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);  // Create holds its own start of the subsystem
  if (!impl->window) return nullptr;
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::UseFor(Renderer& renderer) {
  if (impl_->gl) renderer.UseWindowContext(*impl_->gl);
}

bool Window::HasGlContext() const { return impl_->gl != nullptr; }
bool Window::PacedByDisplay() const { return false; }

std::unique_ptr<Window> Window::OpenHidden(int width, int height) {
  SDL_Window* window = Create("Velmora", width, height, SDL_WINDOW_HIDDEN);
  if (!window) throw Fault(std::string("cannot open a window: ") + SDL_GetError());
  auto impl = std::make_unique<Impl>();
  impl->window = window;
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return h;
}

uint32_t Window::SdlWindowId() const { return SDL_GetWindowID(impl_->window); }

void Window::PumpEvents(World& world) {
  Input& input = world.GetService<Input>();
  Screen& screen = world.GetService<Screen>();
  if (!impl_->mouseAsTouchSet) {
    input.SetMouseAsTouch(true);
    impl_->mouseAsTouchSet = true;
  }
  // A resolution the game asked for since the last pump: the window follows it.
  if (screen.Width() != impl_->screenWidth || screen.Height() != impl_->screenHeight) {
    impl_->screenWidth = screen.Width();
    impl_->screenHeight = screen.Height();
    if (impl_->screenWidth != Width() || impl_->screenHeight != Height()) {
      SDL_SetWindowSize(impl_->window, impl_->screenWidth, impl_->screenHeight);
    }
    SDL_SetWindowFullscreen(impl_->window, screen.FullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(impl_->window)) {
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        screen.SetWindowSize(event.window.data1, event.window.data2);
        impl_->screenWidth = screen.Width();
        impl_->screenHeight = screen.Height();
      }
    }
    // Positions come in window pixels; the game's screen may not have caught up with a resize.
    impl_->events.clear();
    const int w = Width(), h = Height();
    impl_->translator.Translate(event, w, h, impl_->events);
    const Vector2 scale{static_cast<float>(screen.Width()) / static_cast<float>(std::max(w, 1)),
                        static_cast<float>(screen.Height()) / static_cast<float>(std::max(h, 1))};
    for (InputEvent e : impl_->events) {
      e.position *= scale;
      input.Push(e);
    }
  }
}

void Window::Present(Renderer& renderer) {
  if (renderer.PresentToWindow()) return;
  const FrameView frame = renderer.Frame();
  if (!frame.rgba) return;
  if (impl_->gl) {
    ShowImageInWindow(*impl_->gl, frame);
    return;
  }
  SDL_Surface* target = SDL_GetWindowSurface(impl_->window);
  if (!target) return;
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba), frame.width,
                                         frame.height, 32, frame.pitch, SDL_PIXELFORMAT_RGBA32);
  if (!source) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  if (source->w == target->w && source->h == target->h) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
  } else {
    SDL_BlitScaled(source, nullptr, target, nullptr);
  }
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(impl_->window);
}

}  // namespace Velmora
