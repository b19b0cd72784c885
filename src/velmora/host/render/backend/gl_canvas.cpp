#include "velmora/host/render/backend/gl_canvas.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "velmora/host/core/fault.h"
#include "velmora/host/render/backend/gl_api.h"
#include "velmora/host/render/backend/gl_context.h"
#include "velmora/host/render/backend/png_file.h"

namespace Velmora {

namespace {

// Frames a texture may go unused before the canvas lets its copy go.
constexpr uint64_t kGlTextureKeepFrames = 120;

const char* const kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aDepthW;
uniform vec2 uSize;
out vec4 vColor;
out vec2 vUv;
void main() {
  // Screen pixels, y up; multiplying back by w makes texturing and colours perspective-correct.
  float w = aDepthW.y;
  vec2 ndc = aPosition / uSize * 2.0 - 1.0;
  gl_Position = vec4(ndc * w, (aDepthW.x * 2.0 - 1.0) * w, w);
  vColor = aColor;
  vUv = vec2(aUv.x, 1.0 - aUv.y);  // textures are uploaded top row first
}
)";

const char* const kFragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform bool uTextured;
out vec4 outColor;
void main() {
  vec4 c = vColor;
  if (uTextured) c *= texture(uTexture, vUv);
  // Fully see-through texels leave the depth buffer alone, so a sprite's empty corners hide
  // nothing behind them.
  if (c.a < 0.5 / 255.0) discard;
  outColor = c;
}
)";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const char* const parts[] = {kGlslVersion, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    glDeleteShader(shader);
    throw Fault(std::string("cannot build a drawing shader: ") + log);
  }
  return shader;
}

GLuint Link() {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = 0;
  // The vertex shader already exists at this point, so a failure in the fragment shader has to
  // release it before passing the fault on.
  try {
    fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; it goes away with the program, so from here the
  // program is all there is to look after.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program);
    throw Fault("cannot link the drawing shaders");
  }
  return program;
}

// Index and generation together form the key, so two textures that share an index but differ in
// generation get separate cache entries.
uint64_t GlKeyOf(const Texture& texture) {
  const ObjectId id = texture.Id();
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

// Rows of bottom-up pixels turned top row first, every pixel opaque.
void FlipToTopDown(std::vector<uint8_t>& pixels, std::vector<uint8_t>& scratch, int width,
                   int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  scratch.resize(row);
  // Rows are swapped in pairs from the outside in. With height 5, rows 0 and 4 then 1 and 3 change
  // places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = pixels.data() + static_cast<size_t>(y) * row;
    uint8_t* b = pixels.data() + static_cast<size_t>(height - 1 - y) * row;
    std::memcpy(scratch.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, scratch.data(), row);
  }
  // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
}

}  // namespace

struct GlCanvas::Impl {
  // The graphics card's copy of one texture, with the version, wrap mode and size it was uploaded
  // with, so that a change in any of them can be noticed.
  struct Cached {
    GLuint texture = 0;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
    int width = 0, height = 0;
    TextureWrap wrap = TextureWrap::Clamp;
  };

  GlContext* context = nullptr;
  GLuint program = 0, vao = 0, vbo = 0, framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
  GLint sizeUniform = -1, texturedUniform = -1, textureUniform = -1;
  size_t vboCapacity = 0;
  int width = 0, height = 0;
  std::unordered_map<uint64_t, Cached> textures;
  uint64_t frame = 0;
  std::string description;
  // The pixels read back, top row first; read again after the next drawing.
  mutable std::vector<uint8_t> pixels;
  mutable std::vector<uint8_t> flipRow;  // one row, while turning the read-back over
  mutable bool pixelsCurrent = false;
  bool limited = false;  // the scissor holds the frame's draw area until Finish
  GLint limit[4] = {0, 0, 0, 0};

  void ApplyLimit() const {
    if (!limited) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(limit[0], limit[1], limit[2], limit[3]);
  }

  void Current() const {
    if (!context->MakeCurrent()) throw Fault("cannot make the OpenGL context current");
  }

  // Needs the context current. Zeroing the names lets this run again without harm and makes the
  // methods that check framebuffer return early.
  void ReleaseTargets() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    framebuffer = colorBuffer = depthBuffer = 0;
  }

  // Returns the card's copy of a texture, uploading when it is new or changed, or 0 for a texture
  // without pixels. A cache hit returns without binding anything, so the caller must bind the
  // result.
  GLuint Upload(const Texture& texture) {
    if (texture.Width() == 0 || texture.Height() == 0) return 0;
    Cached& cached = textures[GlKeyOf(texture)];
    // Stamped on hits too, otherwise a texture in constant use would be dropped by Finish.
    cached.lastUsed = frame;
    if (cached.texture && cached.version == texture.Version() && cached.wrap == texture.wrap) {
      return cached.texture;
    }
    if (!cached.texture) glGenTextures(1, &cached.texture);
    glBindTexture(GL_TEXTURE_2D, cached.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage is reallocated only when the size changes; otherwise the pixels are overwritten in
    // place. A new entry has size 0 x 0, so its first upload takes the allocating branch.
    if (cached.width != texture.Width() || cached.height != texture.Height()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, texture.TopDownRgba().data());
      cached.width = texture.Width();
      cached.height = texture.Height();
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                      GL_UNSIGNED_BYTE, texture.TopDownRgba().data());
    }
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    cached.version = texture.Version();
    cached.wrap = texture.wrap;
    return cached.texture;
  }
};

GlCanvas::GlCanvas(GlContext& context) : impl_(std::make_unique<Impl>()) {
  impl_->context = &context;
  impl_->Current();
  if (!GlVersionSupported()) throw Fault("OpenGL 3.3 is not available");
  impl_->program = Link();
  impl_->sizeUniform = glGetUniformLocation(impl_->program, "uSize");
  impl_->texturedUniform = glGetUniformLocation(impl_->program, "uTextured");
  impl_->textureUniform = glGetUniformLocation(impl_->program, "uTexture");
  glGenVertexArrays(1, &impl_->vao);
  glGenBuffers(1, &impl_->vbo);
  glBindVertexArray(impl_->vao);
  glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
  const GLsizei stride = sizeof(DrawVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, depth)));
  glBindVertexArray(0);
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  impl_->description =
      std::string("OpenGL (") + (name ? name : "?") + ", " + (version ? version : "?") + ")";
}

// Calls MakeCurrent directly rather than Current, which would throw out of the destructor.
GlCanvas::~GlCanvas() {
  if (!impl_->context->MakeCurrent()) return;  // the context is gone, and its objects with it
  for (auto& [key, cached] : impl_->textures) glDeleteTextures(1, &cached.texture);
  impl_->ReleaseTargets();
  if (impl_->vbo) glDeleteBuffers(1, &impl_->vbo);
  if (impl_->vao) glDeleteVertexArrays(1, &impl_->vao);
  if (impl_->program) glDeleteProgram(impl_->program);
}

// Attribute 3 fetches two floats starting at depth, so moving w elsewhere in DrawVertex would feed
// the shader a wrong divisor.
static_assert(offsetof(DrawVertex, w) == offsetof(DrawVertex, depth) + sizeof(float),
              "depth and w are read as one pair");

void GlCanvas::Resize(int width, int height) {
  // Zero and negative sizes become 1, so the framebuffer has at least one pixel.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (impl_->framebuffer && impl_->width == width && impl_->height == height) return;
  impl_->Current();
  impl_->ReleaseTargets();
  glGenFramebuffers(1, &impl_->framebuffer);
  glGenRenderbuffers(1, &impl_->colorBuffer);
  glGenRenderbuffers(1, &impl_->depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, impl_->colorBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, impl_->depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            impl_->colorBuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            impl_->depthBuffer);
  // On failure the targets are released, leaving the canvas without a framebuffer until a later
  // Resize succeeds.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    impl_->ReleaseTargets();
    throw Fault("cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                " OpenGL frame");
  }
  impl_->width = width;
  impl_->height = height;
  // The new targets hold nothing drawn yet, and pixels read earlier have the old size.
  impl_->pixelsCurrent = false;
}

int GlCanvas::Width() const { return impl_->width; }
int GlCanvas::Height() const { return impl_->height; }

bool GlCanvas::LimitTo(const Rect& area) {
  Impl& s = *impl_;
  s.limited = true;
  s.limit[0] = static_cast<GLint>(area.x);
  s.limit[1] = static_cast<GLint>(area.y);
  s.limit[2] = static_cast<GLint>(area.width);
  s.limit[3] = static_cast<GLint>(area.height);
  return true;
}

void GlCanvas::Clear(Color color) {
  if (!impl_->framebuffer) return;
  impl_->Current();
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->framebuffer);
  glViewport(0, 0, impl_->width, impl_->height);
  impl_->ApplyLimit();
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  GlClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  impl_->pixelsCurrent = false;
}

void GlCanvas::Draw(const DrawList& list) {
  if (!impl_->framebuffer || list.Vertices().empty()) return;
  Impl& s = *impl_;
  s.Current();
  glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
  glViewport(0, 0, s.width, s.height);
  s.ApplyLimit();
  glUseProgram(s.program);
  glUniform2f(s.sizeUniform, static_cast<float>(s.width), static_cast<float>(s.height));
  glUniform1i(s.textureUniform, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  const size_t bytes = list.Vertices().size() * sizeof(DrawVertex);
  if (bytes > s.vboCapacity) {
    s.vboCapacity = std::max(bytes, s.vboCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vboCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.Vertices().data());

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(kGlDepthClamp);  // the far plane culls whole triangles only, as on the CPU side
  glDepthFunc(GL_LEQUAL);   // equal depths: the later one is in front, as in painter's order
  glDisable(GL_CULL_FACE);  // back faces were dropped while projecting
  int group = -2;
  int textured = -1;
  for (const DrawList::Batch& batch : list.Batches()) {
    GLuint texture = 0;
    if (batch.texture) {
      texture = s.Upload(*batch.texture);
      if (!texture) continue;  // an empty texture shows nothing
    }
    if (batch.depthGroup != group) {
      group = batch.depthGroup;
      if (group >= 0) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
      } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
      }
    }
    const int wantTextured = texture ? 1 : 0;
    if (wantTextured != textured) {
      glUniform1i(s.texturedUniform, wantTextured);
      textured = wantTextured;
    }
    if (texture) glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  s.pixelsCurrent = false;
}

void GlCanvas::Finish() {
  Impl& s = *impl_;
  s.Current();
  if (s.limited) glDisable(GL_SCISSOR_TEST);  // blits and the next frame see the whole image
  s.limited = false;
  glFlush();
  ++s.frame;
  for (auto it = s.textures.begin(); it != s.textures.end();) {
    if (s.frame - it->second.lastUsed > kGlTextureKeepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = s.textures.erase(it);
    } else {
      ++it;
    }
  }
}

// Repeated calls without drawing in between share one read-back, which spares waiting for the
// graphics card. The view points into the canvas's own buffer, so it must not be used after the
// canvas is destroyed or after a later read-back.
FrameView GlCanvas::View() const {
  const Impl& s = *impl_;
  if (!s.framebuffer) return {};
  if (!s.pixelsCurrent) {
    s.Current();
    s.pixels.resize(static_cast<size_t>(s.width) * s.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, s.pixels.data());
    // glReadPixels delivers the bottom row first, while a FrameView starts at the top.
    FlipToTopDown(s.pixels, s.flipRow, s.width, s.height);
    s.pixelsCurrent = true;
  }
  return {s.width, s.height, s.width * 4, s.pixels.data()};
}

void GlCanvas::SavePng(const std::string& path) const {
  const FrameView frame = View();
  if (!frame.rgba) throw Fault("no frame has been drawn to save as " + path);
  WritePngFile(frame, path);
}

std::string GlCanvas::Description() const { return impl_->description; }

GlContext& GlCanvas::Context() const { return *impl_->context; }

// Copies the frame to the window and swaps. Both images have their bottom row first, so nothing is
// turned over. Without a framebuffer or a window it does nothing.
void GlCanvas::PresentToWindow() {
  Impl& s = *impl_;
  if (!s.framebuffer || !s.context->HasWindow()) return;
  s.Current();
  int w = 0, h = 0;
  s.context->WindowSize(w, h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  // Equal sizes copy pixel for pixel; otherwise the image is stretched to the window with
  // smoothing, without keeping its proportions.
  glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                    s.width == w && s.height == h ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  s.context->Swap();
}

// Shows an image held in ordinary memory by way of a texture and framebuffer made for this one
// call. It returns quietly when there is no image, no window or no usable context.
void ShowImageInWindow(GlContext& context, const FrameView& image) {
  if (!image.rgba || !context.HasWindow() || !context.MakeCurrent()) return;
  int w = 0, h = 0;
  context.WindowSize(w, h);
  GLuint texture = 0, framebuffer = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The row length is counted in pixels while pitch is in bytes, four to a pixel: a pitch of 1024
  // gives 256. This lets rows carry padding at their end.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, image.pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba);
  // The setting belongs to the context, so leaving it would skew later uploads, which expect
  // tightly packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glGenFramebuffers(1, &framebuffer);
  // A blit reads from a framebuffer, not from a texture, so the texture is attached to a temporary
  // one.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The image's top row came first: turn it over on the way.
  glBlitFramebuffer(0, image.height, image.width, 0, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  context.Swap();
}

}  // namespace Velmora
