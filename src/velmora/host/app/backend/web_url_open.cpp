// Opening an address in the browser: a new tab, with no way back to the game's page.
#include <emscripten.h>

#include "velmora/host/app/application.h"

namespace Velmora {
namespace {

// clang-format off
EM_JS(int, VelmoraOpenTab, (const char* url), {
  return window.open(UTF8ToString(url), "_blank", "noopener,noreferrer") !== null ? 1 : 0;
});
// clang-format on

}  // namespace

bool Application::OpenWithDesktop(const std::string& url) {
  return VelmoraOpenTab(url.c_str()) != 0;
}

void Application::ReapOpeners() {}

}  // namespace Velmora
