#include "velmora/host/files/json_document.h"

#include <charconv>
#include <cstring>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/json_parse.h"
#include "velmora/host/format/float_text.h"

namespace Velmora {

namespace {

// Passes the parser's events on to the document, reading numbers itself (FloatFromChars is exact;
// RapidJSON's own precise number reading trips over some inputs).
class ExactNumbers {
 public:
  explicit ExactNumbers(rapidjson::Document& document) : d_(document) {}
  bool Null() { return d_.Null(); }
  bool Bool(bool b) { return d_.Bool(b); }
  bool Int(int i) { return d_.Int(i); }
  bool Uint(unsigned u) { return d_.Uint(u); }
  bool Int64(int64_t i) { return d_.Int64(i); }
  bool Uint64(uint64_t u) { return d_.Uint64(u); }
  bool Double(double v) { return d_.Double(v); }
  bool String(const char* s, rapidjson::SizeType n, bool copy) { return d_.String(s, n, copy); }
  bool StartObject() { return d_.StartObject(); }
  bool Key(const char* s, rapidjson::SizeType n, bool copy) { return d_.Key(s, n, copy); }
  bool EndObject(rapidjson::SizeType n) { return d_.EndObject(n); }
  bool StartArray() { return d_.StartArray(); }
  bool EndArray(rapidjson::SizeType n) { return d_.EndArray(n); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    const char* end = text + length;
    int64_t i = 0;
    if (auto [p, ec] = std::from_chars(text, end, i); ec == std::errc() && p == end)
      return d_.Int64(i);
    uint64_t u = 0;
    if (auto [p, ec] = std::from_chars(text, end, u); ec == std::errc() && p == end)
      return d_.Uint64(u);
    double v = 0;
    if (auto [p, ec] = FloatFromChars(text, end, v); ec == std::errc() && p == end)
      return d_.Double(v);
    error_ = "number " + std::string(text, length) + " out of range";
    return false;
  }
  const std::string& Error() const { return error_; }

 private:
  rapidjson::Document& d_;
  std::string error_;
};

}  // namespace

void ParseDesignerJson(rapidjson::Document& document, std::string_view text,
                       const std::string& source) {
  // The stream reports its end as a NUL, so a real one would hide the text after it.
  if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
    const size_t offset = static_cast<size_t>(static_cast<const char*>(nul) - text.data());
    throw Fault(source + ": " + JsonPosition(text, offset) + ": a NUL byte is not JSON");
  }
  // The iterative parser keeps open levels on its own stack, so deep nesting does not use up the
  // call stack.
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag |
                              rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseCommentsFlag;
  rapidjson::ParseResult result;
  std::string numberError;
  auto parse = [&](rapidjson::Document& target) {
    ExactNumbers handler(target);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    result = reader.Parse<kFlags>(stream, handler);
    numberError = handler.Error();
    return !result.IsError();
  };
  // Populate moves the built value into the document only when parse returns true.
  document.Populate(parse);
  if (result.IsError()) {
    std::string why =
        numberError.empty() ? rapidjson::GetParseError_En(result.Code()) : numberError;
    // The parser calls a document "empty" when its first character cannot start a value.
    if (result.Code() == rapidjson::kParseErrorDocumentEmpty && result.Offset() < text.size()) {
      // An offset inside the text rules out a text that really is empty, which keeps the parser's
      // own message.
      why =
          "expected a JSON value (an object, an array, a string, a number, true, false or "
          "null) here";
    }
    throw Fault(source + ": " + JsonPosition(text, result.Offset()) + ": " + why);
  }
}

void ReadDocumentValue(const rapidjson::Value& value, JsonValueReader& reader,
                       const std::string& source, const std::string& place) {
  // Accept recurses, but the reader refuses anything nested deeper than its limit.
  value.Accept(reader);
  if (reader.Failed()) {
    const std::string where = JoinPlace(place, reader.ErrorPlace());
    throw Fault(source + ": " + (where.empty() ? "" : where + ": ") + reader.ErrorMessage());
  }
}

const char* JsonKindName(const rapidjson::Value& value) {
  switch (value.GetType()) {
    case rapidjson::kNullType:
      return "null";
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
      return "true or false";
    case rapidjson::kObjectType:
      return "an object";
    case rapidjson::kArrayType:
      return "an array";
    case rapidjson::kStringType:
      return "a string";
    case rapidjson::kNumberType:
      return "a number";
  }
  return "?";
}

}  // namespace Velmora
