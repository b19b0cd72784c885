#pragma once
// What the game may ask of the program around it: to quit, to open a web address in the desktop's
// browser, its version, and whether it runs inside a development editor (never, in the player).
#include <functional>
#include <string>
#include <vector>

#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Application : public WorldService {
 public:
  // Hands an accepted address to the desktop; returns false when that failed.
  using UrlOpener = std::function<bool(const std::string& url)>;

  explicit Application(World& world);
  ~Application() override;

  // The player ends its loop after the frame in which this was called.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  // Only http and https addresses without spaces or control characters are opened; anything else
  // is refused with a warning. Returns whether the address was handed on.
  bool OpenUrl(const std::string& url);
  static bool IsOpenableUrl(const std::string& url);
  // Replaces the desktop opener (tests, a headless player). Null restores the default, which runs
  // "xdg-open" with the address as its one argument (no shell) when a desktop session exists.
  void SetUrlOpener(UrlOpener opener);

  // The library's version, as "0.1.0".
  static const char* Version();
  bool IsEditor() const { return isEditor_; }
  // For tests of editor-only behaviour; the player leaves it false.
  void SetIsEditor(bool inEditor) { isEditor_ = inEditor; }

  void EndFrame() override;

 private:
  bool OpenWithDesktop(const std::string& url);
  void ReapOpeners();

  bool quitRequested_ = false;
  bool isEditor_ = false;
  UrlOpener opener_;
  std::vector<int> openers_;  // child processes not yet reaped
};

}  // namespace Velmora
