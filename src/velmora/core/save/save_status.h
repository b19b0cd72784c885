#pragma once
// How the saves of one world are going: the number of writes that failed, and which save names are
// failing now. A name that starts failing is reported once; it is reported again only after a
// write of it worked (which is reported too), so a folder that cannot be written gives one line,
// not one per attempt.
#include <set>
#include <string>

namespace Velmora {

class Log;

class SaveStatus {
 public:
  void NoteFailure(const std::string& name, const std::string& why, Log& log);
  void NoteSuccess(const std::string& name, Log& log);
  long long FailedWrites() const { return failed_; }
  bool Failing(const std::string& name) const { return failing_.count(name) != 0; }

 private:
  long long failed_ = 0;
  std::set<std::string> failing_;
};

}  // namespace Velmora
