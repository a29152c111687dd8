/*
 * Gives values their sharing, their construction by hand and their read access. A value either
 * owns a document or carries its payload directly; the accessors go through node(), which hides
 * the difference, and answer a wrong kind with an empty or null result. Strings, lists and maps
 * made by hand first add up their size, then fill one exact arena and hand it to JsonTree::own.
 * Lists and maps find their contents directly behind themselves in memory, as JsonTree placed
 * them.
 */
#include "sdk/core/json/json_value.hpp"

#include <functional>
#include <stdexcept>

#include "sdk/core/json/json_arena.hpp"
#include "sdk/core/json/json_tree.hpp"

namespace MyJson {
namespace {

using detail::Arena;
using detail::JsonTree;

const JsonValue& nullValue() {
  static const JsonValue value;
  return value;
}

}  // namespace

const JsonValue::Bits& JsonValue::node() const {
  // An owner's payload is the document pointer, so reading its chars, list or map without this
  // step would misread memory.
  return bits_.owner ? bits_.payload.document->root : bits_;
}

void JsonValue::copyShared(const JsonValue& other) {
  if (other.bits_.owner) {
    // Counts on bits_, so it must already hold other's bits when this runs. Relaxed order is
    // enough because other keeps its own reference meanwhile.
    bits_.payload.document->references.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  // A value inside a tree holds no reference to it, so it is copied into a document of its own and
  // can outlive that tree. Clearing the bits first means the swap leaves a null value in the
  // temporary.
  bits_ = Bits{};
  JsonValue copy = JsonTree::copyOut(other.bits_);
  swap(copy);
}

void JsonValue::release() noexcept {
  Document* document = bits_.payload.document;
  // The previous count of 1 marks the last owner. The acquire-release order makes everything other
  // threads did with the tree happen before it is freed. The document lies in these blocks, so it
  // must not be touched afterwards.
  if (document->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    Arena::freeBlocks(document->blocks);
  }
}

JsonValue::JsonValue(std::string_view value) {
  if (value.empty()) {
    bits_.kind = Kind::String;
    bits_.payload.chars = "";
    return;
  }
  // Five characters need the header plus 8 bytes, so the append below fits without moving to a new
  // block.
  Arena arena = Arena::exact(sizeof(Document) + JsonTree::stringBytes(value.size()));
  Document* document = JsonTree::startDocument(arena);
  detail::ArenaText text(arena);
  text.append(value.data(), value.size());
  // The text is finished before JsonTree::string runs, which may allocate a LongString from the
  // same arena.
  JsonValue made = JsonTree::own(arena, document, JsonTree::string(arena, text.finish()));
  swap(made);
}

// A null pointer becomes the empty string; a string_view cannot be built from it.
JsonValue::JsonValue(const char* value) : JsonValue(std::string_view(value ? value : "")) {}

JsonValue JsonValue::list(const std::vector<JsonValue>& elements) {
  std::size_t bytes = sizeof(Document) + JsonTree::listBytes(elements.size());
  // node() leads from an owning element to its root, the form that measure and copyInto expect.
  for (const JsonValue& element : elements) bytes += JsonTree::measure(element.node());
  Arena arena = Arena::exact(bytes);
  Document* document = JsonTree::startDocument(arena);
  // Each element is copied into the new tree, so it may come from any other.
  std::vector<JsonTree::Slot> slots;
  slots.reserve(elements.size());
  for (const JsonValue& element : elements) {
    slots.push_back(JsonTree::Slot{.value = JsonTree::copyInto(arena, element.node())});
  }
  return JsonTree::own(arena, document, JsonTree::list(arena, slots.data(), slots.size()));
}

JsonValue JsonValue::map(const std::vector<std::pair<std::string, JsonValue>>& members) {
  // Names are written one after the other, each taking at most its rounded size.
  std::size_t bytes = sizeof(Document) + JsonTree::mapBytes(members.size());
  for (const auto& [name, value] : members) {
    bytes += JsonTree::stringBytes(name.size()) + JsonTree::measure(value.node());
  }
  Arena arena = Arena::exact(bytes);
  Document* document = JsonTree::startDocument(arena);
  std::vector<JsonTree::Slot> slots;
  // Names and values alternate, so pair i sits at 2i and 2i + 1, as JsonTree::map reads them.
  slots.reserve(2 * members.size());
  for (const auto& [name, value] : members) {
    detail::ArenaText text(arena);
    text.append(name.data(), name.size());
    // The name has to be finished before copyInto allocates, or the value would be written over
    // it.
    slots.push_back(JsonTree::Slot{.name = text.finish()});
    slots.push_back(JsonTree::Slot{.value = JsonTree::copyInto(arena, value.node())});
  }
  return JsonTree::own(arena, document, JsonTree::map(arena, slots.data(), members.size()));
}

// The view points into the tree and lasts only as long as it does. No terminating zero is written
// after the characters, so its data is not a C string.
std::string_view JsonValue::asString() const {
  const Bits& bits = node();
  return bits.kind == Kind::String ? JsonTree::text(bits) : std::string_view("");
}

const JsonMap& JsonValue::asMap() const {
  const Bits& bits = node();
  return bits.kind == Kind::Map ? *bits.payload.map : JsonTree::emptyMap();
}

const JsonList& JsonValue::asList() const {
  const Bits& bits = node();
  return bits.kind == Kind::List ? *bits.payload.list : JsonTree::emptyList();
}

const JsonValue* JsonValue::find(std::string_view name) const {
  const Bits& bits = node();
  return bits.kind == Kind::Map ? bits.payload.map->find(name) : nullptr;
}

std::size_t JsonValue::size() const {
  const Bits& bits = node();
  if (bits.kind == Kind::Map) return bits.payload.map->size();
  if (bits.kind == Kind::List) return bits.payload.list->size();
  return 0;
}

const JsonValue& JsonValue::operator[](std::size_t position) const {
  const Bits& bits = node();
  // The shared null value keeps the returned reference valid, so lookups can be chained without
  // checking each step.
  if (bits.kind != Kind::List || position >= bits.payload.list->size()) return nullValue();
  return (*bits.payload.list)[position];
}

// The elements and members were made in place right after their list or map.
const JsonValue* JsonList::elements() const {
  return reinterpret_cast<const JsonValue*>(this + 1);
}

const JsonMember* JsonMap::members() const {
  return reinterpret_cast<const JsonMember*>(this + 1);
}

const JsonMember& JsonMap::memberAt(std::size_t position) const {
  // Unlike the lenient accessors of JsonValue, a position past the end throws.
  if (position >= size_) throw std::out_of_range("JsonMap::memberAt");
  return members()[position];
}

const JsonValue* JsonMap::find(std::string_view name) const {
  const JsonMember* first = members();
  if (!slots_) {
    for (std::size_t i = 0; i < size_; ++i) {
      if (first[i].name == name) return &first[i].value;
    }
    return nullptr;
  }
  // Must follow the same slots as JsonTree::map. If a name hashes to slot 5 while 5 and 6 hold
  // others, it was stored in 7, and the search passes 5 and 6 to reach it. The loop needs no
  // bound, since the index keeps empty slots.
  for (std::size_t slot = std::hash<std::string_view>{}(name)&mask_;; slot = (slot + 1) & mask_) {
    std::uint32_t entry = slots_[slot];
    if (entry == 0) return nullptr;
    if (first[entry - 1].name == name) return &first[entry - 1].value;
  }
}

}  // namespace MyJson
