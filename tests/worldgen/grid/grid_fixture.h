#pragma once
// Drawings for the grid generator tests: "#" is a filled pixel, "." an empty one; the first line
// is the top row, so the last line is row 0.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/render/texture.h"

namespace Velmora::GridFixture {

inline std::shared_ptr<Texture> Drawing(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows[0].size());
  auto texture = std::make_shared<Texture>(width, height, Color(0, 0, 0, 0));
  for (int line = 0; line < height; ++line) {
    for (int u = 0; u < width; ++u) {
      if (rows[line][u] == '#') texture->SetPixel(u, height - 1 - line, Color(1, 1, 1, 1));
    }
  }
  return texture;
}

}  // namespace Velmora::GridFixture
