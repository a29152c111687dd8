#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

#include "sdk/core/json/json_arena.hpp"
#include "sdk/core/json/json_value.hpp"

namespace MyJson {

// A decoded tree's header, first in its first block. Copies of the owning value share it.
struct JsonValue::Document {
  std::atomic<std::size_t> references;
  Bits root;
  detail::Arena::Block* blocks;
};

struct JsonValue::LongString {
  const char* chars;
  std::size_t length;
};

namespace detail {

// How the decoder and the hand-made values build trees in an arena: the one place that
// knows the layout of values, lists and maps.
struct JsonTree {
  using Bits = JsonValue::Bits;
  using Document = JsonValue::Document;

  // An entry of the decoder's stack: a finished value, or the name of a member whose value
  // follows it.
  union Slot {
    Bits value;
    std::string_view name;
  };
  static_assert(sizeof(Slot) == 16 && sizeof(JsonValue) == 16);

  static Bits number(double value) { return JsonValue(value).bits_; }
  static Bits boolean(bool value) { return JsonValue(value).bits_; }
  // A string whose characters are in the arena already.
  static Bits string(Arena& arena, std::string_view chars);
  static Bits list(Arena& arena, const Slot* elements, std::size_t count);
  // `pairs` holds each member's name and then its value; a repeated name keeps its first
  // place and its last value. The index holds 32-bit positions: more than kMaxPairs pairs
  // (repeats counted) throw std::bad_alloc.
  static constexpr std::size_t kMaxPairs = 0x7FFFFFFE;
  static Bits map(Arena& arena, const Slot* pairs, std::size_t count);

  // Room for the document header, the first allocation of a tree's arena.
  static JsonValue::Document* startDocument(Arena& arena);
  // The value that owns the arena's tree; a value needing no memory (a number, an empty
  // string, list or map) owns nothing and the arena is freed.
  static JsonValue own(Arena& arena, JsonValue::Document* document, const Bits& root);

  // A copy of a value (not owning) into an arena of its own, or into `arena`.
  static JsonValue copyOut(const Bits& value);
  static Bits copyInto(Arena& arena, const Bits& value);
  // The bytes `copyInto` takes from an arena for the value.
  static std::size_t measure(const Bits& value);
  // The bytes a string of `length` characters, a list of `count` elements or a map made of
  // `count` name/value pairs takes from an arena (a list's or map's values aside).
  static std::size_t stringBytes(std::size_t length);
  static std::size_t listBytes(std::size_t count);
  static std::size_t mapBytes(std::size_t count);
  // The bytes of the blocks the value owns, for tests and diagnostics: 0 for a value that
  // owns no document.
  static std::size_t blockBytes(const JsonValue& value);

  static const JsonList& emptyList();
  static const JsonMap& emptyMap();
  static std::string_view text(const Bits& value);
  static const Bits& bits(const JsonValue& value) { return value.node(); }
};

}  // namespace detail
}  // namespace MyJson
