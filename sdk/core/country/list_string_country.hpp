#pragma once

#include <vector>

#include "sdk/core/country/item_string_country.hpp"

namespace rodove::sdk {

// The texts of a country.
struct ListStringCountry {
  std::vector<ItemStringCountry> list;
};

}  // namespace rodove::sdk
