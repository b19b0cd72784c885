/*
 * Turns the services' running time totals into smoothed figures for each frame. A Sample closes
 * the frame the previous one opened: it subtracts the totals saved then, blends the differences
 * into the averages and saves new starting points. MarkEnd, called in between, separates the
 * frame's work from the time that passes until the next Sample.
 */
#include "velmora/host/debug/frame_stats.h"

#include <algorithm>

#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// An average of 10 ms followed by a 30 ms frame moves to 11 ms.
constexpr double kSmoothing = 0.05;  // about the last 20 frames

template <class S>
double Spent(World& world) {
  const S* service = world.FindService<S>();
  return service ? service->SecondsSpent() : 0;
}

}  // namespace

FrameStats::Totals FrameStats::TotalsOf(World& world) {
  Totals t;
  t.physics = Spent<Physics2DWorld>(world) + Spent<Physics3DWorld>(world);
  if (const auto* nav = world.FindService<NavigationMesh>()) t.navigation = nav->QuerySeconds();
  t.drawing = Spent<Renderer>(world);
  return t;
}

void FrameStats::MarkEnd() {
  end_ = std::chrono::steady_clock::now();
  ended_ = true;
}

void FrameStats::Sample(World& world) {
  const auto now = std::chrono::steady_clock::now();
  const Totals totals = TotalsOf(world);
  if (started_) {
    FrameSplit f;
    f.interval = std::chrono::duration<double>(now - last_).count();
    // Without a mark since the last sample, the whole interval counts as work.
    f.frame = ended_ ? std::chrono::duration<double>(end_ - last_).count() : f.interval;
    f.physics = totals.physics - lastTotals_.physics;
    f.navigation = totals.navigation - lastTotals_.navigation;
    f.drawing = totals.drawing - lastTotals_.drawing;
    // Navigation queries run inside gameplay hooks; the rest of the frame is gameplay's.
    f.gameplay = std::max(0.0, f.frame - f.physics - f.navigation - f.drawing);
    // The first measured frame is taken whole; blending from zero would show figures far too low
    // at first.
    const bool first = average_.interval == 0;
    const auto blend = [&](double& avg, double value) {
      avg = first ? value : avg + (value - avg) * kSmoothing;
    };
    blend(average_.interval, f.interval);
    blend(average_.frame, f.frame);
    blend(average_.gameplay, f.gameplay);
    blend(average_.physics, f.physics);
    blend(average_.navigation, f.navigation);
    blend(average_.drawing, f.drawing);
  }
  started_ = true;
  // A mark holds for one frame only; a stale one would lie before last_ and give a negative time.
  ended_ = false;
  last_ = now;
  lastTotals_ = totals;
  entities_ = components_ = 0;
  world.ForEachEntity(
      [&](Entity& e) {
        ++entities_;
        components_ += e.ComponentCount();
      },
      true);
}

}  // namespace Velmora
