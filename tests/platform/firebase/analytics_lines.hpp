#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/json_text.hpp"

namespace testing_support {

// The records the analytics stand-in wrote to "analytics.jsonl" in `dataPath`, in order.
inline std::vector<nlohmann::ordered_json> analyticsLines(const std::filesystem::path& dataPath) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(dataPath / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    lines.push_back(parseOrderedJson(line));
  }
  return lines;
}

// The event names of those records that are events, in order.
inline std::vector<std::string> analyticsEventNames(const std::filesystem::path& dataPath) {
  std::vector<std::string> names;
  for (const auto& line : analyticsLines(dataPath)) {
    if (line.contains("event")) names.push_back(line["event"].get<std::string>());
  }
  return names;
}

}  // namespace testing_support
