#pragma once
// Sample glue: the window at the end of a level, the same in every 2D sample. It times the play
// and, once the level is won or lost (its Win or Lose operation, or the window manager turning to
// the level-complete or level-failed window, as the shooter hero's death and the 2D completion
// trigger do), it stops the entities listed, shows what happened (time, what is left, the score,
// stars for a win), counts the play into the saved "Results" section and writes the record at
// once, plays the win or loss sound and opens the window (itself: no window manager lists it). Its
// buttons are scene loaders: try again (the scene afresh), go on (the next scene, shown only after
// a win when there is one) and the title. Nothing is allocated while the level plays.
#include <memory>
#include <string>
#include <vector>

#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/int_reference.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class EndWindow : public Component {
  VELMORA_OBJECT(EndWindow, Component)
  static void Describe(TypeBuilder<EndWindow>& t);

 public:
  enum class Outcome : int { Playing = 0, Won = 1, Lost = 2 };

  std::string _Level;      // the record's name for this level; empty: the scene's name
  std::string _NextScene;  // what go on loads; empty: no go-on button
  std::string _WinHeading = "Level complete!";
  std::string _LoseHeading = "Level failed";
  IntReference _Score;
  bool _ScoreFromZero = false;  // _Score starts at 0 with the scene (a value that outlives it)
  std::string _ScoreName;       // shown as "<name> <score>"; empty: no score
  IntReference _Left;           // lives left
  bool _LeftIsHealth = false;   // what is left is _HealthLeft instead, shown whole
  FloatReference _HealthLeft;
  std::string _LeftName;       // shown as "<name> left <n>"; empty: nothing left to show
  int _LeftForThreeStars = 0;  // what must be left for three stars (half of it: two); 0: no stars
  IntReference _Best;          // given the best score kept in the record, for the HUD
  std::vector<Handle<Entity>> _StopOnEnd;  // switched off when the level ends
  Handle<Entity> _Panel;                   // the window, closed until the end
  Handle<Text> _Heading;
  Handle<Text> _Details;
  std::vector<Handle<Image>> _Stars;
  Handle<Entity> _NextButton;  // carries the FadeOutAndLoadScene given _NextScene
  std::shared_ptr<AudioClip> _WinSound;
  std::shared_ptr<AudioClip> _LoseSound;

  Outcome _outcome = Outcome::Playing;
  float _time = 0;
  int _stars = 0;

  void Win();
  void Lose();
  // Three stars with all of _LeftForThreeStars left, two with half, one otherwise.
  static int StarsFor(int left, int forThree);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Finish(Outcome outcome);
  void Record();
  void Show();
  int LeftWhole() const;
};

}  // namespace Velmora
