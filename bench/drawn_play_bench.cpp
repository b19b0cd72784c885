// The rpg sample's recorded arena play (games/rpg/input/arena.input), its first 300 frames each
// stepped and drawn at 1280 x 720 through OpenGL, headless: the native side of the browser test's
// frame time, which plays the very same frames in a window of headless Chromium. Each frame is
// timed twice over: its own work (the step, with the drawing it submits) and that work plus waiting
// for the drawing to finish (glFinish), since the browser draws in another process and its figure
// is the first kind. Reported as the median and mean of each, in milliseconds.
//
// One iteration replays the whole stretch from a freshly loaded scene, so a smoke run with
// --benchmark_min_time=0.01 is one replay.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/input/input_recording.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/storage/storage.h"

namespace {

using namespace Velmora;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr float kDelta = 1.f / 60.f;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void RecordedArenaDrawn(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "velmora-drawn-play-bench";
  std::vector<double> work, finished;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    Storage::SetFolder(data.string());
    const GameFolder game = GameFolder::Open(VELMORA_SOURCE_DIR "/games/rpg/scenes/arena.json");
    auto world = std::make_unique<World>();
    Resources::AddFolder(game.Root());
    world->GetLog().SetMemoryLimit(100);
    const InputRecording recording =
        InputRecording::Load(VELMORA_SOURCE_DIR "/games/rpg/input/arena.input");
    world->GetService<Input>().Replay(recording);
    world->GetService<Screen>().SetResolution(1280, 720, false);
    Renderer& renderer = world->GetService<Renderer>();
    if (renderer.DrawingPath().rfind("OpenGL", 0) != 0) {
      state.SkipWithError(("no OpenGL here: " + renderer.DrawingPath()).c_str());
      return;
    }
    renderer.SetDrawing(true);
    const std::shared_ptr<SceneFiles> files = game.Register(*world);
    world->LoadSceneNow(game.FirstScene());
    state.ResumeTiming();
    for (int64_t frame = 0; frame < kFrames; ++frame) {
      const Clock::time_point start = Clock::now();
      world->Step(recording.DeltaAt(frame).value_or(kDelta));
      const Clock::time_point stepped = Clock::now();
      glFinish();
      work.push_back(Milliseconds(stepped - start));
      finished.push_back(Milliseconds(Clock::now() - start));
    }
    state.PauseTiming();
    world.reset();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
  }
  state.counters["work ms median"] = Median(work);
  state.counters["work ms mean"] = Mean(work);
  state.counters["finished ms median"] = Median(finished);
  state.counters["finished ms mean"] = Mean(finished);
}
BENCHMARK(RecordedArenaDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
