#pragma once
// Designer files (scenes, templates, data assets, game.json) are read into a RapidJSON document
// first: their loaders look keys up and make two passes. Field values inside them go through the
// same JsonValueReader as save records.
#include <string>
#include <string_view>

#include "velmora/host/files/json_value_reader.h"
#include "velmora/host/files/rapidjson_headers.h"

namespace Velmora {

// Parses a designer file (comments allowed). Throws "source: line L, column C: message".
void ParseDesignerJson(rapidjson::Document& document, std::string_view text,
                       const std::string& source);

// Reads `value` through `reader`; a problem throws "source: place[.inner place]: message".
void ReadDocumentValue(const rapidjson::Value& value, JsonValueReader& reader,
                       const std::string& source, const std::string& place);

// A short name for the JSON kind of a value ("a string", "an array"...).
const char* JsonKindName(const rapidjson::Value& value);

}  // namespace Velmora
