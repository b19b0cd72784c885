// The player's window, on SDL's dummy video driver: events in, frames out. The tests reach SDL's
// event queue and the window's pixels through the SDL library the runtime already loaded.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "host/render/render_fixture.h"
#include "velmora/host/input/input.h"
#include "velmora/host/window/window.h"

namespace Velmora {
namespace {

// An SDL function of the library already in the process.
template <class F>
F* Sdl(const char* name) {
  static void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  return library ? reinterpret_cast<F*>(dlsym(library, name)) : nullptr;
}

void Push(SDL_Event event) { Sdl<int(SDL_Event*)>("SDL_PushEvent")(&event); }

class WindowTest : public Testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    window_ = Window::OpenHidden(200, 100);
    Sdl<void(Uint32, Uint32)>("SDL_FlushEvents")(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = window_->SdlWindowId();
    Push(e);
  }
  std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, WithTheDummyDriverThereIsNoDisplay) {
  // The test run sets SDL_VIDEODRIVER=dummy: the player must then play headless.
  if (const char* driver = std::getenv("SDL_VIDEODRIVER");
      driver && std::string(driver) == "dummy") {
    EXPECT_FALSE(Window::DisplayAvailable());
    EXPECT_EQ(Window::Open("Velmora", 200, 100), nullptr);
  }
}

TEST_F(WindowTest, MouseEventsReachTheInputWithYUpAndAsATouch) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 30, 20);  // the 21st row from the top
  window_->PumpEvents(t.GetWorld());
  t.Step();
  Input& input = t->GetService<Input>();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.MousePosition(), Vector2(30, 79));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FALSE(window_->QuitRequested());
}

// Closing the window quits; Escape is a key like any other, left to the game (and the question
// the player asks when the game does not take it).
TEST_F(WindowTest, ClosingAsksToQuitAndEscapeGoesToTheGame) {
  auto window = Window::OpenHidden(200, 100);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  e.key.windowID = window->SdlWindowId();
  Push(e);
  window->PumpEvents(t.GetWorld());
  EXPECT_FALSE(window->QuitRequested());
  t.Step();
  EXPECT_TRUE(t->GetService<Input>().GetKeyDown(KeyCode::Escape));
  e = {};
  e.type = SDL_QUIT;
  Push(e);
  window->PumpEvents(t.GetWorld());
  EXPECT_TRUE(window->QuitRequested());
}

TEST_F(WindowTest, TheWindowShowsTheLastFrame) {
  Renderer& renderer = t->GetService<Renderer>();
  renderer.clearColor = {0, 1, 0, 1};
  t.Step();
  window_->Present(renderer);
  auto* fromId = Sdl<SDL_Window*(Uint32)>("SDL_GetWindowFromID");
  auto* surfaceOf = Sdl<SDL_Surface*(SDL_Window*)>("SDL_GetWindowSurface");
  auto* rgbOf = Sdl<void(Uint32, const SDL_PixelFormat*, Uint8*, Uint8*, Uint8*)>("SDL_GetRGB");
  ASSERT_TRUE(fromId && surfaceOf && rgbOf);
  SDL_Surface* shown = surfaceOf(fromId(window_->SdlWindowId()));
  ASSERT_NE(shown, nullptr);
  Uint8 r = 0, g = 0, b = 0;
  rgbOf(static_cast<Uint32*>(shown->pixels)[50 * shown->pitch / 4 + 100], shown->format, &r, &g,
        &b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace Velmora
