// Opening an address on the desktop: xdg-open, started without a shell, reaped without blocking.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "velmora/host/app/application.h"

extern char** environ;

namespace Velmora {

bool Application::OpenWithDesktop(const std::string& url) {
  // Without a desktop session there is no browser to show it; never spawn in headless runs.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  openers_.push_back(static_cast<int>(pid));
  return true;
}

void Application::ReapOpeners() {
  // Never blocks: an opener still running is looked at again next frame.
  std::erase_if(openers_,
                [](int pid) { return waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) != 0; });
}

}  // namespace Velmora
