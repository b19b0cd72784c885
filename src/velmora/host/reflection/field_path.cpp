#include "velmora/host/reflection/field_path.h"

#include <cctype>

#include "velmora/host/core/fault.h"

namespace Velmora {

std::vector<FieldPathStep> ParseFieldPath(const std::string& path) {
  std::vector<FieldPathStep> steps;
  const auto bad = [&] {
    throw Fault("\"" + path + "\" is not a field path (names and [indices])");
  };
  size_t at = 0;
  while (at < path.size()) {
    if (path[at] == '[') {
      const size_t close = path.find(']', at);
      if (steps.empty() || close == std::string::npos || close == at + 1) bad();
      size_t index = 0;
      for (size_t i = at + 1; i < close; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(path[i])) || index > 100000000) bad();
        index = index * 10 + static_cast<size_t>(path[i] - '0');
      }
      steps.push_back({"", index});
      at = close + 1;
      continue;
    }
    if (path[at] == '.') {
      if (steps.empty()) bad();
      ++at;
    }
    size_t end = at;
    while (end < path.size() && path[end] != '.' && path[end] != '[') ++end;
    if (end == at) bad();
    steps.push_back({path.substr(at, end - at), 0});
    at = end;
  }
  if (steps.empty()) bad();
  return steps;
}

std::string FieldPathText(const std::vector<FieldPathStep>& steps) {
  std::string text;
  for (const FieldPathStep& step : steps) {
    if (step.IsIndex()) {
      text += "[" + std::to_string(step.index) + "]";
    } else {
      text += (text.empty() ? "" : ".") + step.name;
    }
  }
  return text;
}

const ValueType* FindFieldValue(Object& object, const std::string& path, void*& where,
                                const FieldInfo** field) {
  std::vector<FieldPathStep> steps;
  try {
    steps = ParseFieldPath(path);
  } catch (const Fault&) {
    return nullptr;
  }
  if (field) *field = nullptr;
  const ValueType* type = nullptr;
  where = nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    const FieldPathStep& step = steps[i];
    if (step.IsIndex()) {
      if (!type || type->kind != ValueKind::List || step.index >= type->size(where)) return nullptr;
      where = type->at(where, step.index);
      type = type->element();
      continue;
    }
    const FieldInfo* found = nullptr;
    void* at = nullptr;
    const auto match = [&](const FieldInfo& f, void* place) {
      if (!found && f.name == step.name) {
        found = &f;
        at = place;
      }
    };
    if (i == 0) {
      object.Type().ForEachField(object, match);
    } else if (type && type->kind == ValueKind::Record && type->record) {
      type->record().ForEachRecordField(where, match);
    }
    if (!found) return nullptr;
    if (field) *field = found;
    type = found->type;
    where = at;
  }
  return type;
}

}  // namespace Velmora
