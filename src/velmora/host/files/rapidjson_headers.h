#pragma once
// The RapidJSON headers the file formats use. RapidJSON 1.1's internal stack adds to a null
// pointer before its first allocation (harmless, fixed in later releases); clang's
// undefined-behaviour sanitizer stops there, so inside RapidJSON's own functions that one check is
// off.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#if defined(__clang__)
#pragma clang attribute pop
// Its member iterators predate C++20's reversed comparisons: clang warns on every range-for over an
// object, though the call is unambiguous.
#pragma clang diagnostic ignored "-Wambiguous-reversed-operator"
#endif
