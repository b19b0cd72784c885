#include "velmora/host/render/backend/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "velmora/host/core/fault.h"
#include "velmora/host/render/backend/sdl_libraries.h"

namespace Velmora {

namespace {

// Frames a texture may go unused before the canvas lets its copy go.
constexpr uint64_t kTextureKeepFrames = 120;

uint64_t KeyOf(const Texture& texture) {
  const ObjectId id = texture.Id();
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// SDL draws a plain triangle the same with and without blending when its corners are opaque, as
// long as they are near the frame: from about 20,000 pixels out the two ways round differently.
// (Textured triangles differ in more ways, so they always blend.)
constexpr float kUnblendedReach = 8192;

bool DrawsSameUnblended(const SDL_Vertex* corners) {
  for (int i = 0; i < 3; ++i) {
    const SDL_Vertex& v = corners[i];
    if (v.color.a != 255 || !(std::abs(v.position.x) <= kUnblendedReach) ||
        !(std::abs(v.position.y) <= kUnblendedReach)) {
      return false;
    }
  }
  return true;
}

// SDL reads the texel at a texture coordinate of exactly 1 from one row (or column) past the
// picture. A triangle whose corners share one texture coordinate (a mesh without any, say) reads
// that texel all over, so it gets the centre of the texel it means instead, the edge one for 1.
// Other triangles touch an edge at most along a line of pixels, and keep theirs.
float InsideTexel(float coordinate, int size) {
  const float texel = std::clamp(std::floor(coordinate * static_cast<float>(size)), 0.f,
                                 static_cast<float>(size - 1));
  return (texel + 0.5f) / static_cast<float>(size);
}

void KeepInsideTexture(SDL_Vertex* corners, size_t count, int width, int height) {
  for (size_t i = 0; i + 2 < count; i += 3) {
    const SDL_FPoint uv = corners[i].tex_coord;
    if (corners[i + 1].tex_coord.x != uv.x || corners[i + 1].tex_coord.y != uv.y ||
        corners[i + 2].tex_coord.x != uv.x || corners[i + 2].tex_coord.y != uv.y) {
      continue;
    }
    const SDL_FPoint inside{InsideTexel(uv.x, width), InsideTexel(uv.y, height)};
    for (size_t k = i; k < i + 3; ++k) corners[k].tex_coord = inside;
  }
}

}  // namespace

struct SoftwareCanvas::Impl {
  struct Cached {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
  };

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unordered_map<uint64_t, Cached> textures;
  std::vector<SDL_Vertex> scratch;
  bool limited = false;  // a clip rectangle holds the frame's draw area until Finish
  uint64_t frame = 0;

  ~Impl() { Release(); }

  void Release() {
    for (auto& [key, cached] : textures) SDL_DestroyTexture(cached.texture);
    textures.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }

  SDL_Texture* Upload(const Texture& texture) {
    if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
    Cached& cached = textures[KeyOf(texture)];
    cached.lastUsed = frame;
    if (cached.texture && cached.version == texture.Version()) return cached.texture;
    int w = 0, h = 0;
    if (cached.texture) SDL_QueryTexture(cached.texture, nullptr, nullptr, &w, &h);
    if (!cached.texture || w != texture.Width() || h != texture.Height()) {
      if (cached.texture) SDL_DestroyTexture(cached.texture);
      cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.Width(), texture.Height());
      if (!cached.texture) return nullptr;
      SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(cached.texture, nullptr, texture.TopDownRgba().data(), texture.Width() * 4);
    cached.version = texture.Version();
    return cached.texture;
  }
};

SoftwareCanvas::SoftwareCanvas() : impl_(std::make_unique<Impl>()) {}
SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (impl_->surface && impl_->surface->w == width && impl_->surface->h == height) return;
  impl_->Release();
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl_->surface) throw Fault("cannot make a frame image: " + SdlLibraries::LastError());
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) throw Fault("cannot draw into a frame image: " + SdlLibraries::LastError());
  // Plain-coloured triangles blend by the draw blend mode, textured ones by their texture's.
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

int SoftwareCanvas::Width() const { return impl_->surface ? impl_->surface->w : 0; }
int SoftwareCanvas::Height() const { return impl_->surface ? impl_->surface->h : 0; }

bool SoftwareCanvas::LimitTo(const Rect& area) {
  if (!impl_->renderer) return false;
  // SDL counts rows from the top.
  const SDL_Rect clip{static_cast<int>(area.x),
                      impl_->surface->h - static_cast<int>(area.y + area.height),
                      static_cast<int>(area.width), static_cast<int>(area.height)};
  SDL_RenderSetClipRect(impl_->renderer, &clip);
  impl_->limited = true;
  return true;
}

void SoftwareCanvas::Clear(Color color) {
  if (!impl_->renderer) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  if (impl_->limited) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(impl_->renderer, &clip);
    SDL_RenderFillRect(impl_->renderer, &clip);  // a clear ignores the clip
  } else {
    SDL_RenderClear(impl_->renderer);
  }
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void SoftwareCanvas::Draw(const DrawList& list) {
  if (!impl_->renderer) return;
  SDL_Renderer* renderer = impl_->renderer;
  const float height = static_cast<float>(impl_->surface->h);
  const auto& vertices = list.Vertices();
  // The whole list in SDL's form at once: one buffer that grows only with the largest frame.
  std::vector<SDL_Vertex>& all = impl_->scratch;
  all.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const DrawVertex& v = vertices[i];
    // SDL counts rows and texture rows from the top.
    all[i] = {{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, 1.f - v.uv.y}};
  }
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.texture ? impl_->Upload(*batch.texture) : nullptr;
    if (batch.texture && !texture) continue;  // an empty texture shows nothing
    SDL_Vertex* corners = all.data() + batch.first;
    if (texture) {
      KeepInsideTexture(corners, batch.count, batch.texture->Width(), batch.texture->Height());
      SDL_RenderGeometry(renderer, texture, corners, static_cast<int>(batch.count), nullptr, 0);
      continue;
    }
    // Opaque plain triangles come out the same without blending, and SDL draws them several
    // times faster so (it blends a plain triangle through an image of its own). Runs of them and
    // of the others go in turn, keeping the order.
    const size_t triangles = batch.count / 3;
    for (size_t run = 0; run < triangles;) {
      const bool opaque = DrawsSameUnblended(corners + run * 3);
      size_t end = run + 1;
      while (end < triangles && DrawsSameUnblended(corners + end * 3) == opaque) ++end;
      SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, nullptr, corners + run * 3, static_cast<int>((end - run) * 3),
                         nullptr, 0);
      run = end;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SoftwareCanvas::Finish() {
  if (!impl_->renderer) return;
  SDL_RenderFlush(impl_->renderer);
  if (impl_->limited) SDL_RenderSetClipRect(impl_->renderer, nullptr);
  impl_->limited = false;
  // Blending leaves the image's own alpha a little below opaque here and there; a frame is opaque.
  // Whole pixels at a time, which the compiler turns into wide stores.
  SDL_Surface* s = impl_->surface;
  const uint32_t opaque = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                            static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= opaque;
  }
  ++impl_->frame;
  for (auto it = impl_->textures.begin(); it != impl_->textures.end();) {
    if (impl_->frame - it->second.lastUsed > kTextureKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = impl_->textures.erase(it);
    } else {
      ++it;
    }
  }
}

FrameView SoftwareCanvas::View() const {
  if (!impl_->surface) return {};
  return {impl_->surface->w, impl_->surface->h, impl_->surface->pitch,
          static_cast<const uint8_t*>(impl_->surface->pixels)};
}

void SoftwareCanvas::SavePng(const std::string& path) const {
  if (!impl_->surface) throw Fault("no frame has been drawn to save as " + path);
  if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
    throw Fault("cannot write screenshot " + path + ": " + SdlLibraries::LastError());
  }
}

}  // namespace Velmora
