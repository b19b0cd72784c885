#include "velmora/host/files/json_parse.h"

#include <cstring>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/rapidjson_headers.h"

namespace Velmora {

std::string JsonPosition(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

void ReadJson(std::string_view text, JsonValueReader& reader, const std::string& source) {
  // The parser stops at the first NUL byte, which would hide whatever follows it.
  if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
    const size_t offset = static_cast<size_t>(static_cast<const char*>(nul) - text.data());
    throw Fault(source + ": " + JsonPosition(text, offset) + ": a NUL byte is not JSON");
  }
  // Parsed in place in a copy: strings and numbers reach the reader without a second copy. The
  // recursive parser is the fast one; its depth stays bounded because the reader refuses to open
  // anything nested deeper than kMaxDepth. Numbers come as text so floats read exactly.
  constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
  std::string buffer;
  buffer.reserve(text.size() + 1);
  buffer.append(text);
  rapidjson::InsituStringStream stream(buffer.data());
  rapidjson::Reader parser;
  const rapidjson::ParseResult result = parser.Parse<kFlags>(stream, reader);
  if (reader.Failed()) throw Fault(source + ": " + reader.Error());
  if (result.IsError()) {
    const std::string place = reader.Place();
    throw Fault(source + ": " + (place.empty() ? "" : place + ": ") +
                JsonPosition(text, result.Offset()) + ": " +
                rapidjson::GetParseError_En(result.Code()));
  }
  if (!reader.Done()) throw Fault(source + ": the text ends inside a value");
}

}  // namespace Velmora
