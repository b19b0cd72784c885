#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "velmora/host/core/fault.h"
#include "velmora/host/resources/backend/decode_files.h"
#include "velmora/host/resources/resource_files.h"

namespace Velmora::ResourceFiles {

std::shared_ptr<Texture> ReadPicture(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) throw Fault("cannot read picture " + path + ": " + stbi_failure_reason());
  std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return Texture::FromTopDownRgba(width, height, std::move(rgba));
}

namespace {

uint32_t LittleEndian(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// One sample as a float in [-1, 1], as SDL's converter makes it.
float WavSample(const uint8_t* p, int bits, bool floating) {
  switch (bits) {
    case 8:
      return (static_cast<float>(p[0]) - 128.f) / 128.f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(LittleEndian(p, 2))) / 32768.f;
    case 24:
      return static_cast<float>(static_cast<int32_t>(LittleEndian(p, 3) << 8)) / 2147483648.f;
    default:
      if (floating) {
        float f = 0;
        const uint32_t bitsValue = LittleEndian(p, 4);
        std::memcpy(&f, &bitsValue, sizeof f);
        return f;
      }
      return static_cast<float>(static_cast<int32_t>(LittleEndian(p, 4))) / 2147483648.f;
  }
}

}  // namespace

std::shared_ptr<AudioClip> ReadWav(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault("cannot read sound " + path + ": no such file");
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  const auto bad = [&](const char* why) { return Fault("cannot read sound " + path + ": " + why); };
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    throw bad("not a WAV file");
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  for (size_t at = 12; at + 8 <= file.size();) {
    const uint8_t* chunk = file.data() + at;
    const size_t size = LittleEndian(chunk + 4, 4);
    const size_t available = std::min(size, file.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      format = static_cast<int>(LittleEndian(chunk + 8, 2));
      channels = static_cast<int>(LittleEndian(chunk + 10, 2));
      rate = static_cast<int>(LittleEndian(chunk + 12, 4));
      bits = static_cast<int>(LittleEndian(chunk + 22, 2));
      if (format == 0xFFFE && available >= 26)
        format = static_cast<int>(LittleEndian(chunk + 32, 2));
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = available;
    }
    at += 8 + size + (size & 1);
  }
  const bool floating = format == 3;
  if (!data || channels < 1 || rate < 1) throw bad("no sound data");
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) &&
      !(floating && bits == 32)) {
    throw bad("only PCM and 32-bit float WAV files are read");
  }
  const int bytes = bits / 8;
  const size_t frames = dataSize / (static_cast<size_t>(bytes) * channels);
  std::vector<float> samples(frames * channels);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = WavSample(data + i * bytes, bits, floating);
  return AudioClip::FromSamples(name, std::move(samples), channels, rate);
}

}  // namespace Velmora::ResourceFiles
