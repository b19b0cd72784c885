// One frame of the rpg sample at 1280 x 720, drawn headless through OpenGL on Mesa's software
// rasteriser: once through the renderer (collecting the world's triangles, projecting and sorting
// them, uploading and drawing them with the depth buffer and the interface on top), and once as
// the very same triangle list drawn by a handful of raw OpenGL calls, the floor any renderer of
// that list has to pay. Both wait for the drawing to finish. Heap allocations per frame are
// reported beside the times (the counters `allocs/frame`), so a change that makes drawing
// allocate shows up here.
//
// Iteration counts are fixed, so a smoke run with --benchmark_min_time=0.01 stays short.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "velmora/host/files/game_folder.h"
#include "velmora/host/render/backend/gl_context.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/storage/storage.h"

// Every heap allocation of the process, counted. The replaced operators pair malloc with free;
// GCC cannot see that through the library's inlined deletes.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Velmora;

constexpr int kFrameIterations = 40;
constexpr int kWidth = 1280, kHeight = 720;

// The rpg sample a few seconds into play, drawn once so every texture is up.
struct RpgFrame {
  std::unique_ptr<World> world;
  std::shared_ptr<SceneFiles> files;
  Renderer* renderer = nullptr;

  RpgFrame() {
    const auto data = std::filesystem::temp_directory_path() / "velmora-render-bench";
    Storage::SetFolder(data.string());
    const GameFolder game = GameFolder::Open(VELMORA_SOURCE_DIR "/games/rpg");
    world = std::make_unique<World>();
    Resources::AddFolder(game.Root());
    world->GetLog().SetMemoryLimit(100);
    files = game.Register(*world);
    world->GetService<Screen>().SetResolution(kWidth, kHeight, false);
    renderer = &world->GetService<Renderer>();
    renderer->SetDrawing(false);
    world->LoadSceneNow(game.FirstScene());
    for (int i = 0; i < 120; ++i) world->Step(1.f / 60.f);
    renderer->Draw();
  }
};

RpgFrame& Frame() {
  static RpgFrame frame;
  return frame;
}

void ThroughTheRenderer(benchmark::State& state) {
  RpgFrame& f = Frame();
  if (f.renderer->DrawingPath().rfind("OpenGL", 0) != 0) {
    state.SkipWithError(("no OpenGL here: " + f.renderer->DrawingPath()).c_str());
    return;
  }
  const long long before = g_allocations.load();
  for (auto _ : state) {
    f.renderer->Draw();
    glFinish();
  }
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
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
  RpgFrame& f = Frame();
  if (f.renderer->DrawingPath().rfind("OpenGL", 0) != 0) {
    state.SkipWithError(("no OpenGL here: " + f.renderer->DrawingPath()).c_str());
    return;
  }
  f.renderer->Draw();  // the list as the renderer made it, the context current
  RawGl raw(f.renderer->LastDrawList());
  raw.Draw();  // Mesa builds its shader variants on the first draw
  const long long before = g_allocations.load();
  for (auto _ : state) raw.Draw();
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["triangles"] = static_cast<double>(f.renderer->LastDrawList().TriangleCount());
}
BENCHMARK(TheSameTrianglesThroughRawGl)
    ->Iterations(kFrameIterations)
    ->Unit(benchmark::kMillisecond);

}  // namespace
