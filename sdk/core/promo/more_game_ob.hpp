#pragma once

#include <optional>
#include <string>

namespace rodove::sdk {

// One game of the more-games list. The list is stored as the entries' text forms joined by
// ";". Main thread.
struct MoreGameOb {
  std::string gameName;
  std::string icon;
  std::string gameId;
  // 1: the playable ad is a text page played here (unless it is static).
  int playOnClient = 0;
  // 1: the playable ad is a static image.
  int isStatic = 0;
  std::string playAbleAds;
  std::string linkStore;

  // The record of a text form; nothing for a text of 10 characters or fewer, one of 4
  // comma-separated parts or fewer, or a number part that is not a number (logged).
  // Parts of an unknown prefix are ignored.
  static std::optional<MoreGameOb> fromString(const std::string& text);
  // "name:..,icon:..,gid:..,play:..,stic:..,ads:.." and ",link:.." when there is a store link.
  std::string toString() const;
};

}  // namespace rodove::sdk
