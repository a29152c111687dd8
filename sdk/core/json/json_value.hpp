#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace MyJson {

class JsonValue;
struct JsonMember;
using JsonList = std::vector<JsonValue>;

// A JSON object as the SDK reads it: members keep the order of the text, and setting a name
// that is already there replaces its value where it stands. Small maps are searched
// linearly; once a map grows past kLinearLimit members a hash index of positions keeps
// lookups and repeated-name checks constant-time, so a huge object cannot make decoding
// quadratic.
class JsonMap {
 public:
  using const_iterator = std::vector<JsonMember>::const_iterator;
  static constexpr std::size_t kLinearLimit = 8;

  JsonMap() noexcept;
  // The members in their order; a repeated name keeps its first place and its last value,
  // as with set.
  explicit JsonMap(std::vector<JsonMember> members) noexcept;
  JsonMap(const JsonMap& other);
  JsonMap(JsonMap&& other) noexcept;
  JsonMap& operator=(const JsonMap& other);
  JsonMap& operator=(JsonMap&& other) noexcept;
  ~JsonMap();

  std::size_t size() const;
  bool empty() const;
  // The value of the member, or nullptr when there is none.
  const JsonValue* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Appends the member, or replaces the value of the member of that name in place.
  void set(std::string name, JsonValue value);
  // Members by position, in the order of the text.
  const JsonMember& memberAt(std::size_t position) const;
  const_iterator begin() const;
  const_iterator end() const;

 private:
  struct Index;
  std::size_t positionOf(std::string_view name) const;
  // Both give false when a name was indexed twice.
  bool indexMember(std::size_t position);
  bool rebuildIndex();

  std::vector<JsonMember> members_;
  std::unique_ptr<Index> index_;  // null while the map is small
};

// One decoded value: null, a boolean, a number, a UTF-8 string, an ordered map or a list.
// Numbers are doubles; a decoder told to read floats stores the float's exact value.
// Accessors of another kind than the value's give a neutral answer (false, 0, an empty
// string, map or list) so a reader of an unexpected document cannot crash; check the kind
// first where the difference matters.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Map, List };

  // Defined here so that building and freeing a decoded tree, one call per value, inlines.
  JsonValue() noexcept = default;
  JsonValue(std::nullptr_t) noexcept {}
  explicit JsonValue(bool value) noexcept : data_(std::in_place_type<bool>, value) {}
  explicit JsonValue(double value) noexcept : data_(std::in_place_type<double>, value) {}
  // Copies or moves, so that a decoded value is moved into place once.
  explicit JsonValue(const std::string& value) : data_(std::in_place_type<std::string>, value) {}
  explicit JsonValue(std::string&& value) noexcept
      : data_(std::in_place_type<std::string>, std::move(value)) {}
  explicit JsonValue(const char* value);
  explicit JsonValue(const JsonMap& value) : data_(std::in_place_type<JsonMap>, value) {}
  explicit JsonValue(JsonMap&& value) noexcept
      : data_(std::in_place_type<JsonMap>, std::move(value)) {}
  explicit JsonValue(const JsonList& value) : data_(std::in_place_type<JsonList>, value) {}
  explicit JsonValue(JsonList&& value) noexcept
      : data_(std::in_place_type<JsonList>, std::move(value)) {}
  JsonValue(const JsonValue& other) = default;
  JsonValue(JsonValue&& other) noexcept = default;
  JsonValue& operator=(const JsonValue& other) = default;
  JsonValue& operator=(JsonValue&& other) noexcept = default;
  ~JsonValue() = default;

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isString() const { return kind() == Kind::String; }
  bool isMap() const { return kind() == Kind::Map; }
  bool isList() const { return kind() == Kind::List; }

  bool asBool() const;
  double asDouble() const;
  float asFloat() const;
  const std::string& asString() const;
  const JsonMap& asMap() const;
  const JsonList& asList() const;

  // The member's value of a map, or nullptr (also when this is not a map).
  const JsonValue* find(std::string_view name) const;
  // Members of a map or elements of a list; 0 for anything else.
  std::size_t size() const;
  // Element of a list; the null value when out of range or not a list.
  const JsonValue& operator[](std::size_t position) const;

 private:
  // The order of the alternatives is the order of Kind.
  std::variant<std::monostate, bool, double, std::string, JsonMap, JsonList> data_;
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

}  // namespace MyJson
