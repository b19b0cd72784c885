/*
 * Load passes LoadNow to the fade as the callback to run afterwards, or calls it directly when
 * there is no fade, so both routes end in the same scene choice.
 */
#include "velmora/samples/fade_out_and_load_scene.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/ui/fade/fade_in.h"

namespace Velmora {

void FadeOutAndLoadScene::Describe(TypeBuilder<FadeOutAndLoadScene>& t) {
  t.Field("_SceneName", &FadeOutAndLoadScene::_SceneName)
      .RunTime("_loading", &FadeOutAndLoadScene::_loading);
  t.Operation("Load", &FadeOutAndLoadScene::Load);
}

void FadeOutAndLoadScene::Load() {
  if (_loading) return;
  // Set before either route starts and not cleared anywhere in this class, so one component starts
  // at most one load.
  _loading = true;
  FadeIn* fade = FadeIn::_Instance.TryGet();
  if (!fade) {
    LoadNow();
    return;
  }
  Callback<> then;
  then.Add([this] { LoadNow(); }, this);
  fade->FadeOut(then);
}

void FadeOutAndLoadScene::LoadNow() {
  GetWorld().LoadScene(_SceneName.empty() ? GetWorld().ActiveSceneName() : _SceneName);
}

VELMORA_REGISTER(FadeOutAndLoadScene);

}  // namespace Velmora
