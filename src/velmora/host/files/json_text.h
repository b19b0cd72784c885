#pragma once
// A designer file's text with the place of every value in it, so that one value can be changed,
// added or taken out while every other byte stays as the designer wrote it: comments, spacing,
// line breaks, key order and the short forms. The scene editor saves through it.
//
//   JsonText file(text, "scenes/arena.json");
//   const JsonNode* hero = file.Root().Member("entities")->Item(0);
//   file.Apply(ReplaceValue(*hero->Member("name"), JsonQuote("Knight")));
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct JsonNode {
  enum class Kind { Null, Bool, Number, String, Object, Array };
  Kind kind = Kind::Null;
  size_t begin = 0, end = 0;  // the value's own text, [begin, end)
  // As a member of an object: its key, unescaped, and where the key's quote opens.
  std::string key;
  size_t keyBegin = 0;
  std::vector<JsonNode> items;  // an object's members or an array's elements, in order
  std::string text;             // a string's value, unescaped

  bool IsObject() const { return kind == Kind::Object; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsString() const { return kind == Kind::String; }
  // An object's member of that key (the last one, as JSON readers take it), or null.
  const JsonNode* Member(std::string_view name) const;
  int MemberIndex(std::string_view name) const;  // -1 when absent
  const JsonNode* Item(size_t index) const {
    return index < items.size() ? &items[index] : nullptr;
  }
  // Where the item starts: its key for a member, else its value.
  size_t ItemBegin(size_t index) const;
};

// One replacement of the text: [begin, end) becomes `text`.
struct TextChange {
  size_t begin = 0, end = 0;
  std::string text;
};

class JsonText {
 public:
  JsonText() = default;
  // Throws a Fault naming `source` and the line and column when the text is not JSON (comments
  // are allowed).
  JsonText(std::string text, std::string source);

  const std::string& Text() const { return text_; }
  const std::string& Source() const { return source_; }
  const JsonNode& Root() const { return root_; }
  // The text of a node as written.
  std::string_view Of(const JsonNode& node) const {
    return std::string_view(text_).substr(node.begin, node.end - node.begin);
  }

  // Applies the change and reads the text again; a change that leaves no JSON throws a Fault and
  // changes nothing.
  void Apply(const TextChange& change);
  void SetText(std::string text);

 private:
  std::string text_;
  std::string source_;
  JsonNode root_;
};

// The JSON string literal of a text ("a \"b\"").
std::string JsonQuote(std::string_view text);
// A JSON value given in any layout (as the JSON writer makes it, or as typed), on one line the
// way designers write them: ", " between items, ": " after keys. Comments are dropped.
std::string OneLineJson(std::string_view json);

// Edits that keep the layout around them. An inserted item follows its neighbours: on a line of
// its own with their indentation in a list written one item a line, else on the same line.
TextChange ReplaceValue(const JsonNode& node, std::string value);
// `item` is `"key": value` for an object, a value for an array; it goes before item `index`
// (index == size: at the end).
TextChange InsertItem(const JsonText& file, const JsonNode& container, size_t index,
                      const std::string& item);
// The item with its separator and, in a list written one item a line, its line.
TextChange RemoveItem(const JsonText& file, const JsonNode& container, size_t index);
// "key": value, with the key quoted.
std::string MemberText(std::string_view key, std::string_view value);

// A place in a JSON value from its root: object keys and array indices.
struct JsonStep {
  std::string key;  // empty for an index
  size_t index = 0;
  static JsonStep Key(std::string key) { return {std::move(key), 0}; }
  static JsonStep Index(size_t index) { return {"", index}; }
  bool IsIndex() const { return key.empty(); }
};
using JsonPointer = std::vector<JsonStep>;

// The node at `pointer`, or null.
const JsonNode* FindNode(const JsonNode& root, const JsonPointer& pointer);
// Sets the value at `pointer`: replaced where it exists, else added as a member of the deepest
// object on the way, with objects made for the keys still missing. `position` says where a new
// member goes among the object's members (by default at the end). A missing array item, or a
// step into a value that is neither object nor array, throws a Fault and changes nothing.
using MemberPosition = size_t (*)(const JsonNode& object, const std::string& key);
void SetNode(JsonText& file, const JsonPointer& pointer, const std::string& value,
             MemberPosition position = nullptr);
// Takes out the member or item at `pointer`; false when there is none.
bool RemoveNode(JsonText& file, const JsonPointer& pointer);

}  // namespace Velmora
