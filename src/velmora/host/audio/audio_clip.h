#pragma once
// A sound in memory: float samples in [-1, 1], interleaved by channel. Made from a file
// (Resources::Load<AudioClip>) or from generated samples.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class AudioClip : public DataAsset {
  VELMORA_OBJECT(AudioClip, DataAsset)

  AudioClip();
  ~AudioClip() override;
  // Throws Fault for no channels, a frequency of zero or a sample count that is not a whole number
  // of frames.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                int channels, int frequency);
  // A sine tone fading out exponentially: the generated button click and test tones.
  static std::shared_ptr<AudioClip> DecayingSine(std::string name, float frequencyHz, float seconds,
                                                 float decayPerSecond, int sampleRate = 44100);

  const std::string& Name() const { return name_; }
  // Seconds of sound.
  float Length() const;
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  size_t FrameCount() const { return channels_ ? samples_.size() / channels_ : 0; }
  const std::vector<float>& Samples() const { return samples_; }

  // What the mixer made of the samples (converted copies); it is released with the clip.
  struct MixerData;
  MixerData& Mixer() const;

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_ = 1;
  int frequency_ = 44100;
  mutable std::unique_ptr<MixerData> mixer_;
};

}  // namespace Velmora
