#include "velmora/audio/set_background_sound.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void SetBackgroundSound::Describe(TypeBuilder<SetBackgroundSound>& t) {
  t.Needs("SoundManager", "to change the music");
  t.Operation("SetSound", &SetBackgroundSound::SetSound);
}

void SetBackgroundSound::SetSound(std::shared_ptr<AudioClip> _clip) {
  SoundManager::_Instance->SetBackgroundSound(std::move(_clip));
}

VELMORA_REGISTER(SetBackgroundSound);

}  // namespace Velmora
