#include "velmora/host/files/json_text.h"

#include <cstdint>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/json_parse.h"

namespace Velmora {
namespace {

// Deeper than any file the loaders accept (entities nest 200 levels, values 256), so a file they
// read is never refused here; the limit only keeps the recursion bounded.
constexpr int kTextMaxDepth = 1200;

class TextParser {
 public:
  TextParser(std::string_view text, const std::string& source) : t_(text), source_(source) {}

  JsonNode Document() {
    JsonNode root = Value(0);
    Skip();
    if (at_ != t_.size()) Fail("text after the end of the value");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw Fault(source_ + ": " + JsonPosition(t_, at_) + ": " + why);
  }

  // Whitespace and comments.
  void Skip() {
    while (at_ < t_.size()) {
      const char c = t_[at_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++at_;
      } else if (c == '/' && at_ + 1 < t_.size() && t_[at_ + 1] == '/') {
        while (at_ < t_.size() && t_[at_] != '\n') ++at_;
      } else if (c == '/' && at_ + 1 < t_.size() && t_[at_ + 1] == '*') {
        const size_t close = t_.find("*/", at_ + 2);
        if (close == std::string_view::npos) Fail("a comment that never ends");
        at_ = close + 2;
      } else {
        return;
      }
    }
  }

  JsonNode Value(int depth) {
    if (depth > kTextMaxDepth) Fail("values nested too deep");
    Skip();
    if (at_ >= t_.size()) Fail("expected a value");
    JsonNode node;
    node.begin = at_;
    const char c = t_[at_];
    if (c == '{') {
      node.kind = JsonNode::Kind::Object;
      ++at_;
      Skip();
      if (Peek() != '}') {
        for (;;) {
          Skip();
          if (Peek() != '"') Fail("expected a key");
          const size_t keyBegin = at_;
          std::string key = String();
          Skip();
          if (Peek() != ':') Fail("expected ':' after a key");
          ++at_;
          JsonNode member = Value(depth + 1);
          member.key = std::move(key);
          member.keyBegin = keyBegin;
          node.items.push_back(std::move(member));
          Skip();
          if (Peek() == ',') {
            ++at_;
            continue;
          }
          if (Peek() == '}') break;
          Fail("expected ',' or '}'");
        }
      }
      ++at_;
    } else if (c == '[') {
      node.kind = JsonNode::Kind::Array;
      ++at_;
      Skip();
      if (Peek() != ']') {
        for (;;) {
          node.items.push_back(Value(depth + 1));
          Skip();
          if (Peek() == ',') {
            ++at_;
            continue;
          }
          if (Peek() == ']') break;
          Fail("expected ',' or ']'");
        }
      }
      ++at_;
    } else if (c == '"') {
      node.kind = JsonNode::Kind::String;
      node.text = String();
    } else if (Word("true") || Word("false")) {
      node.kind = JsonNode::Kind::Bool;
    } else if (Word("null")) {
      node.kind = JsonNode::Kind::Null;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      node.kind = JsonNode::Kind::Number;
      while (at_ < t_.size() &&
             (std::string_view("+-.eE0123456789").find(t_[at_]) != std::string_view::npos)) {
        ++at_;
      }
    } else {
      Fail("expected a value");
    }
    node.end = at_;
    return node;
  }

  char Peek() const { return at_ < t_.size() ? t_[at_] : '\0'; }

  bool Word(std::string_view word) {
    if (t_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  static void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  uint32_t Hex4() {
    if (at_ + 4 > t_.size()) Fail("a \\u escape needs four hex digits");
    uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = t_[at_++];
      code <<= 4;
      if (h >= '0' && h <= '9') {
        code |= static_cast<uint32_t>(h - '0');
      } else if (h >= 'a' && h <= 'f') {
        code |= static_cast<uint32_t>(h - 'a' + 10);
      } else if (h >= 'A' && h <= 'F') {
        code |= static_cast<uint32_t>(h - 'A' + 10);
      } else {
        Fail("a \\u escape needs four hex digits");
      }
    }
    return code;
  }

  std::string String() {
    ++at_;  // the opening quote
    std::string out;
    for (;;) {
      if (at_ >= t_.size()) Fail("a string that never ends");
      const char c = t_[at_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= t_.size()) Fail("a string that never ends");
      const char e = t_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t code = Hex4();
          if (code >= 0xD800 && code < 0xDC00 && t_.substr(at_, 2) == "\\u") {
            at_ += 2;
            const uint32_t low = Hex4();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, code);
          break;
        }
        default:
          Fail("an unknown escape in a string");
      }
    }
  }

  std::string_view t_;
  const std::string& source_;
  size_t at_ = 0;
};

size_t LineStart(std::string_view text, size_t at) {
  const size_t newline = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
  return newline == std::string_view::npos ? 0 : newline + 1;
}

bool OnlySpaces(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Whether the text at `at` starts its own line (nothing but spaces before it).
bool StartsLine(std::string_view text, size_t at) {
  return OnlySpaces(text.substr(LineStart(text, at), at - LineStart(text, at)));
}

std::string IndentOf(std::string_view text, size_t at) {
  const size_t start = LineStart(text, at);
  const std::string_view before = text.substr(start, at - start);
  return OnlySpaces(before) ? std::string(before) : std::string();
}

// From `at`: past spaces and a comment that ends the line. The newline's own position when the
// rest of the line holds nothing else, else npos.
size_t EndOfQuietLine(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r')) ++at;
  if (text.substr(at, 2) == "//") {
    const size_t newline = text.find('\n', at);
    return newline;
  }
  return at < text.size() && text[at] == '\n' ? at : std::string_view::npos;
}

// Items written one a line: the first starts a line of its own.
bool OneItemALine(const JsonText& file, const JsonNode& container) {
  const std::string_view text = file.Text();
  if (container.items.empty()) return false;
  const size_t first = container.ItemBegin(0);
  return text.substr(container.begin, first - container.begin).find('\n') != std::string_view::npos;
}

// The comma after item `index` (skipping spaces and comments).
size_t CommaAfter(std::string_view text, const JsonNode& item) {
  size_t at = item.end;
  while (at < text.size() && text[at] != ',') {
    if (text.substr(at, 2) == "//") {
      at = text.find('\n', at);
      if (at == std::string_view::npos) return text.size();
    } else if (text.substr(at, 2) == "/*") {
      at = text.find("*/", at);
      if (at == std::string_view::npos) return text.size();
      at += 2;
    } else {
      ++at;
    }
  }
  return at;
}

void OneLine(const JsonText& file, const JsonNode& node, std::string& out) {
  if (node.IsObject() || node.IsArray()) {
    out += node.IsObject() ? '{' : '[';
    for (size_t i = 0; i < node.items.size(); ++i) {
      if (i > 0) out += ", ";
      if (node.IsObject()) out += JsonQuote(node.items[i].key) + ": ";
      OneLine(file, node.items[i], out);
    }
    out += node.IsObject() ? '}' : ']';
    return;
  }
  out += file.Of(node);
}

}  // namespace

const JsonNode* JsonNode::Member(std::string_view name) const {
  const int index = MemberIndex(name);
  return index < 0 ? nullptr : &items[static_cast<size_t>(index)];
}

int JsonNode::MemberIndex(std::string_view name) const {
  if (kind != Kind::Object) return -1;
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i].key == name) return static_cast<int>(i);
  }
  return -1;
}

size_t JsonNode::ItemBegin(size_t index) const {
  return kind == Kind::Object ? items[index].keyBegin : items[index].begin;
}

JsonText::JsonText(std::string text, std::string source) : source_(std::move(source)) {
  SetText(std::move(text));
}

void JsonText::SetText(std::string text) {
  JsonNode root = TextParser(text, source_).Document();
  text_ = std::move(text);
  root_ = std::move(root);
}

void JsonText::Apply(const TextChange& change) {
  std::string changed = text_;
  changed.replace(change.begin, change.end - change.begin, change.text);
  SetText(std::move(changed));
}

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string OneLineJson(std::string_view json) {
  const JsonText file(std::string(json), "value");
  std::string out;
  OneLine(file, file.Root(), out);
  return out;
}

std::string MemberText(std::string_view key, std::string_view value) {
  return JsonQuote(key) + ": " + std::string(value);
}

TextChange ReplaceValue(const JsonNode& node, std::string value) {
  return {node.begin, node.end, std::move(value)};
}

TextChange InsertItem(const JsonText& file, const JsonNode& container, size_t index,
                      const std::string& item) {
  const std::string_view text = file.Text();
  const size_t n = container.items.size();
  if (n == 0) {
    const size_t inner = container.begin + 1, close = container.end - 1;
    if (OnlySpaces(text.substr(inner, close - inner))) return {inner, close, item};
    if (text.substr(inner, close - inner).find('\n') != std::string_view::npos) {
      return {inner, inner, "\n" + IndentOf(text, container.begin) + "  " + item};
    }
    return {inner, inner, item + " "};
  }
  const bool lines = OneItemALine(file, container);
  if (index < n) {
    const size_t at = container.ItemBegin(index);
    const std::string indent = IndentOf(text, at);
    return {at, at, item + (lines ? ",\n" + indent : ", ")};
  }
  const JsonNode& last = container.items[n - 1];
  if (!lines) return {last.end, last.end, ", " + item};
  const std::string indent = IndentOf(text, container.ItemBegin(n - 1));
  // After whatever comment ends the last item's line, on a line of its own.
  size_t lineEnd = EndOfQuietLine(text, last.end);
  if (lineEnd == std::string_view::npos) lineEnd = last.end;
  if (lineEnd > last.end && text[lineEnd - 1] == '\r') --lineEnd;
  std::string between(text.substr(last.end, lineEnd - last.end));
  return {last.end, lineEnd, "," + between + "\n" + indent + item};
}

TextChange RemoveItem(const JsonText& file, const JsonNode& container, size_t index) {
  const std::string_view text = file.Text();
  const size_t n = container.items.size();
  const JsonNode& item = container.items[index];
  const size_t begin = container.ItemBegin(index);
  const bool lines = OneItemALine(file, container);
  if (n == 1) {
    const size_t inner = container.begin + 1, close = container.end - 1;
    const auto blank = [&](size_t from, size_t to) {
      return text.substr(from, to - from).find_first_not_of(" \t\r\n") == std::string_view::npos;
    };
    if (blank(inner, begin) && blank(item.end, close)) return {inner, close, ""};  // "[]"
    return {begin, item.end, ""};
  }
  if (index + 1 < n) {
    const size_t next = container.ItemBegin(index + 1);
    if (lines && StartsLine(text, begin) && StartsLine(text, next)) {
      // The item's lines, up to the end of the line its comma is on.
      const size_t comma = CommaAfter(text, item);
      const size_t newline = EndOfQuietLine(text, comma + 1);
      if (newline != std::string_view::npos) return {LineStart(text, begin), newline + 1, ""};
    }
    return {begin, next, ""};
  }
  // The last item: the comma before it goes, whatever the line before says stays.
  const JsonNode& previous = container.items[n - 2];
  const size_t comma = CommaAfter(text, previous);
  if (lines && StartsLine(text, begin)) {
    size_t lineStart = LineStart(text, begin);
    if (lineStart > 0) --lineStart;  // the line break before it
    if (lineStart > 0 && text[lineStart - 1] == '\r') --lineStart;
    if (lineStart > comma) {
      return {comma, item.end, std::string(text.substr(comma + 1, lineStart - comma - 1))};
    }
  }
  return {comma, item.end, ""};
}

const JsonNode* FindNode(const JsonNode& root, const JsonPointer& pointer) {
  const JsonNode* node = &root;
  for (const JsonStep& step : pointer) {
    if (step.IsIndex()) {
      node = node->IsArray() ? node->Item(step.index) : nullptr;
    } else {
      node = node->Member(step.key);
    }
    if (!node) return nullptr;
  }
  return node;
}

void SetNode(JsonText& file, const JsonPointer& pointer, const std::string& value,
             MemberPosition position) {
  const JsonNode* node = &file.Root();
  size_t depth = 0;
  for (; depth < pointer.size(); ++depth) {
    const JsonStep& step = pointer[depth];
    const JsonNode* next = nullptr;
    if (step.IsIndex()) {
      if (!node->IsArray() || step.index >= node->items.size()) {
        throw Fault(file.Source() + ": no item " + std::to_string(step.index) + " there");
      }
      next = &node->items[step.index];
    } else {
      if (!node->IsObject()) {
        throw Fault(file.Source() + ": \"" + step.key + "\" cannot go into " +
                    std::string(file.Of(*node)));
      }
      next = node->Member(step.key);
    }
    if (!next) break;
    node = next;
  }
  if (depth == pointer.size()) {
    file.Apply(ReplaceValue(*node, value));
    return;
  }
  // Objects for the keys still missing, innermost first.
  std::string made = value;
  for (size_t i = pointer.size(); i-- > depth + 1;) {
    if (pointer[i].IsIndex()) {
      throw Fault(file.Source() + ": no list to take item " + std::to_string(pointer[i].index) +
                  " of");
    }
    made = "{" + MemberText(pointer[i].key, made) + "}";
  }
  const std::string& key = pointer[depth].key;
  const size_t at = position ? position(*node, key) : node->items.size();
  file.Apply(InsertItem(file, *node, std::min(at, node->items.size()), MemberText(key, made)));
}

bool RemoveNode(JsonText& file, const JsonPointer& pointer) {
  if (pointer.empty()) return false;
  JsonPointer parentPointer(pointer.begin(), pointer.end() - 1);
  const JsonNode* parent = FindNode(file.Root(), parentPointer);
  if (!parent) return false;
  const JsonStep& last = pointer.back();
  int index = -1;
  if (last.IsIndex() && parent->IsArray() && last.index < parent->items.size()) {
    index = static_cast<int>(last.index);
  } else if (!last.IsIndex()) {
    index = parent->MemberIndex(last.key);
  }
  if (index < 0) return false;
  file.Apply(RemoveItem(file, *parent, static_cast<size_t>(index)));
  return true;
}

}  // namespace Velmora
