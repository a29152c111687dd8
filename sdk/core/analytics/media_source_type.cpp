/*
 * Maps attribution texts to source values and values to names, both by a linear search of one
 * table. The two directions are not inverses: "Facebook Ads" gives Facebook_Ads, but the name
 * "Facebook_Ads" matches no row and gives UnKnown.
 */
#include "sdk/core/analytics/media_source_type.hpp"

#include <array>

namespace rodove::sdk {
namespace {

struct Source {
  MediaSourceType type;
  std::string_view name;
  // What the attribution service reports as the media source.
  std::string_view text;
};

// Keep the count equal to the rows: a spare element would have an empty text, which every string
// ends with, and its zero type would read as googleadwords_int.
constexpr std::array<Source, 10> kSources{{
    {MediaSourceType::googleadwords_int, "googleadwords_int", "googleadwords_int"},
    {MediaSourceType::mintegral_int, "mintegral_int", "mintegral_int"},
    {MediaSourceType::applovin_int, "applovin_int", "applovin_int"},
    {MediaSourceType::Facebook_Ads, "Facebook_Ads", "Facebook Ads"},
    {MediaSourceType::engineads_int, "engineads_int", "engineads_int"},
    {MediaSourceType::af_cross_promotion, "af_cross_promotion", "af_cross_promotion"},
    {MediaSourceType::ironsource_int, "ironsource_int", "ironsource_int"},
    {MediaSourceType::bytedanceglobal_int, "bytedanceglobal_int", "bytedanceglobal_int"},
    {MediaSourceType::restricted, "restricted", "restricted"},
    {MediaSourceType::Apple_Search_Ads, "Apple_Search_Ads", "Apple Search Ads"},
}};

}  // namespace

MediaSourceType mediaSourceFromText(std::string_view mediaSource) {
  for (const Source& source : kSources) {
    // The match is case-sensitive, and an empty input matches no row.
    if (mediaSource.ends_with(source.text)) return source.type;
  }
  return MediaSourceType::UnKnown;
}

std::string_view nameOf(MediaSourceType type) {
  for (const Source& source : kSources) {
    if (source.type == type) return source.name;
  }
  return "UnKnown";
}

}  // namespace rodove::sdk
