#pragma once
// The OpenGL functions the drawing code calls: libepoxy's on the desktop (OpenGL 3.3 core), the
// browser's WebGL 2 through emscripten (OpenGL ES 3.0). The shaders are written in the language
// both share and start with the line kGlslVersion gives. Internal to the renderer's backend.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Velmora {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es\nprecision highp float;\n";
// Far triangles are culled whole on the CPU side; WebGL 2 clamps depth only with EXT_depth_clamp,
// which the context asks for (web_gl_context.cpp). Enabling it without does nothing.
inline constexpr GLenum kGlDepthClamp = 0x864F;
inline bool GlVersionSupported() { return true; }  // a WebGL 2 context is OpenGL ES 3.0
inline void GlClearDepth(double depth) { glClearDepthf(static_cast<float>(depth)); }
#else
inline constexpr const char* kGlslVersion = "#version 330 core\n";
inline constexpr GLenum kGlDepthClamp = GL_DEPTH_CLAMP;
inline bool GlVersionSupported() { return epoxy_gl_version() >= 33; }
inline void GlClearDepth(double depth) { glClearDepth(depth); }
#endif

}  // namespace Velmora
