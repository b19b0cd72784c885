/*
 * Defines a tagged value that carries one argument to an operation. The factories set the kind and
 * its matching field and leave the others at their defaults. Operations built by TypeBuilder then
 * read the field for their parameter type.
 */
#pragma once
// The static argument a designer gives a bound-event listener, and the argument an operation
// receives.
#include <memory>
#include <string>

#include "velmora/host/core/object.h"

namespace Velmora {

class DataAsset;

enum class ArgumentKind { None, Bool, Int, Float, String, Object, Asset };

// The fields lie side by side rather than in a union, so reading one that doesn't match the kind
// gives its default: Int(3) has a floatValue of 0.
struct Argument {
  ArgumentKind kind = ArgumentKind::None;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  ObjectId object;  // an entity or a component
  std::shared_ptr<DataAsset> asset;

  static Argument None() { return {}; }
  static Argument Bool(bool v) {
    Argument a;
    a.kind = ArgumentKind::Bool;
    a.boolValue = v;
    return a;
  }
  static Argument Int(int v) {
    Argument a;
    a.kind = ArgumentKind::Int;
    a.intValue = v;
    return a;
  }
  static Argument Float(float v) {
    Argument a;
    a.kind = ArgumentKind::Float;
    a.floatValue = v;
    return a;
  }
  static Argument String(std::string v) {
    Argument a;
    a.kind = ArgumentKind::String;
    a.stringValue = std::move(v);
    return a;
  }
  static Argument ObjectRef(ObjectId id) {
    Argument a;
    a.kind = ArgumentKind::Object;
    a.object = id;
    return a;
  }
  static Argument AssetRef(std::shared_ptr<DataAsset> v) {
    Argument a;
    a.kind = ArgumentKind::Asset;
    a.asset = std::move(v);
    return a;
  }
};

const char* ArgumentKindName(ArgumentKind kind);

}  // namespace Velmora
