#include "sdk/core/json/json_value.hpp"

#include <functional>
#include <utility>

namespace MyJson {

// Open addressing over member positions. A slot holds position + 1; 0 is empty. The table
// stays at most half full so probes stay short.
struct JsonMap::Index {
  std::vector<std::uint32_t> slots;
  std::size_t mask = 0;
};

namespace {

constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

std::size_t hashName(std::string_view name) {
  return std::hash<std::string_view>{}(name);
}

const JsonValue& nullValue() {
  static const JsonValue value;
  return value;
}

}  // namespace

JsonMap::JsonMap() noexcept = default;
JsonMap::JsonMap(JsonMap&& other) noexcept = default;
JsonMap& JsonMap::operator=(JsonMap&& other) noexcept = default;
JsonMap::~JsonMap() = default;

JsonMap::JsonMap(const JsonMap& other)
    : members_(other.members_),
      index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}

JsonMap& JsonMap::operator=(const JsonMap& other) {
  if (this != &other) {
    JsonMap copy(other);
    *this = std::move(copy);
  }
  return *this;
}

std::size_t JsonMap::size() const {
  return members_.size();
}

bool JsonMap::empty() const {
  return members_.empty();
}

JsonMap::const_iterator JsonMap::begin() const {
  return members_.begin();
}

JsonMap::const_iterator JsonMap::end() const {
  return members_.end();
}

const JsonMember& JsonMap::memberAt(std::size_t position) const {
  return members_.at(position);
}

std::size_t JsonMap::positionOf(std::string_view name) const {
  if (!index_) {
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (members_[i].name == name) return i;
    }
    return kNoPosition;
  }
  for (std::size_t slot = hashName(name) & index_->mask;; slot = (slot + 1) & index_->mask) {
    std::uint32_t entry = index_->slots[slot];
    if (entry == 0) return kNoPosition;
    if (members_[entry - 1].name == name) return entry - 1;
  }
}

const JsonValue* JsonMap::find(std::string_view name) const {
  std::size_t position = positionOf(name);
  return position == kNoPosition ? nullptr : &members_[position].value;
}

JsonMap::JsonMap(std::vector<JsonMember> members) noexcept : members_(std::move(members)) {
  bool distinct = true;
  if (members_.size() > kLinearLimit) {
    distinct = rebuildIndex();
  } else {
    for (std::size_t i = 1; distinct && i < members_.size(); ++i) {
      for (std::size_t k = 0; k < i; ++k) {
        if (members_[k].name == members_[i].name) {
          distinct = false;
          break;
        }
      }
    }
  }
  if (distinct) return;
  // Rare: a repeated name. Setting them one by one keeps the first place and the last value.
  JsonMap unique;
  for (JsonMember& member : members_) unique.set(std::move(member.name), std::move(member.value));
  *this = std::move(unique);
}

bool JsonMap::indexMember(std::size_t position) {
  const std::string& name = members_[position].name;
  std::size_t slot = hashName(name) & index_->mask;
  while (std::uint32_t entry = index_->slots[slot]) {
    if (members_[entry - 1].name == name) return false;
    slot = (slot + 1) & index_->mask;
  }
  index_->slots[slot] = static_cast<std::uint32_t>(position + 1);
  return true;
}

bool JsonMap::rebuildIndex() {
  std::size_t capacity = 16;
  while (capacity < members_.size() * 2) capacity *= 2;
  if (!index_) index_ = std::make_unique<Index>();
  index_->slots.assign(capacity, 0);
  index_->mask = capacity - 1;
  bool distinct = true;
  for (std::size_t i = 0; i < members_.size(); ++i) distinct = indexMember(i) && distinct;
  return distinct;
}

void JsonMap::set(std::string name, JsonValue value) {
  std::size_t position = positionOf(name);
  if (position != kNoPosition) {
    members_[position].value = std::move(value);
    return;
  }
  members_.push_back(JsonMember{std::move(name), std::move(value)});
  if (index_ && members_.size() * 2 <= index_->slots.size()) {
    indexMember(members_.size() - 1);
  } else if (members_.size() > kLinearLimit) {
    rebuildIndex();
  }
}

JsonValue::JsonValue(const char* value) : JsonValue(std::string(value ? value : "")) {}

bool JsonValue::asBool() const {
  const bool* value = std::get_if<bool>(&data_);
  return value && *value;
}

double JsonValue::asDouble() const {
  const double* value = std::get_if<double>(&data_);
  return value ? *value : 0.0;
}

float JsonValue::asFloat() const {
  return static_cast<float>(asDouble());
}

const std::string& JsonValue::asString() const {
  static const std::string empty;
  const std::string* value = std::get_if<std::string>(&data_);
  return value ? *value : empty;
}

const JsonMap& JsonValue::asMap() const {
  static const JsonMap empty;
  const JsonMap* value = std::get_if<JsonMap>(&data_);
  return value ? *value : empty;
}

const JsonList& JsonValue::asList() const {
  static const JsonList empty;
  const JsonList* value = std::get_if<JsonList>(&data_);
  return value ? *value : empty;
}

const JsonValue* JsonValue::find(std::string_view name) const {
  const JsonMap* map = std::get_if<JsonMap>(&data_);
  return map ? map->find(name) : nullptr;
}

std::size_t JsonValue::size() const {
  if (const JsonMap* map = std::get_if<JsonMap>(&data_)) return map->size();
  if (const JsonList* list = std::get_if<JsonList>(&data_)) return list->size();
  return 0;
}

const JsonValue& JsonValue::operator[](std::size_t position) const {
  const JsonList* list = std::get_if<JsonList>(&data_);
  if (!list || position >= list->size()) return nullValue();
  return (*list)[position];
}

}  // namespace MyJson
