#include "velmora/host/editor/edit_script.h"

#include <charconv>
#include <cmath>

#include "velmora/host/core/fault.h"
#include "velmora/host/editor/scene_editor.h"
#include "velmora/host/files/json_text.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

struct Word {
  std::string text;
  size_t begin = 0;  // in the line
};

std::vector<Word> WordsOf(const std::string& line) {
  std::vector<Word> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    if (at >= line.size()) break;
    const size_t begin = at;
    if (line[at] == '"') {
      // A JSON string, escapes and all.
      size_t end = at + 1;
      while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
      if (end >= line.size()) throw Fault("a quoted word that never ends");
      const JsonText quoted(line.substr(at, end + 1 - at), "word");
      words.push_back({quoted.Root().text, begin});
      at = end + 1;
    } else {
      while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
      words.push_back({line.substr(begin, at - begin), begin});
    }
  }
  return words;
}

float NumberOf(const std::string& word) {
  float value = 0;
  const auto [end, error] = FloatFromChars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw Fault("\"" + word + "\" is not a number");
  }
  return value;
}

size_t IndexOf(const std::string& word) {
  size_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw Fault("\"" + word + "\" is not an index");
  }
  return value;
}

class ScriptLine {
 public:
  ScriptLine(SceneEditor& editor, std::string line) : editor_(editor), line_(std::move(line)) {
    words_ = WordsOf(line_);
  }

  bool Blank() const { return words_.empty() || words_[0].text[0] == '#'; }

  // Runs the line; true when it changed the text.
  bool Run(EditScriptOutcome& outcome, const std::function<void(const std::string&)>& report) {
    const std::string before = editor_.Document().Text();
    const std::string& command = words_[0].text;
    if (command == "select") {
      std::vector<EntityPath> paths;
      for (size_t i = 1; i < words_.size(); ++i) paths.push_back(editor_.Resolve(words_[i].text));
      editor_.Select(std::move(paths));
    } else if (command == "set") {
      Need(4);
      const EntityPath path = editor_.Resolve(words_[1].text);
      const std::string& key = words_[2].text;
      const std::string json = Rest(3);
      if (key.find('.') == std::string::npos && key.find('[') == std::string::npos) {
        editor_.SetEntityValue(path, key, json);
      } else {
        const auto [component, field] = ComponentField(path, key);
        editor_.SetField(path, component, field, json);
      }
    } else if (command == "pick") {
      Need(4);
      const EntityPath path = editor_.Resolve(words_[1].text);
      const auto [component, field] = ComponentField(path, words_[2].text);
      editor_.SetReference(path, component, field, editor_.Resolve(words_[3].text));
    } else if (command == "move" || command == "turn" || command == "scale") {
      Need(6);
      const size_t by = words_.size() - 4;
      if (words_[by].text != "by") Bad("expected: " + command + " ENTITY... by X Y Z");
      std::vector<EntityPath> paths;
      for (size_t i = 1; i < by; ++i) paths.push_back(editor_.Resolve(words_[i].text));
      const Vector3 v(NumberOf(words_[by + 1].text), NumberOf(words_[by + 2].text),
                      NumberOf(words_[by + 3].text));
      if (command == "move") editor_.Move(paths, v);
      if (command == "turn") editor_.Turn(paths, v);
      if (command == "scale") editor_.Scale(paths, v);
    } else if (command == "add" || command == "remove") {
      Need(3);
      AddOrRemove(command == "add", words_[1].text);
    } else if (command == "duplicate" || command == "delete") {
      Need(2);
      std::vector<EntityPath> paths;
      for (size_t i = 1; i < words_.size(); ++i) paths.push_back(editor_.Resolve(words_[i].text));
      if (command == "duplicate") {
        editor_.Duplicate(paths);
      } else {
        editor_.Delete(paths);
      }
    } else if (command == "parent") {
      Need(3);
      const EntityPath path = editor_.Resolve(words_[1].text);
      editor_.Reparent(path,
                       words_[2].text == "-" ? EntityPath{} : editor_.Resolve(words_[2].text));
    } else if (command == "undo" || command == "redo") {
      const size_t times = words_.size() > 1 ? IndexOf(words_[1].text) : 1;
      for (size_t i = 0; i < times; ++i) {
        if (!(command == "undo" ? editor_.Undo() : editor_.Redo())) {
          Bad(std::string("nothing to ") + (command == "undo" ? "undo" : "redo"));
        }
      }
    } else if (command == "save") {
      editor_.Save();
      ++outcome.saves;
      if (report) report("saved " + editor_.ScenePath());
    } else {
      Bad("\"" + command +
          "\": not a command (select, set, pick, move, turn, scale, add, remove, duplicate, "
          "delete, parent, undo, redo, save)");
    }
    return editor_.Document().Text() != before;
  }

 private:
  [[noreturn]] static void Bad(const std::string& why) { throw Fault(why); }

  void Need(size_t words) const {
    if (words_.size() < words) Bad("\"" + words_[0].text + "\" needs more words");
  }

  // The line from word `index` on, as written (a JSON value).
  std::string Rest(size_t index) const { return line_.substr(words_[index].begin); }

  // "Health._MaxHealth", "Health[1]._MaxHealth": the component's index on the entity and the
  // field path.
  std::pair<size_t, std::string> ComponentField(const EntityPath& path, const std::string& word) {
    const size_t dot = word.find('.');
    if (dot == std::string::npos || dot + 1 == word.size()) {
      Bad("\"" + word + "\": expected TYPE.FIELD");
    }
    return {ComponentOf(path, word.substr(0, dot)), word.substr(dot + 1)};
  }

  // "Health" or "Health[1]": the index on the entity of its n-th component of that type.
  size_t ComponentOf(const EntityPath& path, const std::string& word) {
    std::string type = word;
    size_t nth = 0;
    if (const size_t open = word.find('['); open != std::string::npos) {
      if (word.back() != ']') Bad("\"" + word + "\": expected TYPE or TYPE[n]");
      type = word.substr(0, open);
      nth = IndexOf(word.substr(open + 1, word.size() - open - 2));
    }
    Entity* entity = editor_.LiveEntity(path);
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!entity || !info) Bad("\"" + type + "\": not a component type");
    for (size_t i = 0; i < entity->ComponentCount(); ++i) {
      if (entity->ComponentAt(i).Type().IsA(*info) && nth-- == 0) return i;
    }
    Bad(EntityPathText(path) + " (\"" + entity->Name() + "\") has no " + word);
  }

  // `at X Y Z` and `under ENTITY` from word `from` on.
  void Placement(size_t from, EntityPath& parent, Vector3& position) {
    for (size_t i = from; i < words_.size();) {
      if (words_[i].text == "under" && i + 1 < words_.size()) {
        parent = editor_.Resolve(words_[i + 1].text);
        i += 2;
      } else if (words_[i].text == "at" && i + 3 < words_.size()) {
        position = {NumberOf(words_[i + 1].text), NumberOf(words_[i + 2].text),
                    NumberOf(words_[i + 3].text)};
        i += 4;
      } else {
        Bad("\"" + words_[i].text + "\": expected under ENTITY or at X Y Z");
      }
    }
  }

  void AddOrRemove(bool add, const std::string& what) {
    if (add && (what == "entity" || what == "template")) {
      EntityPath parent;
      Vector3 position(0);
      Placement(3, parent, position);
      if (what == "entity") {
        editor_.AddEntity(parent, words_[2].text, position);
      } else {
        editor_.AddTemplate(parent, words_[2].text, position);
      }
    } else if (what == "component") {
      Need(4);
      const EntityPath path = editor_.Resolve(words_[2].text);
      if (add) {
        editor_.AddComponent(path, words_[3].text);
      } else {
        editor_.RemoveComponent(path, ComponentOf(path, words_[3].text));
      }
    } else if (what == "item") {
      Need(add ? 6 : 5);
      const EntityPath path = editor_.Resolve(words_[2].text);
      const auto [component, field] = ComponentField(path, words_[3].text);
      const size_t index = IndexOf(words_[4].text);
      if (add) {
        editor_.InsertListItem(path, component, field, index, Rest(5));
      } else {
        editor_.RemoveListItem(path, component, field, index);
      }
    } else {
      Bad("\"" + what + "\": expected " +
          (add ? "add entity, template, component or item" : "remove component or item"));
    }
  }

  SceneEditor& editor_;
  std::string line_;
  std::vector<Word> words_;
};

}  // namespace

EditScriptOutcome RunEditScript(SceneEditor& editor, const std::string& script,
                                const std::string& source,
                                const std::function<void(const std::string&)>& report) {
  EditScriptOutcome outcome;
  size_t start = 0;
  for (int number = 1; start <= script.size(); ++number) {
    const size_t newline = script.find('\n', start);
    const std::string line =
        script.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
    try {
      ScriptLine command(editor, line);
      if (!command.Blank() && command.Run(outcome, report)) ++outcome.changes;
    } catch (const Fault& fault) {
      throw Fault(source + ":" + std::to_string(number) + ": " + fault.what());
    }
    if (newline == std::string::npos) break;
    start = newline + 1;
  }
  return outcome;
}

}  // namespace Velmora
