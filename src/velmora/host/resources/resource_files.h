#pragma once
// Reading the files behind resources: pictures, sounds and fonts. Each throws Fault naming the file
// when it cannot be read.
#include <memory>
#include <string>

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/render/font.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/render/texture.h"

namespace Velmora::ResourceFiles {

enum class Kind { None, Picture, Sound, Font };

// The kind a file extension (".png", ".wav", ...) names.
Kind KindOfExtension(const std::string& extension);
const std::vector<std::string>& Extensions(Kind kind);

std::shared_ptr<Texture> ReadPicture(const std::string& path);
// The sprite of a picture; a "<picture>.sprite.json" beside it may set "pixelsPerUnit",
// "pivot" [x, y] and "border" [left, bottom, right, top].
std::shared_ptr<Sprite> ReadSprite(const std::string& path, std::shared_ptr<Texture> texture,
                                   const std::string& name);
std::shared_ptr<AudioClip> ReadSound(const std::string& path, const std::string& name);

}  // namespace Velmora::ResourceFiles
