#include "velmora/ui/fade/fade_in.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

WorldInstance<FadeIn> FadeIn::_Instance;

void FadeIn::Describe(TypeBuilder<FadeIn>& t) { t.RunTime("_image", &FadeIn::_image); }

void FadeIn::OnCreate() {
  if (!_Instance) _Instance = *this;
}

Image& FadeIn::FindImage() {
  if (!_image) _image = Handle<Image>(GetEntity().GetComponent<Image>());
  if (!_image) throw MissingReference("Image");
  return *_image;
}

void FadeIn::SetBlack(float alpha) {
  Image& image = FindImage();
  image.color = Color{0, 0, 0, alpha};
  image.raycastTarget = alpha > 0;
}

void FadeIn::OnFirstFrame() {
  FindImage();
  SetBlack(1);  // black from the very first frame drawn, before the fade's first tick
  Wait wait(GetWorld(), kFadeTime);
  wait.OnWaitAction().Add([this, wait] { SetBlack(1 - wait.Tang()); }, this);
}

void FadeIn::FadeOut(Callback<> _timioutaction) {
  FindImage();  // a fade asked for before the first frame still finds its image
  Wait wait(GetWorld(), kFadeTime);
  wait.OnWaitAction().Add([this, wait] { SetBlack(wait.Tang()); }, this);
  wait.OnTimeOutAction().Add([_timioutaction] { _timioutaction.Invoke(); });
}

VELMORA_REGISTER(FadeIn);

}  // namespace Velmora
