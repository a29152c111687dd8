/*
 * Converts the player record to compact JSON text and back. Reading parses the text, then walks
 * the fields through small helpers that throw BadField naming the offending value; ReadUserData
 * catches it and hands its message to the caller, so a record is taken whole or not at all.
 * Writing goes through ordered_json, which keeps insertion order, so the order of the assignments
 * is the order in the stored text.
 */
#include "match/data/user_data_json.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Battle {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A field that does not fit the record; caught at the top and turned into the error text.
class BadField : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value under `key`, or null when it is missing or null (the field keeps its value).
const json* field(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

int toInt(const json& value, const std::string& where) {
  // A number with a fraction or exponent, even 1.0, is parsed as floating point and refused here,
  // as is an integer too large for 64 bits.
  if (!value.is_number_integer()) throw BadField(where + " is not an integer");
  // The parser stores non-negative integers as unsigned, so they are compared as such. Read as
  // int64, 18446744073709551615 would turn into -1 and pass the range test below.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      throw BadField(where + " is out of range");
    return static_cast<int>(value.get<std::uint64_t>());
  }
  const std::int64_t wide = value.get<std::int64_t>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    throw BadField(where + " is out of range");
  return static_cast<int>(wide);
}

void readInt(const json& object, const char* key, int& into, const std::string& where) {
  // The prefix and key are joined for the error text: "stats." and "level" give "stats.level".
  if (const json* value = field(object, key)) into = toInt(*value, where + key);
}

const json& expectObject(const json& value, const std::string& where) {
  if (!value.is_object()) throw BadField(where + " is not an object");
  return value;
}

const json& expectArray(const json& value, const std::string& where) {
  if (!value.is_array()) throw BadField(where + " is not a list");
  return value;
}

// The stats passed in supply the values for absent fields: {"level":5} read over 2/1/1 gives
// 5/1/1.
Stats readStats(const json& value, Stats stats) {
  expectObject(value, "stats");
  readInt(value, "level", stats.level, "stats.");
  readInt(value, "healthLevel", stats.healthLevel, "stats.");
  readInt(value, "strengthLevel", stats.strengthLevel, "stats.");
  return stats;
}

// An entry lacking its id or name is still accepted, with id 0 or an empty name.
SkinInfo readSkinInfo(const json& value, const std::string& where) {
  expectObject(value, where);
  SkinInfo info;
  readInt(value, "id", info.id, where + ".");
  if (const json* name = field(value, "skinName")) {
    if (!name->is_string()) throw BadField(where + ".skinName is not a string");
    info.skinName = name->get<std::string>();
  }
  return info;
}

UserData readRecord(const json& top) {
  expectObject(top, "the record");
  UserData data;
  if (const json* stats = field(top, "stats")) data.stats = readStats(*stats, data.stats);
  if (const json* skins = field(top, "skinInfos")) {
    expectArray(*skins, "skinInfos");
    for (std::size_t i = 0; i < skins->size(); ++i)
      data.skinInfos.push_back(readSkinInfo((*skins)[i], "skinInfos[" + std::to_string(i) + "]"));
  }
  if (const json* weapons = field(top, "weaponsOwned")) {
    expectArray(*weapons, "weaponsOwned");
    // Elements go straight to toInt, not through field, so a null inside the list fails the whole
    // record, while a null in place of the list just leaves it empty.
    for (std::size_t i = 0; i < weapons->size(); ++i)
      data.weaponsOwned.push_back(toInt((*weapons)[i], "weaponsOwned[" + std::to_string(i) + "]"));
  }
  readInt(top, "currentWeapon", data.currentWeapon, "");
  return data;
}

}  // namespace

std::string WriteUserData(const UserData& data) {
  ordered_json out;
  out["stats"] = ordered_json{{"level", data.stats.level},
                              {"healthLevel", data.stats.healthLevel},
                              {"strengthLevel", data.stats.strengthLevel}};
  // Made an array explicitly, so that a record without skins is stored as []; a
  // default-constructed value would be written as null.
  ordered_json skins = ordered_json::array();
  for (const SkinInfo& info : data.skinInfos)
    skins.push_back(ordered_json{{"id", info.id}, {"skinName", info.skinName}});
  out["skinInfos"] = std::move(skins);
  out["weaponsOwned"] = data.weaponsOwned;
  out["currentWeapon"] = data.currentWeapon;
  // A skin name that is not valid UTF-8 is written with replacement characters rather than
  // failing the save.
  return out.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<UserData> ReadUserData(std::string_view text, std::string* error) {
  // With exceptions off, a text that fails to parse, the empty one included, comes back as a
  // discarded value, which must be tested before any field is read.
  const json top = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (top.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return readRecord(top);
  } catch (const BadField& bad) {
    if (error) *error = bad.what();
    return std::nullopt;
  }
}

}  // namespace Battle
