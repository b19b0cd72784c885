#include "velmora/host/app/application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

Application::Application(World& world) : WorldService(world) {}

Application::~Application() { ReapOpeners(); }

void Application::Quit() {
  if (!quitRequested_) GetWorld().GetLog().Info("Quit requested");
  quitRequested_ = true;
}

bool Application::IsOpenableUrl(const std::string& url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() == rest || url[rest] == '/') return false;  // no host
  // A space or control character could split or smuggle arguments in the opener.
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool Application::OpenUrl(const std::string& url) {
  Log& log = GetWorld().GetLog();
  if (!IsOpenableUrl(url)) {
    log.Warning("Refused to open \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  // A replacement opener is reached only after the check above, so it sees accepted addresses
  // only.
  const bool opened = opener_ ? opener_(url) : OpenWithDesktop(url);
  if (opened) {
    log.Info("Opened \"" + url + "\"");
  } else {
    log.Warning("Could not open \"" + url + "\"");
  }
  return opened;
}

void Application::SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

void Application::EndFrame() { ReapOpeners(); }

const char* Application::Version() { return VELMORA_VERSION; }

}  // namespace Velmora
