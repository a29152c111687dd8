#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class ContentRecord;
}

namespace testing_support {

// JSON texts of the tests, parsed in this one unit: the parser's templates are heavy, and a
// test that wrote its content as text or as nested literals compiled them again. A text
// that is not JSON fails the test that gave it and reads as null (an empty record).
nlohmann::json parseJson(std::string_view text);
nlohmann::ordered_json parseOrderedJson(std::string_view text);
// The record of a JSON text, named `source` in its log lines.
engine::ContentRecord contentRecord(std::string_view text, std::string source);
// The text of a value, as a file would hold it.
std::string jsonText(const nlohmann::json& value);

}  // namespace testing_support
