/*
 * Builds clips from float samples in memory, either handed in or computed as a fading sine, and
 * reports their length in seconds. Both ways end in FromSamples, which checks that samples,
 * channels and rate fit together before a clip exists. The mixer's converted data is added later,
 * on first request, so a clip that never reaches a device carries none.
 */
#include "velmora/host/audio/audio_clip.h"

#include <cmath>
#include <numbers>

#include "velmora/host/audio/backend/mixer.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency) {
  if (channels < 1 || frequency < 1 || samples.size() % static_cast<size_t>(channels) != 0) {
    throw Fault("audio clip " + name + ": " + std::to_string(samples.size()) + " samples, " +
                std::to_string(channels) + " channels at " + std::to_string(frequency) +
                " Hz do not make whole frames");
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->samples_ = std::move(samples);
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->SetAssetPath(clip->name_);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecayingSine(std::string name, float frequencyHz,
                                                   float seconds, float decayPerSecond,
                                                   int sampleRate) {
  // A negative duration gives an empty clip, and a fraction of a sample is cut off: 0.5 s at 44100
  // Hz makes 22050 samples.
  const size_t count = static_cast<size_t>(std::max(0.f, seconds) * sampleRate);
  std::vector<float> samples(count);
  const float step = 2 * std::numbers::pi_v<float> * frequencyHz / static_cast<float>(sampleRate);
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    samples[i] = 0.8f * std::exp(-decayPerSecond * t) * std::sin(step * static_cast<float>(i));
  }
  return FromSamples(std::move(name), std::move(samples), 1, sampleRate);
}

float AudioClip::Length() const {
  return static_cast<float>(FrameCount()) / static_cast<float>(frequency_);
}

// Const because playing a clip does not change its sound; once made, the data is never replaced,
// so the reference holds as long as the clip.
AudioClip::MixerData& AudioClip::Mixer() const {
  if (!mixer_) mixer_ = std::make_unique<MixerData>();
  return *mixer_;
}

VELMORA_REGISTER(AudioClip);

}  // namespace Velmora
