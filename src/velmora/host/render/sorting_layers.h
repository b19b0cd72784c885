#pragma once
// The named sorting layers of 2D drawing, back to front. "Default" always exists; a name that is
// not defined sorts as "Default".
#include <string>
#include <vector>

namespace Velmora {

class SortingLayers {
 public:
  // Back to front; "Default" is added at the front of the list when missing.
  static void Define(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // The position in the back-to-front order.
  static int IndexOf(const std::string& name);
};

}  // namespace Velmora
