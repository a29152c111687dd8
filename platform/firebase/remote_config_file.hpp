#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform::firebase {

// The file --remote-config names: one JSON object of remote keys to their texts, such as
//   {"cf_lv_checkcon": "50", "ads_region_android": "{\"default\": {\"fullTotalOfday\": 10}}"}
// A value that is not a text (a number, or an object written out) is served as its JSON
// text, the way the service would hold it. The file must be a regular one of at most
// engine::kMaxJsonFileBytes (16 MiB) and nest no deeper than engine::kMaxJsonDepth.
struct RemoteConfigFile {
  std::map<std::string, std::string> values;
  // Empty when the file was read; else one line saying what is wrong with it.
  std::string error;

  static RemoteConfigFile load(const std::filesystem::path& path);
};

}  // namespace platform::firebase
