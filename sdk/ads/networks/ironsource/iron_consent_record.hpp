#pragma once

#include <optional>
#include <string>

namespace rodove::sdk {

// What the consent dialog decided, read from the record it returned: "<issuer>:granted:<scope>"
// or "<issuer>:refused:<scope>". Nothing when the record names no decision (or both). The
// record is the user's: callers log its length at most.
std::optional<bool> consentRecordGranted(const std::string& record);

}  // namespace rodove::sdk
