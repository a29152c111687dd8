#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/character/character_match_info.hpp"

namespace engine {
class UiText;
}

namespace Battle {

class UiFigure;
class WidgetBinder;

// One entry of the campaign result's ranking: a fighter's name and its figure in its skin,
// cheering when it is still in (or won), crying when it is out. Laid out by the layout data
// below. Main thread.
class RankInfo : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/rank_info.json";
  static constexpr const char* kSkeleton = "skeletons/humanoid.json";
  static constexpr const char* kCry = "1_/Cry 1";
  // Played when listAnims is empty (an asset error, logged once when the layout is read).
  static constexpr const char* kDefaultPose = "idle";

  engine::UiText* characterName = nullptr;
  UiFigure* skeletonAnimation = nullptr;
  // The happy poses, one drawn at random for a fighter still in.
  std::vector<std::string> listAnims;

  // The fighter's record: its name, its skin and its pose.
  void Initialize(const CharacterMatchInfo& info);
  // The name text and the figure of an entry built from kLayout.
  void TakeWidgets(WidgetBinder& from);
  // The happy poses a layout names under "listAnims"; none is logged once here, where the
  // layout is read, so the asset error shows at start-up.
  static std::vector<std::string> ReadAnims(const std::string& layout);
};

}  // namespace Battle
