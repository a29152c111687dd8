#pragma once

#include <optional>
#include <string>

namespace rodove::sdk {

// One game of the more-games list. Only the members start-up reads stand here yet; the record
// format (its text form and parser) joins with the cross-promotion layer, so until then no
// text parses and the list stays empty. Main thread.
struct MoreGameOb {
  // 1: the playable ad is a static image; else `playOnClient` 1 plays a text page.
  int isStatic = 0;
  int playOnClient = 0;
  std::string playAbleAds;
  std::string icon;

  // The record a text part stands for; none parses yet.
  static std::optional<MoreGameOb> fromString(const std::string& text);
  // The record's text form.
  std::string toString() const;
};

}  // namespace rodove::sdk
