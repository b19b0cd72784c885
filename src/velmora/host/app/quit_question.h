#pragma once
// What Escape (a phone's back button) does when the game does not take it: the player asks before
// quitting, instead of quitting at once. A game takes Escape by consuming it in the frame it went
// down (Input::ConsumeKey), usually to open its pause window; so does the inspector while it
// types. At the end of a frame in which Escape went down and nothing took it, the question shows
// and the world pauses. Return, or a tap on Quit, quits (Application::Quit); Escape again, or a tap
// on Play on, puts the question away and the world goes on as it was.
//
// Drawn through the renderer's overlay pass, over everything else, sized to the screen.
#include <memory>

#include "velmora/host/math/types.h"
#include "velmora/host/render/draw_list.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Font;

class QuitQuestion : public WorldService {
 public:
  explicit QuitQuestion(World& world);
  ~QuitQuestion() override;

  // After every hook (which may take Escape), before the renderer draws (1000).
  int Priority() const override { return 900; }
  void EndFrame() override;

  // Nothing is asked until the player enables it.
  void Enable() { enabled_ = true; }
  bool Showing() const { return showing_; }

  // The overlay pass.
  void Draw(DrawList& list, int width, int height);

 private:
  struct Layout {
    float scale;
    Vector2 panelMin, panelMax, quitMin, quitMax, stayMin, stayMax;
  };
  static Layout LayoutFor(int width, int height);
  void Show();
  void Hide();
  // A press or a tap that went down this frame, in screen pixels.
  bool PointerDown(Vector2& at) const;

  int lastWidth_ = 1280, lastHeight_ = 720;  // the screen last drawn on, for taps
  bool enabled_ = false;
  bool showing_ = false;
  bool wasPaused_ = false;
  struct Texts;
  std::unique_ptr<Texts> texts_;
};

}  // namespace Velmora
