/*
 * Measures and draws text through SDL_ttf, opening the font file once per point size and keeping
 * each face until the font is destroyed. Measuring and rendering both fetch their face through
 * FaceOf, so the first use of a size reads the file and can throw Fault. A font without a file
 * path measures as zero and renders an empty texture.
 */
#include "velmora/host/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/backend/sdl_libraries.h"

namespace Velmora {

// One opened face per point size; SDL_ttf fixes the size when a face is opened.
struct Font::Faces {
  std::map<int, TTF_Font*> bySize;
  ~Faces() {
    for (auto& [size, face] : bySize) TTF_CloseFont(face);
  }
};

namespace {

constexpr int kMaxSize = 512;

TTF_Font* Open(const std::string& path, int size) {
  SdlLibraries::EnsureText();
  TTF_Font* face = TTF_OpenFont(path.c_str(), size);
  if (!face) throw Fault("cannot read font " + path + ": " + SdlLibraries::LastError());
  return face;
}

// Size 0 becomes 1 and 600 becomes 512, which also bounds how many faces one font can hold open.
int ClampSize(int size) { return size < 1 ? 1 : (size > kMaxSize ? kMaxSize : size); }

}  // namespace

Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFile(std::string name, std::string path) {
  auto font = std::make_shared<Font>();
  font->faces_->bySize[14] = Open(path, 14);  // proves the file is a font before anyone draws
  font->name_ = std::move(name);
  font->path_ = std::move(path);
  font->SetAssetPath(font->name_);
  return font;
}

namespace {

TTF_Font* FaceOf(std::map<int, TTF_Font*>& faces, const std::string& path, int size) {
  size = ClampSize(size);
  auto it = faces.find(size);
  if (it != faces.end()) return it->second;
  // Open runs before the map entry is made, so a throw leaves no null face behind to be found by
  // the next call.
  return faces[size] = Open(path, size);
}

}  // namespace

int Font::LineHeight(int size) const {
  if (path_.empty()) return 0;
  return TTF_FontLineSkip(FaceOf(faces_->bySize, path_, size));
}

int Font::LineWidth(const std::string& text, int size) const {
  if (path_.empty() || text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(FaceOf(faces_->bySize, path_, size), text.c_str(), &w, &h);
  return w;
}

std::shared_ptr<Texture> Font::Render(const std::string& text, int size, int wrapWidth,
                                      TextHorizontal align) const {
  if (path_.empty() || text.empty()) return std::make_shared<Texture>();
  TTF_Font* face = FaceOf(faces_->bySize, path_, size);
  // The face is shared by all text of this size and remembers its alignment, so it is set again
  // before each render.
  TTF_SetFontWrappedAlign(face, align == TextHorizontal::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextHorizontal::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                  : TTF_WRAPPED_ALIGN_RIGHT);
  // Wrapping at 0 breaks lines at '\n' only.
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  if (!rendered) return std::make_shared<Texture>();
  // Fixes the byte order to R, G, B, A in memory, which is what the copy below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) throw Fault("cannot convert rendered text: " + SdlLibraries::LastError());
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Rows are copied one by one because the surface's pitch may be larger than width * 4, while the
  // texture's rows are tightly packed.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  auto texture = Texture::FromTopDownRgba(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return texture;
}

VELMORA_REGISTER(Font);

}  // namespace Velmora
