/*
 * Keeps one process-wide list of layer names whose positions serve as sort numbers.
 */
#include "velmora/host/render/sorting_layers.h"

#include <algorithm>

namespace Velmora {

namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}

}  // namespace

// Replaces the whole list. Keeping "Default" in it is what lets IndexOf's fallback search succeed.
// Defining "Back", "Front" gives "Default" 0, "Back" 1 and "Front" 2.
void SortingLayers::Define(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) {
    names.insert(names.begin(), "Default");
  }
  Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

int SortingLayers::IndexOf(const std::string& name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(it - layers.begin());
}

}  // namespace Velmora
