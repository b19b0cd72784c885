// One frame of the rpg sample's arena at 1280 x 720, drawn through both of the renderer's paths,
// each beside its floor: the very same triangle list drawn by the raw library underneath.
//
// - OpenGL, headless on Mesa's software rasteriser: the renderer (collecting the world's triangles,
//   projecting and sorting them, uploading and drawing them with the depth buffer and the interface
//   on top) against a handful of raw OpenGL calls. Both wait for the drawing to finish.
// - The software fallback: the renderer through SDL's software renderer against SDL_RenderGeometry
//   called straight on the same triangles (already in SDL's vertex format, textures made once)
//   into a surface of the same size.
//
// Heap allocations the drawing thread makes per frame are reported beside the times (the counter
// `allocs/frame`, every malloc counted, the libraries' too), so a change that makes drawing
// allocate shows up here; set VELMORA_TRACE_ALLOCATIONS=1 to print where each one is made. Mesa
// allocates on every draw call and SDL for every see-through plain triangle: the raw cases show
// how much, and the renderer's own share is what it makes beyond them (nothing, in steady state).
//
// Iteration counts are fixed, so a smoke run with --benchmark_min_time=0.01 stays short.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/allocation_counter.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/render/backend/gl_context.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/storage/storage.h"

namespace {

using namespace Velmora;
using VelmoraBench::AllocationCounter;

constexpr int kFrameIterations = 40;
constexpr int kWidth = 1280, kHeight = 720;

// The arena a few seconds into play, drawn once so every texture is up. The software frame is a
// world of its own whose renderer never tries OpenGL.
struct RpgFrame {
  std::unique_ptr<World> world;
  std::shared_ptr<SceneFiles> files;
  Renderer* renderer = nullptr;

  explicit RpgFrame(bool software) {
    const auto data = std::filesystem::temp_directory_path() / "velmora-render-bench";
    Storage::SetFolder(data.string());
    const GameFolder game = GameFolder::Open(VELMORA_SOURCE_DIR "/games/rpg/scenes/arena.json");
    world = std::make_unique<World>();
    Resources::AddFolder(game.Root());
    world->GetLog().SetMemoryLimit(100);
    files = game.Register(*world);
    world->GetService<Screen>().SetResolution(kWidth, kHeight, false);
    renderer = &world->GetService<Renderer>();
    if (software) renderer->UseSoftwareDrawing();
    renderer->SetDrawing(false);
    world->LoadSceneNow(game.FirstScene());
    for (int i = 0; i < 120; ++i) world->Step(1.f / 60.f);
    renderer->Draw();
  }
};

RpgFrame& GlFrame() {
  static RpgFrame frame(false);
  return frame;
}

RpgFrame& SoftwareFrame() {
  static RpgFrame frame(true);
  return frame;
}

// Runs the benchmark loop counting the allocations of its frames.
template <class DrawOne>
void TimeFrames(benchmark::State& state, DrawOne&& draw) {
  AllocationCounter::SetTracing(std::getenv("VELMORA_TRACE_ALLOCATIONS") != nullptr);
  AllocationCounter::Start();
  for (auto _ : state) draw();
  const long long made = AllocationCounter::Stop();
  AllocationCounter::SetTracing(false);
  if (AllocationCounter::Works()) {
    state.counters["allocs/frame"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
  }
}

bool DrawsThroughGl(benchmark::State& state, RpgFrame& f) {
  if (f.renderer->DrawingPath().rfind("OpenGL", 0) == 0) return true;
  state.SkipWithError(("no OpenGL here: " + f.renderer->DrawingPath()).c_str());
  return false;
}

void ThroughTheRenderer(benchmark::State& state) {
  RpgFrame& f = GlFrame();
  if (!DrawsThroughGl(state, f)) return;
  f.renderer->Draw();  // as the raw case does, a first frame here builds Mesa's shader variants
  glFinish();
  TimeFrames(state, [&] {
    f.renderer->Draw();
    glFinish();
  });
  state.counters["triangles"] = static_cast<double>(f.renderer->LastTriangleCount());
}
BENCHMARK(ThroughTheRenderer)->Iterations(kFrameIterations)->Unit(benchmark::kMillisecond);

// The same triangle list, in the same context, with one buffer upload and a draw call per batch.
class RawGl {
 public:
  explicit RawGl(const DrawList& list) : list_(list) {
    const char* vs = R"(#version 330 core
layout(location = 0) in vec2 p; layout(location = 1) in vec4 c; layout(location = 2) in vec2 t;
layout(location = 3) in vec2 dw; uniform vec2 size; out vec4 vc; out vec2 vt;
void main() { vec2 n = p / size * 2.0 - 1.0; gl_Position = vec4(n * dw.y, (dw.x * 2.0 - 1.0) * dw.y, dw.y);
  vc = c; vt = vec2(t.x, 1.0 - t.y); })";
    const char* fs = R"(#version 330 core
in vec4 vc; in vec2 vt; uniform sampler2D tex; uniform bool textured; out vec4 o;
void main() { vec4 c = textured ? vc * texture(tex, vt) : vc; if (c.a < 0.002) discard; o = c; })";
    program_ = glCreateProgram();
    for (auto [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
      const GLuint s = glCreateShader(kind);
      glShaderSource(s, 1, &source, nullptr);
      glCompileShader(s);
      glAttachShader(program_, s);
      glDeleteShader(s);
    }
    glLinkProgram(program_);
    size_ = glGetUniformLocation(program_, "size");
    textured_ = glGetUniformLocation(program_, "textured");
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(2, buffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(DrawVertex);
    const size_t offsets[] = {offsetof(DrawVertex, position), offsetof(DrawVertex, color),
                              offsetof(DrawVertex, uv), offsetof(DrawVertex, depth)};
    const GLint sizes[] = {2, 4, 2, 2};
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsets[i]));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * stride), nullptr,
                 GL_STREAM_DRAW);
    for (const DrawList::Batch& b : list.Batches()) {
      if (!b.texture || textures_.count(b.texture)) continue;
      GLuint t = 0;
      glGenTextures(1, &t);
      glBindTexture(GL_TEXTURE_2D, t);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, b.texture->Width(), b.texture->Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, b.texture->TopDownRgba().data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      textures_[b.texture] = t;
    }
  }
  ~RawGl() {
    for (auto& [texture, name] : textures_) glDeleteTextures(1, &name);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteRenderbuffers(2, buffers_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteProgram(program_);
  }

  void Draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program_);
    glUniform2f(size_, kWidth, kHeight);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(list_.Vertices().size() * sizeof(DrawVertex)),
                    list_.Vertices().data());
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_CLAMP);
    glDepthFunc(GL_LEQUAL);
    int group = -2;
    for (const DrawList::Batch& b : list_.Batches()) {
      if (b.depthGroup != group) {
        group = b.depthGroup;
        if (group >= 0) {
          glEnable(GL_DEPTH_TEST);
          glDepthMask(GL_TRUE);
          glClear(GL_DEPTH_BUFFER_BIT);
        } else {
          glDisable(GL_DEPTH_TEST);
        }
      }
      glUniform1i(textured_, b.texture ? 1 : 0);
      if (b.texture) glBindTexture(GL_TEXTURE_2D, textures_[b.texture]);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    }
    glDisable(GL_DEPTH_TEST);
    glFinish();
  }

 private:
  const DrawList& list_;
  GLuint program_ = 0, framebuffer_ = 0, buffers_[2] = {}, vao_ = 0, vbo_ = 0;
  GLint size_ = -1, textured_ = -1;
  std::unordered_map<const Texture*, GLuint> textures_;
};

void TheSameTrianglesThroughRawGl(benchmark::State& state) {
  RpgFrame& f = GlFrame();
  if (!DrawsThroughGl(state, f)) return;
  f.renderer->Draw();  // the list as the renderer made it, the context current
  RawGl raw(f.renderer->LastDrawList());
  raw.Draw();  // Mesa builds its shader variants on the first draw
  TimeFrames(state, [&] { raw.Draw(); });
  state.counters["triangles"] = static_cast<double>(f.renderer->LastDrawList().TriangleCount());
}
BENCHMARK(TheSameTrianglesThroughRawGl)
    ->Iterations(kFrameIterations)
    ->Unit(benchmark::kMillisecond);

void ThroughTheSoftwareRenderer(benchmark::State& state) {
  RpgFrame& f = SoftwareFrame();
  f.renderer->Draw();
  TimeFrames(state, [&] { f.renderer->Draw(); });
  state.counters["triangles"] = static_cast<double>(f.renderer->LastTriangleCount());
}
BENCHMARK(ThroughTheSoftwareRenderer)->Iterations(kFrameIterations)->Unit(benchmark::kMillisecond);

// The same triangle list through SDL's software renderer on a surface of the frame's size, the
// fastest way SDL offers: the vertices already in SDL's format (rows counted from the top), a
// texture per batch made once, and one SDL_RenderGeometry call per batch, or per run of plain
// triangles that blend or that do not (opaque corners near the frame, which SDL draws the same
// unblended), worked out beforehand.
class RawSdl {
  static constexpr float kNear = 8192;

  // As the canvas does: a triangle with one texture coordinate at all corners samples the middle
  // of that texel (SDL reads past the picture at exactly 1).
  static void KeepInsideTexture(SDL_Vertex* corners, int width, int height) {
    const SDL_FPoint uv = corners[0].tex_coord;
    for (int k = 1; k < 3; ++k) {
      if (corners[k].tex_coord.x != uv.x || corners[k].tex_coord.y != uv.y) return;
    }
    auto inside = [](float c, int size) {
      const float n = static_cast<float>(size);
      return (std::clamp(std::floor(c * n), 0.f, n - 1) + 0.5f) / n;
    };
    for (int k = 0; k < 3; ++k) corners[k].tex_coord = {inside(uv.x, width), inside(uv.y, height)};
  }

 public:
  explicit RawSdl(const DrawList& list) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) return;
    for (const DrawVertex& v : list.Vertices()) {
      vertices_.push_back(
          {{v.position.x, kHeight - v.position.y},
           {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
           {v.uv.x, 1.f - v.uv.y}});
    }
    for (const DrawList::Batch& b : list.Batches()) {
      SDL_Texture* texture = nullptr;
      if (b.texture) {
        auto [it, added] = textures_.try_emplace(b.texture, nullptr);
        if (added) {
          it->second =
              SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                b.texture->Width(), b.texture->Height());
          SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
          SDL_UpdateTexture(it->second, nullptr, b.texture->TopDownRgba().data(),
                            b.texture->Width() * 4);
        }
        texture = it->second;
      }
      for (size_t t = b.first; t < b.first + b.count; t += 3) {
        if (texture) KeepInsideTexture(&vertices_[t], b.texture->Width(), b.texture->Height());
        bool opaque = !texture;
        for (size_t k = t; k < t + 3; ++k) {
          const SDL_Vertex& v = vertices_[k];
          opaque = opaque && v.color.a == 255 && std::abs(v.position.x) <= kNear &&
                   std::abs(v.position.y) <= kNear;
        }
        const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (runs_.empty() || runs_.back().texture != texture || runs_.back().mode != mode) {
          runs_.push_back({texture, mode, static_cast<int>(t), 0});
        }
        runs_.back().count += 3;
      }
    }
  }
  ~RawSdl() {
    for (auto& [from, texture] : textures_) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool Ready() const { return renderer_ != nullptr; }

  void Draw() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Run& r : runs_) {
      if (!r.texture) SDL_SetRenderDrawBlendMode(renderer_, r.mode);
      SDL_RenderGeometry(renderer_, r.texture, vertices_.data() + r.first, r.count, nullptr, 0);
    }
    SDL_RenderFlush(renderer_);
  }

 private:
  struct Run {
    SDL_Texture* texture;
    SDL_BlendMode mode;
    int first, count;
  };
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Run> runs_;
  std::unordered_map<const Texture*, SDL_Texture*> textures_;
};

void TheSameTrianglesThroughRawSdl(benchmark::State& state) {
  RpgFrame& f = SoftwareFrame();
  f.renderer->Draw();
  RawSdl raw(f.renderer->LastDrawList());
  if (!raw.Ready()) {
    state.SkipWithError(
        ("cannot make an SDL software renderer: " + std::string(SDL_GetError())).c_str());
    return;
  }
  raw.Draw();
  TimeFrames(state, [&] { raw.Draw(); });
  state.counters["triangles"] = static_cast<double>(f.renderer->LastDrawList().TriangleCount());
}
BENCHMARK(TheSameTrianglesThroughRawSdl)
    ->Iterations(kFrameIterations)
    ->Unit(benchmark::kMillisecond);

}  // namespace
