#pragma once
// The layer order of src/velmora as docs/architecture.md writes it, and the check that no file
// includes a layer above its own.
#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::Testing {

// Layer folders relative to src/velmora ("host/", "core/"), lowest first.
using LayerOrder = std::vector<std::string>;

// Reads the table between the "layer-order: begin" and "layer-order: end" markers of the doc.
// Throws std::runtime_error when the markers or the rows are missing.
LayerOrder ReadLayerOrder(const std::filesystem::path& doc);

// The layer a path relative to src/velmora belongs to: the longest matching folder; -1 for none.
int LayerOf(const LayerOrder& order, const std::string& relativePath);

// One message per offence, "<file>:<line>: includes "<header>" (layer <upper>), above its own
// layer <own>", and one per source file outside every layer. `root` is the src/velmora folder.
std::vector<std::string> CheckLayerOrder(const std::filesystem::path& root,
                                         const LayerOrder& order);

}  // namespace Velmora::Testing
