#pragma once
// The frame time, split into gameplay, physics, navigation and drawing, smoothed over recent
// frames, with the counts of entities and components. Sampled once a frame from the services'
// running totals, so measuring costs nothing while no view shows it.
#include <chrono>
#include <cstddef>

namespace Velmora {

class World;

struct FrameSplit {
  double frame = 0, gameplay = 0, physics = 0, navigation = 0, drawing = 0;  // seconds
};

class FrameStats {
 public:
  // At the start of each frame: closes the last one.
  void Sample(World& world);

  // Averages over the last half second or so.
  const FrameSplit& Average() const { return average_; }
  double FramesPerSecond() const { return average_.frame > 0 ? 1.0 / average_.frame : 0; }
  size_t Entities() const { return entities_; }
  size_t Components() const { return components_; }

 private:
  struct Totals {
    double physics = 0, navigation = 0, drawing = 0;
  };
  static Totals TotalsOf(World& world);

  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
  Totals lastTotals_;
  FrameSplit average_;
  size_t entities_ = 0, components_ = 0;
};

}  // namespace Velmora
