#pragma once
// The dialogue box of cinematics. A cinematic types each line into the box a character every 0.05
// seconds with a key click, holds a finished line for 3 seconds, and after the last line returns
// the window manager to the game window and calls its end callback. Each run is stepped by this
// box's frame hook, so runs end with the box's scene.
#include <vector>

#include "velmora/host/events/callback.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/progression/dialogue/cinamatic_manager.h"

namespace Velmora {

class Image;
class Text;

class CinamaticManagerUi : public Component {
  VELMORA_OBJECT(CinamaticManagerUi, Component)
  static void Describe(TypeBuilder<CinamaticManagerUi>& t);

 public:
  static constexpr float kLetterTime = 0.05f;
  static constexpr float kLineHoldTime = 3;

  static WorldInstance<CinamaticManagerUi> _Instance;  // owned by the world

  Handle<Entity> _dilogBoxWindow;
  Handle<Text> _dialogBoxText;
  Handle<Image> _dialogPotraitImage;

  // Starts a run; the number names it for IsRunning. A cinematic with no lines ends at once.
  int ShowCinamatic(const CinamaticManager::CinamaticPartClass& _cinamaticPart,
                    Callback<> _endCallBack);
  bool IsRunning(int run) const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Run {
    int id = 0;
    CinamaticManager::CinamaticPartClass cinematic;
    Callback<> end;
    size_t part = 0, line = 0, letter = 0;
    std::string text;
    float waitLeft = 0;
  };
  std::vector<Run> _runs;
  int _lastRun = 0;

  // One step of a run; the seconds to wait before the next, or a negative number when it is over.
  float Step(Run& run);
  void Finish(Run& run);
};

}  // namespace Velmora
