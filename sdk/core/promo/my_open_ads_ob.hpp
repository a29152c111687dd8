#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace rodove::sdk {

// A house ad of the maker's own: its picture and where a click on it leads. Main thread.
struct MyOpenAdsOb {
  int idOb = 0;
  std::string linkAds;
  // A store package, or a web address (it starts with "http").
  std::string gameId;
  // The loaded picture; null until it is.
  std::shared_ptr<engine::Image> texture;

  // The record of a text form: parts split on "," set the field of their prefix ("id:",
  // "link:", "gid:"); unknown parts are ignored. Nothing for a text without an "id:" part or
  // whose id is not a number (logged).
  static std::optional<MyOpenAdsOb> fromString(const std::string& text);
  // "id:..,link:.." and ",gid:.." when there is a game id.
  std::string toString() const;
};

}  // namespace rodove::sdk
