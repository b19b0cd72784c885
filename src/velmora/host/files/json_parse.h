#pragma once
// Runs a JsonValueReader over a text and turns every problem into one Fault naming the source and
// the place: "GameData.json: _ExtraData[1]._Name: expected string, found a number", or, for text
// that is not JSON, "GameData.json: line 1, column 17: Missing a comma or '}' after an object
// member."
#include <string>
#include <string_view>

#include "velmora/host/files/json_value_reader.h"

namespace Velmora {

void ReadJson(std::string_view text, JsonValueReader& reader, const std::string& source);

// "line L, column C" of a byte offset (both from 1).
std::string JsonPosition(std::string_view text, size_t offset);

}  // namespace Velmora
