#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MyJson {

class JsonValue;
class JsonMap;
class JsonList;
struct JsonMember;
namespace detail {
struct JsonTree;
}

// One decoded value: null, a boolean, a number, a UTF-8 string, an ordered map or a list.
// Numbers are doubles; a decoder told to read floats stores the float's exact value.
// Accessors of another kind than the value's give a neutral answer (false, 0, an empty
// string, map or list) so a reader of an unexpected document cannot crash; check the kind
// first where the difference matters.
//
// A decoded tree is immutable and lives in one block of memory owned by the value the
// decoder returned (copies of it share the block; the last one frees it, on any thread).
// What the accessors return (strings, maps, lists, member values) points into that block
// and lives as long as the value it came from. Strings and member names are views that are
// not NUL-terminated: copy one into a std::string where a C string is needed. Copying a member
// value or element into a JsonValue of its own copies it out, so the copy outlives the document.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Map, List };

  JsonValue() noexcept = default;
  JsonValue(std::nullptr_t) noexcept {}
  explicit JsonValue(bool value) noexcept {
    bits_.kind = Kind::Bool;
    bits_.payload.boolean = value;
  }
  explicit JsonValue(double value) noexcept {
    bits_.kind = Kind::Number;
    bits_.payload.number = value;
  }
  // Strings, lists and maps made by hand (tests, configuration built in code) get a block
  // of their own, like a decoded tree.
  explicit JsonValue(std::string_view value);
  explicit JsonValue(const std::string& value) : JsonValue(std::string_view(value)) {}
  explicit JsonValue(const char* value);
  static JsonValue list(const std::vector<JsonValue>& elements);
  // The members in their order; a repeated name keeps its first place and its last value,
  // as in a decoded object.
  static JsonValue map(const std::vector<std::pair<std::string, JsonValue>>& members);

  JsonValue(const JsonValue& other) : bits_(other.bits_) {
    if (bits_.kind >= Kind::String) copyShared(other);
  }
  JsonValue(JsonValue&& other) noexcept : bits_(other.bits_) {
    if (bits_.owner) {
      other.bits_ = Bits{};
    } else if (bits_.kind >= Kind::String) {
      copyShared(other);
    }
  }
  JsonValue& operator=(const JsonValue& other) {
    JsonValue copy(other);
    swap(copy);
    return *this;
  }
  JsonValue& operator=(JsonValue&& other) noexcept {
    JsonValue moved(std::move(other));
    swap(moved);
    return *this;
  }
  ~JsonValue() {
    if (bits_.owner) release();
  }

  Kind kind() const { return bits_.kind; }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isString() const { return kind() == Kind::String; }
  bool isMap() const { return kind() == Kind::Map; }
  bool isList() const { return kind() == Kind::List; }

  bool asBool() const { return isBool() && bits_.payload.boolean; }
  double asDouble() const { return isNumber() ? bits_.payload.number : 0.0; }
  float asFloat() const { return static_cast<float>(asDouble()); }
  std::string_view asString() const;
  const JsonMap& asMap() const;
  const JsonList& asList() const;

  // The member's value of a map, or nullptr (also when this is not a map).
  const JsonValue* find(std::string_view name) const;
  // Members of a map or elements of a list; 0 for anything else.
  std::size_t size() const;
  // Element of a list; the null value when out of range or not a list.
  const JsonValue& operator[](std::size_t position) const;

 private:
  friend struct detail::JsonTree;
  struct Document;
  struct LongString;

  // Strings longer than a 32-bit length keep theirs beside the characters.
  static constexpr std::uint32_t kLongString = 0xFFFFFFFF;

  // 16 bytes: the payload, a string's length, the kind, and whether this value owns the
  // document its payload points to (only values outside a tree do).
  struct Bits {
    union {
      double number;
      bool boolean;
      const char* chars;
      const LongString* longString;
      const JsonMap* map;
      const JsonList* list;
      Document* document;
    } payload{};
    std::uint32_t length = 0;
    Kind kind = Kind::Null;
    bool owner = false;
  };

  explicit JsonValue(const Bits& bits) noexcept : bits_(bits) {}
  // The bits of the value itself, also when it owns its document.
  const Bits& node() const;
  // A copy of a string, map or list: shares the document of an owning value, copies a
  // value inside a tree out into a document of its own.
  void copyShared(const JsonValue& other);
  void release() noexcept;
  void swap(JsonValue& other) noexcept { std::swap(bits_, other.bits_); }

  Bits bits_;
};

struct JsonMember {
  JsonMember(const JsonMember&) = delete;
  JsonMember& operator=(const JsonMember&) = delete;

  std::string_view name;
  JsonValue value;

 private:
  friend struct detail::JsonTree;
  explicit JsonMember(std::string_view name) noexcept : name(name) {}
};

// The elements of a list, in order. Lives inside its document; only references to it are
// handed out.
class JsonList {
 public:
  using const_iterator = const JsonValue*;

  JsonList(const JsonList&) = delete;
  JsonList& operator=(const JsonList&) = delete;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const_iterator begin() const { return elements(); }
  const_iterator end() const { return elements() + size_; }
  // Unchecked, as for a vector; JsonValue::operator[] checks.
  const JsonValue& operator[](std::size_t position) const { return elements()[position]; }

 private:
  friend struct detail::JsonTree;
  explicit JsonList(std::size_t size) noexcept : size_(size) {}
  // The elements follow the list in its block.
  const JsonValue* elements() const;

  std::size_t size_;
};

// A JSON object as the SDK reads it: members keep the order of the text, and a repeated
// name kept its first place and its last value. Small maps are searched linearly; past
// kLinearLimit members a hash index of positions keeps lookups constant-time, so a huge
// object cannot make decoding quadratic. Lives inside its document, like JsonList.
class JsonMap {
 public:
  using const_iterator = const JsonMember*;
  static constexpr std::size_t kLinearLimit = 8;

  JsonMap(const JsonMap&) = delete;
  JsonMap& operator=(const JsonMap&) = delete;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The value of the member, or nullptr when there is none.
  const JsonValue* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Members by position, in the order of the text; throws std::out_of_range past the end.
  const JsonMember& memberAt(std::size_t position) const;
  const_iterator begin() const { return members(); }
  const_iterator end() const { return members() + size_; }

 private:
  friend struct detail::JsonTree;
  JsonMap() noexcept = default;
  // The members follow the map in its block.
  const JsonMember* members() const;

  std::size_t size_ = 0;
  // Open addressing over member positions: a slot holds position + 1, 0 is empty; at most
  // half full. Null while the map is small.
  const std::uint32_t* slots_ = nullptr;
  std::size_t mask_ = 0;
};

}  // namespace MyJson
