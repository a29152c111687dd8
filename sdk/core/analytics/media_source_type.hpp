#pragma once

#include <string_view>

namespace rodove::sdk {

// The attribution source of the install. Value 4 is the engine maker's own ad network.
enum class MediaSourceType {
  googleadwords_int = 0,
  mintegral_int = 1,
  applovin_int = 2,
  Facebook_Ads = 3,
  engineads_int = 4,
  af_cross_promotion = 5,
  ironsource_int = 6,
  bytedanceglobal_int = 7,
  restricted = 8,
  Apple_Search_Ads = 9,
  UnKnown = 10,
};

// The first source, in the order of the values, whose media-source text the given text ends
// with ("some_network_ironsource_int" is ironsource_int); UnKnown when none does.
MediaSourceType mediaSourceFromText(std::string_view mediaSource);
// The value's name ("ironsource_int", "UnKnown").
std::string_view nameOf(MediaSourceType type);

}  // namespace rodove::sdk
