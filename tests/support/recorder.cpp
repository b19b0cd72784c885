/*
 * Keeps one journal for the whole process and picks one label's lines out of it, without the
 * label.
 */
#include "support/recorder.h"

namespace Velmora::Testing {

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

std::vector<std::string> Journal::Of(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    // The colon keeps prefix "a" from taking "ab:create"; "a:create" comes out as "create".
    if (l.rfind(prefix + ":", 0) == 0) out.push_back(l.substr(prefix.size() + 1));
  }
  return out;
}

}  // namespace Velmora::Testing
