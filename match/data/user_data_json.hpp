#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/data/user_data.hpp"

namespace Battle {

// The stored text of a record: the fields in declaration order under their own names, with
// no spaces, e.g. a new record:
// {"stats":{"level":2,"healthLevel":1,"strengthLevel":1},"skinInfos":[],"weaponsOwned":[],"currentWeapon":0}
// A skin entry is {"id":1,"skinName":"Base"}.
std::string WriteUserData(const UserData& data);

// The record a stored text holds. Missing or null fields keep the new record's values and
// fields this version does not know are ignored. A text that is not JSON, whose top is not an
// object, or with a field of the wrong kind or outside the 32-bit range gives none, with the
// reason in `error` when given.
std::optional<UserData> ReadUserData(std::string_view text, std::string* error = nullptr);

}  // namespace Battle
