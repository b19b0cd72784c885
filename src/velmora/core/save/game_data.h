#pragma once
// A key-value save store: keeps the stored values of chosen shared assets in a save file of its
// own. With _AutoSaveLoad set it loads the file into the assets in its first frame (writing the
// defaults first when there is no file) and writes the assets' values back every _AutoSaveInterval
// seconds; an autosave that cannot be written is reported once and tried again an interval later.
#include <memory>
#include <string>
#include <vector>

#include "velmora/core/values/bool_reference.h"
#include "velmora/core/values/bool_variable.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/core/values/int_variable.h"
#include "velmora/core/values/string_variable.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class GameData : public Component {
  VELMORA_OBJECT(GameData, Component)
  static void Describe(TypeBuilder<GameData>& t);

 public:
  // The saved record. Each entry keeps one asset's stored Value; `name` is a designer label.
  class Data {
    VELMORA_RECORD(Data)
    static void Describe(TypeBuilder<Data>& t);

    class Strings {
      VELMORA_RECORD(Strings)
      static void Describe(TypeBuilder<Strings>& t);
      std::string name;
      std::string value;
      std::string defaultValue;
      std::shared_ptr<StringVariable> scriptable;
      bool operator==(const Strings&) const = default;
    };
    class Floats {
      VELMORA_RECORD(Floats)
      static void Describe(TypeBuilder<Floats>& t);
      std::string name;
      float value = 0;
      float defaultValue = 0;
      std::shared_ptr<FloatVariable> scriptable;
      bool operator==(const Floats&) const = default;
    };
    class Ints {
      VELMORA_RECORD(Ints)
      static void Describe(TypeBuilder<Ints>& t);
      std::string name;
      int value = 0;
      int defaultValue = 0;
      std::shared_ptr<IntVariable> scriptable;
      bool operator==(const Ints&) const = default;
    };
    class Bools {
      VELMORA_RECORD(Bools)
      static void Describe(TypeBuilder<Bools>& t);
      std::string name;
      bool value = false;
      bool defaultValue = false;
      std::shared_ptr<BoolVariable> scriptable;
      bool operator==(const Bools&) const = default;
    };

    std::vector<Strings> _StringList;
    std::vector<Floats> _FloatList;
    std::vector<Ints> _IntList;
    std::vector<Bools> _BoolList;
    bool operator==(const Data&) const = default;
  };

  std::string _SaveFileName;
  Data _Data;
  BoolReference _AutoSaveLoad;
  FloatReference _AutoSaveInterval;
  float _AutoSaveTang = 0;

  // Reads the file into the assets; with no file (or one that cannot be read, which is kept aside)
  // writes the defaults first. The loaded record replaces _Data, asset links included.
  void Load();
  // Copies every asset's stored Value into its entry, then writes the file (StorageFault when it
  // cannot).
  void Save();
  // Deletes the file if there is one; assets and _Data keep their values.
  void DeleteSaveFile();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CopyFromAssets();
};

}  // namespace Velmora
