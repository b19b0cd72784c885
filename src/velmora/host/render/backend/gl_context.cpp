/*
 * Makes at most one OpenGL context without a display and hands the same pointer to every caller.
 * The first call to HeadlessGlContext checks the environment, then opens a context through EGL
 * step by step; a step that fails stores its reason and stops. Either outcome is kept in a
 * function static, so later calls repeat the first answer and a failure is not retried.
 */
#include "velmora/host/render/backend/gl_context.h"

#include <epoxy/egl.h>

#include <cstdlib>
#include <cstring>

namespace Velmora {

namespace {

// EGL on Mesa's surfaceless platform: no display server, no window, no pixel buffer. The renderer
// draws into framebuffer objects of its own.
class SurfacelessContext : public GlContext {
 public:
  // Also cleans up after an Open that stopped halfway. The context is unbound first, because EGL
  // puts off destroying one that is still current.
  ~SurfacelessContext() override {
    if (display_ == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    eglTerminate(display_);
    eglReleaseThread();
  }

  bool Open(std::string& why) {
    // This is a client extension, so it is asked for without a display, before one is made.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
      why = "EGL has no surfaceless platform";
      return false;
    }
    display_ =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
      // Without a started display there is nothing to shut down, and this makes the destructor
      // return at once.
      display_ = EGL_NO_DISPLAY;
      why = "cannot start EGL";
      return false;
    }
    if (!epoxy_has_egl_extension(display_, "EGL_KHR_surfaceless_context") ||
        !epoxy_has_egl_extension(display_, "EGL_KHR_no_config_context")) {
      why = "EGL cannot make a context without a surface";
      return false;
    }
    // EGL creates contexts for the thread's bound API, which is OpenGL ES by default, so this has
    // to come before eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API)) {
      why = "EGL has no desktop OpenGL";
      return false;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) {
      why = "EGL cannot make an OpenGL 3.3 core context";
      return false;
    }
    if (!MakeCurrent()) {
      why = "EGL cannot make its context current";
      return false;
    }
    return true;
  }

  bool MakeCurrent() override {
    if (eglGetCurrentContext() == context_) return true;
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
  }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

GlContext* HeadlessGlContext(std::string& why) {
  // Kept until the process ends: shutting EGL down at exit unloads Mesa's driver while its own
  // allocations still hang off it, and every later context would pay the start again.
  struct Shared {
    SurfacelessContext* context = nullptr;
    std::string why;
    bool tried = false;
  };
  static Shared shared;
  if (!shared.tried) {
    // Set before the attempt, so that a failure counts as tried too.
    shared.tried = true;
    const char* choice = std::getenv("VELMORA_RENDERER");
    if (choice && std::strcmp(choice, "software") == 0) {
      shared.why = "VELMORA_RENDERER=software";
    } else {
      auto context = std::make_unique<SurfacelessContext>();
      // On success the unique_ptr gives up ownership and nothing here deletes the context; on
      // failure it destroys the half-opened one.
      if (context->Open(shared.why)) shared.context = context.release();
    }
  }
  why = shared.why;
  return shared.context;
}

}  // namespace Velmora
