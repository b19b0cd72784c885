#include "velmora/host/window/window.h"

#include <SDL.h>

#include <algorithm>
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
  bool mustShow = true;  // the window lost what it showed (uncovered, resized): show it again
  // Swaps that wait for the display: asked for at opening, believed once the first swaps are seen
  // to take a display period each (some drivers accept the request and never wait).
  enum class Vsync { Off, Trial, On } vsync = Vsync::Off;
  double displayPeriod = 1.0 / 60;  // seconds between the frames the swaps wait for
  int trialSwaps = 0;
  Uint64 trialStart = 0;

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
  // Without a graphics card Mesa's software rasteriser draws, and by default it spreads every frame
  // over all cores: for a game's small frames the hand-overs between threads cost more than they
  // save. Two threads keep 60 frames a second at phone and desktop sizes for far less of the CPU.
  // A value the user set stays.
  setenv("LP_NUM_THREADS", "2", 0);
  auto impl = std::make_unique<Impl>();
  if (SDL_Window* window =
          Create(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL)) {
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      impl->window = window;
      impl->gl = std::make_unique<SdlGlContext>(window, context);
      // Frames wait for the display where the driver offers it, every n-th refresh for about
      // 60 a second; otherwise the player sleeps to each frame's deadline itself.
      SDL_DisplayMode mode{};
      const int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : 60;
      const int every = std::max(1, (hz + 30) / 60);
      if (SDL_GL_SetSwapInterval(every) == 0) {
        impl->vsync = Impl::Vsync::Trial;
        impl->displayPeriod = every / static_cast<double>(hz);
      } else {
        SDL_GL_SetSwapInterval(0);
      }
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
  if (screen.DeviceWidth() != impl_->screenWidth || screen.DeviceHeight() != impl_->screenHeight) {
    impl_->screenWidth = screen.DeviceWidth();
    impl_->screenHeight = screen.DeviceHeight();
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
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        impl_->mustShow = true;
      }
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        screen.SetWindowSize(event.window.data1, event.window.data2);
        impl_->screenWidth = screen.DeviceWidth();
        impl_->screenHeight = screen.DeviceHeight();
      }
    }
    // Positions come in window pixels; the game's screen may not have caught up with a resize,
    // and a letterboxed scene counts from its band's corner.
    impl_->events.clear();
    const int w = Width(), h = Height();
    impl_->translator.Translate(event, w, h, impl_->events);
    const Vector2 scale{
        static_cast<float>(screen.DeviceWidth()) / static_cast<float>(std::max(w, 1)),
        static_cast<float>(screen.DeviceHeight()) / static_cast<float>(std::max(h, 1))};
    const Vector2 band = screen.Viewport().Min();
    for (InputEvent e : impl_->events) {
      e.position = e.position * scale - band;
      input.Push(e);
    }
  }
}

bool Window::Present(Renderer& renderer) {
  // A frame like the last one shown leaves the window as it is: no copy, no swap.
  if (!renderer.LastFrameChanged() && !impl_->mustShow) return false;
  impl_->mustShow = false;
  if (renderer.PresentToWindow()) return SwapWaited();
  const FrameView frame = renderer.Frame();
  if (!frame.rgba) return false;
  if (impl_->gl) {
    ShowImageInWindow(*impl_->gl, frame);
    return SwapWaited();
  }
  SDL_Surface* target = SDL_GetWindowSurface(impl_->window);
  if (!target) return false;
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba), frame.width,
                                         frame.height, 32, frame.pitch, SDL_PIXELFORMAT_RGBA32);
  if (!source) return false;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  if (source->w == target->w && source->h == target->h) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
  } else {
    SDL_BlitScaled(source, nullptr, target, nullptr);
  }
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(impl_->window);
  return false;
}

bool Window::SwapWaited() {
  Impl& s = *impl_;
  if (s.vsync != Impl::Vsync::Trial) return s.vsync == Impl::Vsync::On;
  // The first swaps run unpaced: if they come a display period apart, the display paces them.
  constexpr int kTrialSwaps = 20;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (s.trialSwaps++ == 0) {
    s.trialStart = now;
    return true;
  }
  if (s.trialSwaps <= kTrialSwaps) return true;
  const double seconds =
      static_cast<double>(now - s.trialStart) / static_cast<double>(SDL_GetPerformanceFrequency());
  const double perSwap = seconds / (kTrialSwaps);
  s.vsync = perSwap >= 0.6 * s.displayPeriod ? Impl::Vsync::On : Impl::Vsync::Off;
  if (s.vsync == Impl::Vsync::Off) SDL_GL_SetSwapInterval(0);
  return s.vsync == Impl::Vsync::On;
}

}  // namespace Velmora
