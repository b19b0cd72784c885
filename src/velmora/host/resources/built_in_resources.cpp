#include "velmora/host/resources/built_in_resources.h"

#include "velmora/host/audio/audio_clip.h"

namespace Velmora::BuiltInResources {

std::shared_ptr<DataAsset> Make(const std::string& name) {
  if (name == "Sounds/ButtonClick") {
    // A short, bright tick: 60 ms of 1.8 kHz dying away fast.
    return AudioClip::DecayingSine(name, 1800.f, 0.06f, 70.f);
  }
  return nullptr;
}

const char* Description() { return "the built-in sounds"; }

}  // namespace Velmora::BuiltInResources
