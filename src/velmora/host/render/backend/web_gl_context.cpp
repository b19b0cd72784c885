#include <emscripten/html5.h>

#include "velmora/host/render/backend/web_gl_context.h"

namespace Velmora {

WebGlContext* WebGlContext::Get(std::string& why) {
  static WebGlContext* context = [&]() -> WebGlContext* {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Frames are drawn into the renderer's own framebuffer, with its depth buffer, then copied.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    // The page reads the last frame back (its screenshot and the browser test).
    attributes.preserveDrawingBuffer = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle =
        emscripten_webgl_create_context("#canvas", &attributes);
    if (handle <= 0) return nullptr;
    emscripten_webgl_make_context_current(handle);
    emscripten_webgl_enable_extension(handle, "EXT_depth_clamp");
    return new WebGlContext(static_cast<int>(handle));
  }();
  if (!context) why = "the browser gives no WebGL 2 context";
  return context;
}

bool WebGlContext::MakeCurrent() {
  if (emscripten_webgl_get_current_context() == handle_) return true;
  return emscripten_webgl_make_context_current(handle_) == EMSCRIPTEN_RESULT_SUCCESS;
}

void WebGlContext::WindowSize(int& width, int& height) const {
  emscripten_webgl_get_drawing_buffer_size(handle_, &width, &height);
}

GlContext* HeadlessGlContext(std::string& why) { return WebGlContext::Get(why); }

}  // namespace Velmora
