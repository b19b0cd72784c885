#pragma once
// Talents: a tree of unlockable nodes designed as a list of presets, each naming its parent. The
// manager keeps one unlocked flag per node in the player record's section "TallentManager"; the
// screen shows the first node, the unlocked ones and those whose parent is unlocked (tinted yellow
// as the next choice), and unlocks a selected node with its panel's OK button.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class TalentsManager : public Component {
  VELMORA_OBJECT(TalentsManager, Component)
  static void Describe(TypeBuilder<TalentsManager>& t);

 public:
  static constexpr const char* kSectionName = "TallentManager";

  class TalentClass {
    VELMORA_RECORD(TalentClass)
    static void Describe(TypeBuilder<TalentClass>& t);
    bool _Unlocked = false;
    bool operator==(const TalentClass&) const = default;
  };
  class TalentsManagerClass {
    VELMORA_RECORD(TalentsManagerClass)
    static void Describe(TypeBuilder<TalentsManagerClass>& t);
    std::vector<TalentClass> _Tallents;
    bool operator==(const TalentsManagerClass&) const = default;
  };
  class TallentPresetClass {
    VELMORA_RECORD(TallentPresetClass)
    static void Describe(TypeBuilder<TallentPresetClass>& t);
    std::string _Name;
    std::string _Description;
    int _ParentIndex = 0;
    float _DamageAmount = 0;
  };

  static WorldInstance<TalentsManager> _Instance;  // owned by the world
  TalentsManagerClass _Data;
  std::vector<TallentPresetClass> _TallentsPresets;

  bool IsLoaded() const { return _init; }
  bool IsUnlocked(int node) const;
  // The first node, an unlocked one, or one whose parent is unlocked.
  bool IsVisible(int node) const;
  // Visible, locked, with an unlocked parent: the next choice.
  bool IsNextChoice(int node) const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool _init = false;

  void Initialise();
  void Save();
  TalentsManagerClass ReadSection(const std::string& text);
  bool ParentUnlocked(int node) const;
};

class TalentsManagerUi : public Component {
  VELMORA_OBJECT(TalentsManagerUi, Component)
  static void Describe(TypeBuilder<TalentsManagerUi>& t);

 public:
  static WorldInstance<TalentsManagerUi> _Instance;  // owned by the world
  static constexpr Color kNextChoiceTint{1, 0.9215686f, 0.0156863f, 1};

  void OpenTallentManager();
  void CloseTallentManager();
  void Refresh();
  void SelectNode(int node);

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 public:  // set in scene data
  Handle<Entity> _Window;
  Handle<Entity> _TalentUiTemplate;  // carries an image and a button
  Handle<Entity> _StatsWindow;
  Handle<Button> _StatsOkButton;
  Handle<Text> _StatsText;
  std::vector<Handle<Entity>> _TalentsUiParents;  // the spot of each node
};

}  // namespace Velmora
