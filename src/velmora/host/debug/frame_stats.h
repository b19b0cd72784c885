#pragma once
// The frame time, split into gameplay, physics, navigation and drawing, smoothed over recent
// frames, with the counts of entities and components. Sampled once a frame from the services'
// running totals, so measuring costs nothing while no view shows it.
#include <chrono>
#include <cstddef>

namespace Velmora {

class World;

struct FrameSplit {
  double interval = 0;  // from one frame's start to the next's, waiting for the display included
  double frame = 0;     // the frame's own work: the four below
  double gameplay = 0, physics = 0, navigation = 0, drawing = 0;  // seconds
};

class FrameStats {
 public:
  // At the start of each frame: closes the last one.
  void Sample(World& world);
  // After the frame is drawn: what comes after, until the next frame starts, is waiting.
  void MarkEnd();

  // Averages over the last half second or so.
  const FrameSplit& Average() const { return average_; }
  double FramesPerSecond() const { return average_.interval > 0 ? 1.0 / average_.interval : 0; }
  size_t Entities() const { return entities_; }
  size_t Components() const { return components_; }

 private:
  struct Totals {
    double physics = 0, navigation = 0, drawing = 0;
  };
  static Totals TotalsOf(World& world);

  bool started_ = false;
  std::chrono::steady_clock::time_point last_, end_;
  bool ended_ = false;
  Totals lastTotals_;
  FrameSplit average_;
  size_t entities_ = 0, components_ = 0;
};

}  // namespace Velmora
