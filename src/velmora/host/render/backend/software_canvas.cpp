#include "velmora/host/render/backend/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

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

void SoftwareCanvas::Clear(Color color) {
  if (!impl_->renderer) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void SoftwareCanvas::Draw(const DrawList& list) {
  if (!impl_->renderer) return;
  const float height = static_cast<float>(impl_->surface->h);
  const auto& vertices = list.Vertices();
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.texture ? impl_->Upload(*batch.texture) : nullptr;
    if (batch.texture && !texture) continue;  // an empty texture shows nothing
    impl_->scratch.resize(batch.count);
    for (size_t i = 0; i < batch.count; ++i) {
      const DrawVertex& v = vertices[batch.first + i];
      // SDL counts rows and texture rows from the top.
      impl_->scratch[i] = {
          {v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, 1.f - v.uv.y}};
    }
    SDL_RenderGeometry(impl_->renderer, texture, impl_->scratch.data(),
                       static_cast<int>(batch.count), nullptr, 0);
  }
}

void SoftwareCanvas::Finish() {
  if (!impl_->renderer) return;
  SDL_RenderFlush(impl_->renderer);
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
