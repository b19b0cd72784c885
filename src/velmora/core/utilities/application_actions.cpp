/*
 * Carries bound-event calls and first-frame setup through to the world, the application and the
 * screen. Scene, quit and address operations are thin forwards that keep no state. The two
 * resolution components act once, on their first frame: they request 60 frames per second, then
 * lower the resolution only if the screen exceeds their limits.
 */
#include "velmora/core/utilities/application_actions.h"

#include "velmora/host/app/application.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {

void SceneActions::Describe(TypeBuilder<SceneActions>& t) {
  t.Operation("_RestartScene", &SceneActions::_RestartScene)
      .Operation("_LoadScene", &SceneActions::_LoadScene)
      .Operation("_LoadSceneAdd", &SceneActions::_LoadSceneAdd);
}
void SceneActions::_RestartScene() {
  World& world = GetWorld();
  // Loads by the active scene's name in the default mode; scenes added through _LoadSceneAdd are
  // not named here.
  world.LoadScene(world.ActiveSceneName());
}
void SceneActions::_LoadScene(const std::string& _value) { GetWorld().LoadScene(_value); }
void SceneActions::_LoadSceneAdd(const std::string& _value) {
  GetWorld().LoadScene(_value, LoadMode::Additive);
}

void Quite::Describe(TypeBuilder<Quite>& t) { t.Operation("_Quite", &Quite::_Quite); }
void Quite::_Quite() { GetWorld().GetService<Application>().Quit(); }

void OpenUrl::Describe(TypeBuilder<OpenUrl>& t) { t.Operation("_OpenUrl", &OpenUrl::_OpenUrl); }
void OpenUrl::_OpenUrl(const std::string& _value) {
  GetWorld().GetService<Application>().OpenUrl(_value);
}

void SetResolution::Describe(TypeBuilder<SetResolution>& t) {
  t.Field("TargetResolution", &SetResolution::TargetResolution)
      .Field("_w", &SetResolution::_w)
      .Field("_h", &SetResolution::_h);
}
void SetResolution::OnFirstFrame() {
  Screen& screen = GetWorld().GetService<Screen>();
  // The screen size is published through the references before any early return, so it is
  // available even when the resolution is left alone.
  _w.SetValue(screen.Width());
  _h.SetValue(screen.Height());
  screen.SetTargetFrameRate(60);
  int target = 0;
  switch (TargetResolution) {
    case ScreenResolutionEnum::_1280:
      target = 1280;
      break;
    case ScreenResolutionEnum::_960:
      target = 960;
      break;
    case ScreenResolutionEnum::_640:
      target = 640;
      break;
    default:
      return;
  }
  const int w = _w.Value();
  const int h = _h.Value();
  // Screens at or below the target are never scaled up. Past this check w / target is at least 1,
  // so the divisions below cannot divide by zero.
  if (w <= target) return;
  const float f = static_cast<float>(w / target);
  screen.SetResolution(static_cast<int>(w / f), static_cast<int>(h / f), true);
}

void SetResolutionNew::OnFirstFrame() {
  Screen& screen = GetWorld().GetService<Screen>();
  screen.SetTargetFrameRate(60);
  const int w = screen.Width();
  const int h = screen.Height();
  // Both dimensions must exceed their limit: 1920x480 is left as it is because of its height.
  if (w <= 800 || h <= 480) return;
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  // The height is fixed and the width follows the aspect ratio, with the fraction cut off:
  // 1920x1080 gives 853x480.
  screen.SetResolution(static_cast<int>(aspect * 480), 480, true);
}

VELMORA_REGISTER(SceneActions);
VELMORA_REGISTER(Quite);
VELMORA_REGISTER(OpenUrl);
VELMORA_REGISTER(SetResolution);
VELMORA_REGISTER(SetResolutionNew);
VELMORA_ENUM_NAMES(SetResolution::ScreenResolutionEnum, _1280, _960, _640);

}  // namespace Velmora
