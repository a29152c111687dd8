#pragma once

#include <string>
#include <utility>

namespace rodove::sdk {

// An event of the attribution-analytics record with its per-platform tokens.
struct MyAdjustEvent {
  std::string name;
  std::string TokenAndroid;
  std::string TokenIOS;

  explicit MyAdjustEvent(std::string name) : name(std::move(name)) {}
  MyAdjustEvent(std::string name, std::string tokenAndroid, std::string tokenIOS)
      : name(std::move(name)),
        TokenAndroid(std::move(tokenAndroid)),
        TokenIOS(std::move(tokenIOS)) {}

  const std::string& getEventToken() const { return TokenAndroid; }
};

}  // namespace rodove::sdk
