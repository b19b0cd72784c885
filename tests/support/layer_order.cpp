/*
 * Turns the layer table of a document into an ordered list of folders and holds the includes of a
 * source tree against it. A folder's index in the list is its rank, so comparing two layers is
 * comparing two integers. ReadLayerOrder builds the list, and CheckLayerOrder ranks each source
 * file and each header it includes through LayerOf.
 */
#include "support/layer_order.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace Velmora::Testing {

LayerOrder ReadLayerOrder(const std::filesystem::path& doc) {
  std::ifstream in(doc);
  if (!in) throw std::runtime_error("cannot read " + doc.string());
  // A row: | 3 | `audio/` | ... |
  const std::regex row(R"(^\|\s*\d+\s*\|\s*`([a-z0-9_/]+/)`\s*\|)");
  LayerOrder order;
  bool inside = false, ended = false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("layer-order: begin") != std::string::npos)
      inside = true;
    else if (line.find("layer-order: end") != std::string::npos) {
      // An end marker met before any begin marker leaves ended false, so the function throws
      // below.
      ended = inside;
      break;
    } else if (std::smatch m; inside && std::regex_search(line, m, row)) {
      order.push_back(m[1]);
    }
  }
  if (!ended || order.empty()) {
    throw std::runtime_error(doc.string() + ": no layer-order table between its markers");
  }
  return order;
}

int LayerOf(const LayerOrder& order, const std::string& relativePath) {
  int best = -1;
  size_t bestLength = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const std::string& folder = order[i];
    // Both tests matter: with "host/" and "host/ui/" listed, "host/ui/text.h" matches both and the
    // longer one wins. The trailing slash keeps "hosting/a.h" out of "host/".
    if (relativePath.rfind(folder, 0) == 0 && folder.size() > bestLength) {
      best = static_cast<int>(i);
      bestLength = folder.size();
    }
  }
  return best;
}

std::vector<std::string> CheckLayerOrder(const std::filesystem::path& root,
                                         const LayerOrder& order) {
  const std::regex include(R"(^\s*#\s*include\s*"velmora/([^"]+)\")");
  std::vector<std::string> offences;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the messages in the same order from run
  // to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string relative = file.lexically_relative(root).generic_string();
    const int own = LayerOf(order, relative);
    if (own < 0) {
      offences.push_back(relative + ": in no layer of docs/architecture.md");
      continue;
    }
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const int included = LayerOf(order, m[1]);
      // Including from the same layer is allowed, and a header in no layer ranks -1, so it is not
      // reported here.
      if (included > own) {
        offences.push_back(relative + ":" + std::to_string(number) + ": includes \"velmora/" +
                           std::string(m[1]) + "\" (layer " + order[included] +
                           "), above its own layer " + order[own]);
      }
    }
  }
  return offences;
}

}  // namespace Velmora::Testing
