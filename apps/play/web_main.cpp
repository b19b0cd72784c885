// velmora-play in the browser. The page (web/play.js) passes the options of the command line and
// mounts the storage folder; the browser's animation frame calls each frame. In a window (the
// page's canvas) that is one frame per call, its delta from the clock, the physics at its fixed
// step as on the desktop; headless (a recorded play run as fast as it goes) as many frames as fit
// in a few milliseconds, so the page stays responsive. The summary line goes to the console and
// to the page (Module.onSummary), with the exit code; each drawn frame's own work goes to
// Module.onFrame. velmora_peek answers the page's questions about the running game.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "player_options.h"
#include "player_session.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/format/printable_text.h"
#include "velmora/host/scene/entity.h"

namespace {

using Velmora::PlayerSession;

constexpr double kHeadlessSliceMs = 12;

std::unique_ptr<PlayerSession> session;
bool playing = false;  // the session's world is loaded and its frames run

// clang-format off
EM_JS(void, VelmoraFrameShown, (double workMs), { if (Module.onFrame) Module.onFrame(workMs); });
EM_JS(void, VelmoraReportEnd, (int code, const char* summary, const char* error), {
  if (Module.onSummary) Module.onSummary(code, UTF8ToString(summary), UTF8ToString(error));
});
// clang-format on

void End(int code, const std::string& summary, const std::string& error) {
  emscripten_cancel_main_loop();
  playing = false;
  if (!summary.empty()) std::printf("%s\n", summary.c_str());
  if (!error.empty()) std::fprintf(stderr, "velmora-play: %s\n", error.c_str());
  std::fflush(stdout);
  VelmoraReportEnd(code, summary.c_str(), error.c_str());
}

void Finish() {
  std::string summary;
  try {
    summary = session->End();
  } catch (const std::exception& e) {
    End(1, "", std::string("stopped: ") + Velmora::PrintableText(e.what()));
    return;
  }
  std::string problems;
  for (const std::string& problem : session->Finish()) {
    problems += (problems.empty() ? "" : "; ") + problem;
  }
  End(problems.empty() ? 0 : 1, summary, problems);
}

void Frame() {
  try {
    const bool windowed = session->HasWindow();
    const double start = emscripten_get_now();
    do {
      const double frameStart = emscripten_get_now();
      if (!session->PlayFrame()) {
        Finish();
        return;
      }
      if (windowed) VelmoraFrameShown(emscripten_get_now() - frameStart);
    } while (!windowed && emscripten_get_now() - start < kHeadlessSliceMs);
  } catch (const std::exception& e) {
    End(1, "", std::string("stopped: ") + Velmora::PrintableText(e.what()));
  }
}

void AppendNumber(std::string& out, float value) {
  char digits[32];
  out.append(digits, Velmora::FloatToChars(digits, value));
}

}  // namespace

// Where the entity of that name or path stands and the state its animator (its own or a child's)
// shows on the first layer, as JSON: {"position":[x,y,z],"state":"Run"}; "null" when there is no
// such entity. For the browser's console and the browser test, which cannot look inside the game
// otherwise.
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_peek(const char* name) {
  static std::string text;
  Velmora::Entity* entity = playing ? session->GetWorld().Find(name) : nullptr;
  if (entity == nullptr) return "null";
  const Velmora::Vector3 at = entity->GetTransform().Position();
  text = "{\"position\":[";
  AppendNumber(text, at.x);
  text += ',';
  AppendNumber(text, at.y);
  text += ',';
  AppendNumber(text, at.z);
  text += "],\"state\":\"";
  if (const auto* animator = entity->GetComponentInChildren<Velmora::Animator>()) {
    for (const char c : Velmora::PrintableText(animator->CurrentStateName())) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
  }
  text += "\"}";
  return text.c_str();
}

int main(int argc, char** argv) {
  using namespace Velmora;
  PlayerOptions options;
  try {
    options = ParsePlayerOptions(argc, argv);
  } catch (const UsageError& e) {
    End(2, "", PrintableText(e.what()) + " (" + kPlayerUsage + ")");
    return 2;
  }
  session = std::make_unique<PlayerSession>(options);
  try {
    session->Load();
    session->Begin();
    playing = true;
  } catch (const std::exception& e) {
    End(2, "", PrintableText(e.what()));
    return 2;
  }
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}
