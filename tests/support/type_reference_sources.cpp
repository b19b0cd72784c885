/*
 * Scans the headers under a source root line by line and builds a map from type name to
 * description and folder. The map is filled once; the two functions handed back only look names up
 * in it and share its ownership, so it outlives the call that made it. The matching is textual, so
 * what counts as a declaration depends on how the line is laid out.
 */
#include "support/type_reference_sources.h"

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

namespace Velmora::Testing {
namespace {

struct Header {
  std::string folder;
  std::vector<std::string> lines;
};

// The first sentence of a run of comment lines.
std::string FirstSentence(const std::vector<std::string>& comment) {
  std::string text;
  for (const std::string& line : comment) {
    std::string part = line.substr(line.find("//") + 2);
    if (!part.empty() && part.front() == ' ') part.erase(0, 1);
    if (part.empty()) break;  // the first paragraph only
    text += (text.empty() ? "" : " ") + part;
  }
  const size_t end = text.find(". ");
  // Keeps the full stop and drops the rest: "Moves it. Then stops." gives "Moves it." Text with no
  // ". " in it is returned whole.
  if (end != std::string::npos) text = text.substr(0, end + 1);
  return text;
}

bool IsComment(const std::string& line) { return line.rfind("//", 0) == 0; }

// Walks upward from the declaration, so each line goes in at the front to restore reading order. A
// blank line in between ends the run, and the header's first comment block is used instead.
std::string Describe(const Header& header, size_t declaration) {
  std::vector<std::string> above;
  for (size_t i = declaration; i-- > 0 && IsComment(header.lines[i]);) {
    above.insert(above.begin(), header.lines[i]);
  }
  if (!above.empty()) return FirstSentence(above);
  std::vector<std::string> top;
  size_t i = 0;
  while (i < header.lines.size() && !IsComment(header.lines[i])) ++i;
  for (; i < header.lines.size() && IsComment(header.lines[i]); ++i) top.push_back(header.lines[i]);
  return FirstSentence(top);
}

struct Found {
  std::string about;
  std::string folder;
};

}  // namespace

TypeReferenceSources ReadTypeReferenceSources(const std::filesystem::path& sourceRoot) {
  auto found = std::make_shared<std::map<std::string, Found>>();
  // The name must be followed by a colon or an opening brace on the same line, which leaves out
  // forward declarations; indented, nested types do not match either.
  const std::regex declaration(R"(^(class|struct)\s+([A-Za-z0-9_]+)\s*(final\s*)?(:|\{))");
  std::vector<std::filesystem::path> headers;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
    if (entry.is_regular_file() && entry.path().extension() == ".h")
      headers.push_back(entry.path());
  }
  std::sort(headers.begin(), headers.end());
  for (const auto& path : headers) {
    Header header;
    header.folder =
        path.parent_path().lexically_relative(sourceRoot.parent_path()).generic_string();
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) header.lines.push_back(line);
    for (size_t i = 0; i < header.lines.size(); ++i) {
      std::smatch m;
      if (!std::regex_search(header.lines[i], m, declaration)) continue;
      const std::string name = m[2];
      // The first declaration of a name wins, and the sorted paths make that the same one on each
      // run.
      if (!found->count(name)) (*found)[name] = {Describe(header, i), header.folder};
    }
  }
  TypeReferenceSources sources;
  sources.about = [found](const std::string& type) {
    auto it = found->find(type);
    return it == found->end() ? std::string() : it->second.about;
  };
  sources.folder = [found](const std::string& type) {
    auto it = found->find(type);
    // For a root of src/velmora, a header in its host/ui folder gives "velmora/host/ui/"; an
    // unknown type gives an empty string.
    return it == found->end() ? std::string() : it->second.folder + "/";
  };
  return sources;
}

}  // namespace Velmora::Testing
