#pragma once
// Names for enum values, so scene files may write `"Type": "Multiply"` as well as `"Type": 3`.
// Declared once per enum, in the .cpp beside the type's registration:
//
//   VELMORA_ENUM_NAMES(FloatReference::MathTypeEnum, Random, FromList, Add, Multiply);
//
// Save records keep writing numbers; names are for people writing files by hand.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Velmora {

struct EnumNames {
  std::vector<std::pair<std::string, int64_t>> entries;  // in declared order

  std::optional<int64_t> ValueOf(std::string_view name) const;
  const std::string* NameOf(int64_t value) const;
  std::string List() const;  // "Random, FromList, Add, Multiply"
};

class EnumNameRegistry {
 public:
  static bool Register(std::type_index type, EnumNames names);
  static const EnumNames* Find(std::type_index type);  // null when the enum has no names
};

}  // namespace Velmora

#define VELMORA_ENUM_DETAIL_CAT2(a, b) a##b
#define VELMORA_ENUM_DETAIL_CAT(a, b) VELMORA_ENUM_DETAIL_CAT2(a, b)
#define VELMORA_ENUM_DETAIL_ENTRY(E, n) {#n, static_cast<int64_t>(E::n)},
#define VELMORA_ENUM_DETAIL_1(E, a) VELMORA_ENUM_DETAIL_ENTRY(E, a)
#define VELMORA_ENUM_DETAIL_2(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_1(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_3(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_2(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_4(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_3(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_5(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_4(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_6(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_5(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_7(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_6(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_8(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_7(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_9(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_8(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_10(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_9(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_11(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_10(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_12(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_11(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_13(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_12(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_14(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_13(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_15(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_14(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_16(E, a, ...) \
  VELMORA_ENUM_DETAIL_ENTRY(E, a) VELMORA_ENUM_DETAIL_15(E, __VA_ARGS__)
#define VELMORA_ENUM_DETAIL_COUNT(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, \
                                  _15, _16, N, ...)                                            \
  N
#define VELMORA_ENUM_DETAIL_N(...) \
  VELMORA_ENUM_DETAIL_COUNT(__VA_ARGS__, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)

// Up to sixteen names, each an enumerator of E.
#define VELMORA_ENUM_NAMES(E, ...)                                            \
  static const bool VELMORA_ENUM_DETAIL_CAT(velmoraEnumNames_, __COUNTER__) = \
      ::Velmora::EnumNameRegistry::Register(                                  \
          typeid(E),                                                          \
          ::Velmora::EnumNames{{VELMORA_ENUM_DETAIL_CAT(                      \
              VELMORA_ENUM_DETAIL_, VELMORA_ENUM_DETAIL_N(__VA_ARGS__))(E, __VA_ARGS__)}})
