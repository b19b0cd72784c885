#include "velmora/host/resources/resource_files.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "velmora/host/core/fault.h"
// Through the shared header, so every copy of RapidJSON's functions gets its sanitizer setting.
#include "velmora/host/files/rapidjson_headers.h"
#include "velmora/host/resources/backend/decode_files.h"

namespace Velmora::ResourceFiles {

// The comparison is exact, so ".png" names a picture while ".PNG" and "png" give None.
Kind KindOfExtension(const std::string& extension) {
  for (Kind kind : {Kind::Picture, Kind::Sound, Kind::Font}) {
    for (const std::string& e : Extensions(kind)) {
      if (e == extension) return kind;
    }
  }
  return Kind::None;
}

const std::vector<std::string>& Extensions(Kind kind) {
  static const std::vector<std::string> pictures{".png", ".jpg", ".jpeg", ".bmp", ".tga"};
  static const std::vector<std::string> sounds{".wav", ".ogg"};
  static const std::vector<std::string> fonts{".ttf", ".otf"};
  // Static like the others, because the function returns a reference that must outlive the call.
  static const std::vector<std::string> none;
  switch (kind) {
    case Kind::Picture:
      return pictures;
    case Kind::Sound:
      return sounds;
    case Kind::Font:
      return fonts;
    case Kind::None:
      break;
  }
  return none;
}

namespace {

// A dot counts only after the last slash: "art/hero.png" becomes "art/hero", but "art.v2/hero"
// stays whole.
std::string Without(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash)
             ? path.substr(0, dot)
             : path;
}

// A missing key returns false and leaves out alone, so the caller's defaults stand; a value of the
// wrong shape throws. The document must be an object. With n of 1, a bare number and a list of one
// number both work.
bool ReadFloats(const rapidjson::Value& doc, const char* key, float* out, rapidjson::SizeType n,
                const std::string& file) {
  auto it = doc.FindMember(key);
  if (it == doc.MemberEnd()) return false;
  const rapidjson::Value& v = it->value;
  if (n == 1 && v.IsNumber()) {
    out[0] = v.GetFloat();
    return true;
  }
  if (!v.IsArray() || v.Size() != n) {
    throw Fault(file + ": \"" + key + "\" must be " +
                (n == 1 ? std::string("a number") : "a list of " + std::to_string(n) + " numbers"));
  }
  for (rapidjson::SizeType i = 0; i < n; ++i) {
    if (!v[i].IsNumber()) throw Fault(file + ": \"" + key + "\" holds something not a number");
    out[i] = v[i].GetFloat();
  }
  return true;
}

}  // namespace

std::shared_ptr<Sprite> ReadSprite(const std::string& path, std::shared_ptr<Texture> texture,
                                   const std::string& name) {
  float ppu = 100.f;
  float pivot[2] = {0.5f, 0.5f};
  float border[4] = {0, 0, 0, 0};
  // For "art/hero.png" this is "art/hero.sprite.json". A file that does not open is no error and
  // leaves the defaults.
  const std::string sidecar = Without(path) + ".sprite.json";
  std::ifstream in(sidecar);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    // Valid JSON such as a list parses without error, but FindMember works only on objects, so the
    // root's type is checked as well.
    if (doc.HasParseError() || !doc.IsObject()) {
      throw Fault(sidecar + ": not a JSON object (at offset " +
                  std::to_string(doc.GetErrorOffset()) + ")");
    }
    ReadFloats(doc, "pixelsPerUnit", &ppu, 1, sidecar);
    ReadFloats(doc, "pivot", pivot, 2, sidecar);
    ReadFloats(doc, "border", border, 4, sidecar);
  }
  auto sprite = Sprite::Create(std::move(texture), {}, {pivot[0], pivot[1]}, ppu,
                               {border[0], border[1], border[2], border[3]});
  // "UI/Coin" gives a sprite named "Coin", while the asset path keeps the full name.
  const size_t slash = name.find_last_of('/');
  sprite->SetName(slash == std::string::npos ? name : name.substr(slash + 1));
  sprite->SetAssetPath(name);
  return sprite;
}

namespace {

std::shared_ptr<AudioClip> ReadOgg(const std::string& path, const std::string& name) {
  int channels = 0, rate = 0;
  short* output = nullptr;
  // The count is per channel, so 1000 frames in stereo are 2000 interleaved samples. The buffer
  // comes from malloc and is the caller's to free.
  const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &output);
  if (frames < 0 || !output || channels < 1) {
    std::free(output);
    throw Fault("cannot read sound " + path + ": not an Ogg Vorbis file");
  }
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  // Scales 16-bit samples so that -32768 becomes -1 and 32767 stays just below 1.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(output[i]) / 32768.f;
  std::free(output);
  return AudioClip::FromSamples(name, std::move(samples), channels, rate);
}

}  // namespace

std::shared_ptr<AudioClip> ReadSound(const std::string& path, const std::string& name) {
  // The length test comes first because size() - 4 would wrap around on a shorter path. Whatever
  // does not end in ".ogg" is read as WAV.
  const bool ogg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
  return ogg ? ReadOgg(path, name) : ReadWav(path, name);
}

}  // namespace Velmora::ResourceFiles
