#pragma once

#include <string>

namespace rodove::sdk {

// One text of a country, as authored content keeps it.
struct ItemStringCountry {
  std::string key;
  std::string value;
};

}  // namespace rodove::sdk
