#pragma once
// A set of clips played one at a time, picked at random, each at a random volume and pitch.
#include <memory>
#include <vector>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/audio/audio_clip.h"

namespace Velmora {

class AudioVariable : public DataAsset {
  VELMORA_OBJECT(AudioVariable, DataAsset)
  static void Describe(TypeBuilder<AudioVariable>& t);

 public:
  std::vector<std::shared_ptr<AudioClip>> List;  // needs at least one clip
  float MinVolume = 1;
  float MaxVolume = 1;
  float MinPitch = 1;
  float MaxPitch = 1;

  // How much longer than its clip a holder lives.
  static constexpr float kHolderSlack = 2;

  // Draws the clip, then the volume, then the pitch from the running world's random source, and
  // plays them in a holder named "AudioEvent".
  void Play();
};

}  // namespace Velmora
