#include "velmora/host/files/json_document.h"

#include <rapidjson/error/en.h>

#include <cstring>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/json_parse.h"

namespace Velmora {

void ParseDesignerJson(rapidjson::Document& document, std::string_view text,
                       const std::string& source) {
  if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
    const size_t offset = static_cast<size_t>(static_cast<const char*>(nul) - text.data());
    throw Fault(source + ": " + JsonPosition(text, offset) + ": a NUL byte is not JSON");
  }
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag |
                              rapidjson::kParseCommentsFlag;
  document.Parse<kFlags>(text.data(), text.size());
  if (document.HasParseError()) {
    throw Fault(source + ": " + JsonPosition(text, document.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(document.GetParseError()));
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
