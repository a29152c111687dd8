/*
 * Lays out decoded and hand-made trees in an arena and ties each finished tree to a
 * reference-counted header. A build reserves the header with startDocument, makes the children
 * before the list or map that takes them as slots, and ends with own, which moves the arena's
 * blocks into the header. copyOut takes the same path for an existing value, with copyInto doing
 * the walk. The size functions repeat the allocations of the building functions, so a change to
 * one side needs the same change on the other, or an exact arena no longer fits its tree in one
 * block.
 */
#include "sdk/core/json/json_tree.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <new>

namespace MyJson::detail {
namespace {

using Bits = JsonTree::Bits;
using Kind = JsonValue::Kind;

// The same rounding as Arena::allocate, so that measured sizes match what allocations take: 5
// bytes count as 8.
std::size_t rounded(std::size_t bytes) {
  return (bytes + 7) & ~std::size_t{7};
}

// JsonMap::find calls std::hash itself; both must use the same hash, or names placed here are not
// found there.
std::size_t hashName(std::string_view name) {
  return std::hash<std::string_view>{}(name);
}

// Slots of a map's index: a power of two at least twice the members.
std::size_t indexCapacity(std::size_t members) {
  // At most half the slots are ever filled, so a probe is sure to reach an empty one and stop. For
  // 9 members 16 is less than 18, which gives 32; 8 members stay at 16.
  std::size_t capacity = 16;
  while (capacity < members * 2) capacity *= 2;
  return capacity;
}

// Empty strings, lists and maps point to static storage; everything else to its tree.
bool usesMemory(const Bits& value) {
  switch (value.kind) {
    case Kind::String:
      return value.length != 0;
    case Kind::List:
      return !value.payload.list->empty();
    case Kind::Map:
      return !value.payload.map->empty();
    default:
      return false;
  }
}

Bits listOf(const JsonList* list) {
  Bits bits;
  bits.kind = Kind::List;
  bits.payload.list = list;
  return bits;
}

Bits mapOf(const JsonMap* map) {
  Bits bits;
  bits.kind = Kind::Map;
  bits.payload.map = map;
  return bits;
}

std::string_view copyChars(Arena& arena, std::string_view text) {
  if (text.empty()) return text;
  auto* chars = static_cast<char*>(arena.allocate(text.size()));
  std::memcpy(chars, text.data(), text.size());
  return {chars, text.size()};
}

}  // namespace

Bits JsonTree::string(Arena& arena, std::string_view chars) {
  Bits bits;
  bits.kind = Kind::String;
  if (chars.empty()) {
    bits.payload.chars = "";
  } else if (chars.size() < JsonValue::kLongString) {
    bits.payload.chars = chars.data();
    bits.length = static_cast<std::uint32_t>(chars.size());
  } else {
    // From kLongString characters up, the length field holds only that mark and the real length
    // moves to a LongString record in the arena; text() tells the two forms apart by the mark.
    auto* longString = new (arena.allocate(sizeof(JsonValue::LongString)))
        JsonValue::LongString{chars.data(), chars.size()};
    bits.payload.longString = longString;
    bits.length = JsonValue::kLongString;
  }
  return bits;
}

std::string_view JsonTree::text(const Bits& value) {
  if (value.length != JsonValue::kLongString) return {value.payload.chars, value.length};
  return {value.payload.longString->chars, value.payload.longString->length};
}

const JsonList& JsonTree::emptyList() {
  static const JsonList empty(0);
  return empty;
}

const JsonMap& JsonTree::emptyMap() {
  static const JsonMap empty;
  return empty;
}

Bits JsonTree::list(Arena& arena, const Slot* elements, std::size_t count) {
  if (count == 0) return listOf(&emptyList());
  void* memory = arena.allocate(listBytes(count));
  // The values go directly behind the header, where JsonList::elements looks for them. They are
  // plain bits that own no document, so freeing the blocks is all the cleanup they need.
  auto* list = new (memory) JsonList(count);
  auto* values = reinterpret_cast<JsonValue*>(list + 1);
  for (std::size_t i = 0; i < count; ++i) new (values + i) JsonValue(elements[i].value);
  return listOf(list);
}

Bits JsonTree::map(Arena& arena, const Slot* pairs, std::size_t count) {
  if (count == 0) return mapOf(&emptyMap());
  static_assert(2 * kMaxPairs < std::numeric_limits<std::uint32_t>::max());
  if (count > kMaxPairs) throw std::bad_alloc();
  void* memory = arena.allocate(sizeof(JsonMap) + count * sizeof(JsonMember));
  auto* map = new (memory) JsonMap();
  auto* members = reinterpret_cast<JsonMember*>(map + 1);
  std::uint32_t* slots = nullptr;
  std::size_t mask = 0;
  // The choice depends on the pairs given, not on the members kept, so a map with many repeated
  // names can be small and still have an index. Null slots tell find to compare names one by one.
  if (count > JsonMap::kLinearLimit) {
    std::size_t capacity = indexCapacity(count);
    slots = static_cast<std::uint32_t*>(arena.allocate(capacity * sizeof(std::uint32_t)));
    // Zero marks an empty slot, which is why entries hold the member's position plus one.
    std::memset(slots, 0, capacity * sizeof(std::uint32_t));
    mask = capacity - 1;
  }
  // Counts distinct names and is where the next new one goes. The pairs a:1, b:2, a:3 give kept =
  // 2 with a:3 before b:2; the room for the third member stays unused.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view name = pairs[2 * i].name;
    const Bits& value = pairs[2 * i + 1].value;
    JsonMember* same = nullptr;
    if (!slots) {
      for (std::size_t k = 0; k < kept; ++k) {
        if (members[k].name == name) {
          same = members + k;
          break;
        }
      }
    } else {
      std::size_t slot = hashName(name) & mask;
      // Linear probing: a taken slot with another name sends the search to the next, wrapping at
      // the end. If the name is new, the loop stops at the empty slot that then receives it.
      while (std::uint32_t entry = slots[slot]) {
        if (members[entry - 1].name == name) {
          same = members + (entry - 1);
          break;
        }
        slot = (slot + 1) & mask;
      }
      if (!same) slots[slot] = static_cast<std::uint32_t>(kept + 1);
    }
    if (!same) same = new (members + kept++) JsonMember(name);
    // Assigning the bits directly bypasses JsonValue's own copying, so nothing is duplicated and
    // no reference is counted.
    same->value.bits_ = value;
  }
  map->size_ = kept;
  map->slots_ = slots;
  map->mask_ = mask;
  return mapOf(map);
}

JsonValue::Document* JsonTree::startDocument(Arena& arena) {
  // Only raw memory at this point; own constructs the header once the root and the final chain of
  // blocks are known.
  return static_cast<JsonValue::Document*>(arena.allocate(sizeof(JsonValue::Document)));
}

JsonValue JsonTree::own(Arena& arena, JsonValue::Document* document, const Bits& root) {
  // The arena keeps its blocks here and frees them in its destructor, so a text such as 12 leaves
  // no memory held.
  if (!usesMemory(root)) return JsonValue(root);
  // The header lies inside the blocks it lists and starts with one reference, that of the value
  // returned below.
  new (document) JsonValue::Document{{1}, root, arena.takeBlocks()};
  Bits owner = root;
  // The owner keeps the root's kind, but its payload now points to the header; the root's own
  // payload is reached through JsonValue::node.
  owner.payload.document = document;
  owner.owner = true;
  return JsonValue(owner);
}

std::size_t JsonTree::stringBytes(std::size_t length) {
  if (length == 0) return 0;
  std::size_t bytes = rounded(length);
  if (length >= JsonValue::kLongString) bytes += rounded(sizeof(JsonValue::LongString));
  return bytes;
}

std::size_t JsonTree::listBytes(std::size_t count) {
  return count == 0 ? 0 : sizeof(JsonList) + count * sizeof(JsonValue);
}

std::size_t JsonTree::mapBytes(std::size_t count) {
  if (count == 0) return 0;
  std::size_t bytes = sizeof(JsonMap) + count * sizeof(JsonMember);
  // No rounding is needed: the index has at least 16 entries of 4 bytes and only doubles, so its
  // size is a multiple of 8.
  if (count > JsonMap::kLinearLimit) bytes += indexCapacity(count) * sizeof(std::uint32_t);
  return bytes;
}

std::size_t JsonTree::blockBytes(const JsonValue& value) {
  return value.bits_.owner ? Arena::capacityOf(value.bits_.payload.document->blocks) : 0;
}

std::size_t JsonTree::measure(const Bits& value) {
  switch (value.kind) {
    case Kind::String:
      return stringBytes(text(value).size());
    case Kind::List: {
      const JsonList& list = *value.payload.list;
      if (list.empty()) return 0;
      std::size_t bytes = listBytes(list.size());
      for (const JsonValue& element : list) bytes += measure(element.bits_);
      return bytes;
    }
    case Kind::Map: {
      const JsonMap& map = *value.payload.map;
      if (map.empty()) return 0;
      std::size_t bytes = sizeof(JsonMap) + map.size() * sizeof(JsonMember);
      // Asks for the index itself instead of comparing the size with kLinearLimit, because
      // repeated names can leave an index on a map below the limit.
      if (map.slots_) bytes += rounded((map.mask_ + 1) * sizeof(std::uint32_t));
      for (const JsonMember& member : map) {
        // A name is a plain view and needs no LongString record however long it is, hence rounded
        // and not stringBytes.
        bytes += rounded(member.name.size()) + measure(member.value.bits_);
      }
      return bytes;
    }
    default:
      return 0;
  }
}

// Expects bits that are not an owner's, since an owner's payload is a document and not a list or
// map; callers pass node(). Values inside a tree own nothing, so the recursion can use their bits_
// directly.
Bits JsonTree::copyInto(Arena& arena, const Bits& value) {
  if (!usesMemory(value)) return value;
  switch (value.kind) {
    case Kind::String:
      return string(arena, copyChars(arena, text(value)));
    case Kind::List: {
      const JsonList& from = *value.payload.list;
      // The room for all elements is taken before any child is copied, so the children's own
      // allocations land behind it and cannot split the array.
      auto* list = new (arena.allocate(sizeof(JsonList) + from.size() * sizeof(JsonValue)))
          JsonList(from.size());
      auto* values = reinterpret_cast<JsonValue*>(list + 1);
      for (std::size_t i = 0; i < from.size(); ++i) {
        new (values + i) JsonValue(copyInto(arena, from[i].bits_));
      }
      return listOf(list);
    }
    case Kind::Map: {
      // Same members in the same places, so the index is copied as it is.
      const JsonMap& from = *value.payload.map;
      auto* map =
          new (arena.allocate(sizeof(JsonMap) + from.size() * sizeof(JsonMember))) JsonMap();
      auto* members = reinterpret_cast<JsonMember*>(map + 1);
      if (from.slots_) {
        std::size_t bytes = (from.mask_ + 1) * sizeof(std::uint32_t);
        auto* slots = static_cast<std::uint32_t*>(arena.allocate(bytes));
        std::memcpy(slots, from.slots_, bytes);
        map->slots_ = slots;
        map->mask_ = from.mask_;
      }
      std::size_t i = 0;
      for (const JsonMember& member : from) {
        JsonMember* copied = new (members + i++) JsonMember(copyChars(arena, member.name));
        copied->value.bits_ = copyInto(arena, member.value.bits_);
      }
      // The size follows the source map, whose repeated names were already merged, so no name is
      // compared or hashed here.
      map->size_ = from.size();
      return mapOf(map);
    }
    default:
      return value;
  }
}

JsonValue JsonTree::copyOut(const Bits& value) {
  if (!usesMemory(value)) return JsonValue(value);
  // One block for header and tree, sized beforehand by the same walk that copyInto then makes.
  Arena arena = Arena::exact(rounded(sizeof(JsonValue::Document)) + measure(value));
  JsonValue::Document* document = startDocument(arena);
  Bits root = copyInto(arena, value);
  return own(arena, document, root);
}

}  // namespace MyJson::detail
