// SDL's events as the game sees them: y flipped to grow upwards, fingers in pixels with small
// ids, and the events the game must not see twice left out.
#include "velmora/host/input/backend/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

// The braces zero the whole event, so the fields a test leaves alone, such as the modifier state,
// hold zero rather than stack garbage.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards;
// Translate is handed the window size to turn them into pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInput, KeysMapToOurCodesAndRepeatsAreDropped) {
  SdlInputTranslator tr;
  std::vector<InputEvent> out;
  tr.Translate(Key(SDL_KEYDOWN, SDLK_a), 1280, 720, out);
  tr.Translate(Key(SDL_KEYDOWN, SDLK_a, true), 1280, 720, out);
  tr.Translate(Key(SDL_KEYUP, SDLK_LEFT), 1280, 720, out);
  tr.Translate(Key(SDL_KEYDOWN, SDLK_KP_ENTER), 1280, 720, out);
  tr.Translate(Key(SDL_KEYDOWN, SDLK_PRINTSCREEN), 1280, 720, out);  // a key without a name
  // Five events went in: the repeat and the unnamed key add nothing to out, so the later events
  // close up behind them.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], InputEvent::KeyDown(KeyCode::A));
  EXPECT_EQ(out[1], InputEvent::KeyUp(KeyCode::LeftArrow));
  EXPECT_EQ(out[2], InputEvent::KeyDown(KeyCode::KeypadEnter));
  EXPECT_EQ(KeyCodeFromSdl(SDLK_7), KeyCode::Alpha7);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_SPACE), KeyCode::Space);
}

TEST(SdlInput, MousePositionsGrowUpwardsAndTouchSynthesisedMouseEventsAreDropped) {
  SdlInputTranslator tr;
  std::vector<InputEvent> out;
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_RIGHT;
  down.button.x = 10;
  down.button.y = 0;  // the top row
  tr.Translate(down, 1280, 720, out);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 5;
  // A mouse y is a pixel row, so the flip counts from the last row: 720 - 1 - 719 = 0, and row 0
  // above becomes 719.
  move.motion.y = 719;  // the bottom row
  tr.Translate(move, 1280, 720, out);
  // SDL puts this id on mouse events it makes from touches. The finger events already report the
  // same touch, so letting this one through would count it twice.
  move.motion.which = SDL_TOUCH_MOUSEID;
  tr.Translate(move, 1280, 720, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], InputEvent::MouseDown(1, {10, 719}));
  EXPECT_EQ(out[1], InputEvent::MouseMove({5, 0}));
}

TEST(SdlInput, FingersGetTheLowestFreeSmallIdAndPixelPositions) {
  SdlInputTranslator tr;
  std::vector<InputEvent> out;
  // Fingers flip over the full height, without the mouse's minus one: x is 0.5 * 800 = 400 and y
  // is (1 - 0.25) * 600 = 450.
  tr.Translate(Finger(SDL_FINGERDOWN, 90001, 0.5f, 0.25f), 800, 600, out);
  tr.Translate(Finger(SDL_FINGERDOWN, 77, 0, 1), 800, 600, out);
  tr.Translate(Finger(SDL_FINGERUP, 90001, 0.5f, 0.25f), 800, 600, out);
  tr.Translate(Finger(SDL_FINGERDOWN, 5, 1, 0), 800, 600, out);        // takes the freed id 0
  tr.Translate(Finger(SDL_FINGERMOTION, 12345, 1, 0), 800, 600, out);  // never went down
  // Motion for an id that holds no small id yields no event, which leaves three downs and one up.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], InputEvent::FingerDown(0, {400, 450}));
  EXPECT_EQ(out[1], InputEvent::FingerDown(1, {0, 0}));
  EXPECT_EQ(out[2], InputEvent::FingerUp(0, {400, 450}));
  EXPECT_EQ(out[3], InputEvent::FingerDown(0, {800, 600}));
}

}  // namespace
}  // namespace Velmora
