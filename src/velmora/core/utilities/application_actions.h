#pragma once
// Application actions for bound events: load scenes, quit, open a web address, and fit the screen
// resolution to a target width or to 480 lines. The web address goes to the host's Application,
// which opens only http and https addresses and never through a shell.
#include <string>

#include "velmora/core/values/int_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SceneActions : public Component {
  VELMORA_OBJECT(SceneActions, Component)
  static void Describe(TypeBuilder<SceneActions>& t);

 public:
  void _RestartScene();
  void _LoadScene(const std::string& _value);
  void _LoadSceneAdd(const std::string& _value);
};

class Quite : public Component {
  VELMORA_OBJECT(Quite, Component)
  static void Describe(TypeBuilder<Quite>& t);

 public:
  void _Quite();
};

class OpenUrl : public Component {
  VELMORA_OBJECT(OpenUrl, Component)
  static void Describe(TypeBuilder<OpenUrl>& t);

 public:
  void _OpenUrl(const std::string& _value);
};

class SetResolution : public Component {
  VELMORA_OBJECT(SetResolution, Component)
  static void Describe(TypeBuilder<SetResolution>& t);

 public:
  enum class ScreenResolutionEnum { _1280 = 0, _960 = 1, _640 = 2 };
  ScreenResolutionEnum TargetResolution = ScreenResolutionEnum::_1280;
  IntReference _w;
  IntReference _h;

 protected:
  void OnFirstFrame() override;
};

class SetResolutionNew : public Component {
  VELMORA_OBJECT(SetResolutionNew, Component)
  static void Describe(TypeBuilder<SetResolutionNew>&) {}

 protected:
  void OnFirstFrame() override;
};

}  // namespace Velmora
