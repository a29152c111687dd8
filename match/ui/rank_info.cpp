#include "match/ui/rank_info.hpp"

#include "engine/anim/skeleton_data.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void RankInfo::Initialize(const CharacterMatchInfo& info) {
  if (characterName) characterName->text = info.characterName;
  engine::SkeletonFigure* figure = skeletonAnimation ? skeletonAnimation->figure() : nullptr;
  if (!figure) return;
  // Entries are reused between openings: a record without a skin wears the skeleton's default
  // one, not the last fighter's.
  const engine::SkeletonData* skeleton = figure->skeleton();
  if (!info.skin.skinName.empty()) {
    figure->setSkin(info.skin.skinName);
  } else if (skeleton && !skeleton->defaultSkin().empty()) {
    figure->setSkin(skeleton->defaultSkin());
  }
  if (info.lifeCount <= 0 && !info.isWinner) {
    figure->playAnimation(kCry, true);
    return;
  }
  // An empty list was logged when the layout was read; the entry still stands in a pose.
  if (listAnims.empty()) {
    figure->playAnimation(kDefaultPose, true);
    return;
  }
  const int pick = engine::Random::range(0, static_cast<int>(listAnims.size()));
  figure->playAnimation(listAnims[static_cast<std::size_t>(pick)], true);
}

void RankInfo::TakeWidgets(WidgetBinder& from) {
  characterName = &from.Widget<engine::UiText>("Name");
  skeletonAnimation = &UiFigure::Create(gameObject().scene(), from.Object("Figure"), kSkeleton);
}

std::vector<std::string> RankInfo::ReadAnims(const std::string& layout) {
  std::vector<std::string> names = engine::ContentRecord::load(layout).texts("listAnims");
  if (names.empty()) {
    engine::logError("ui: " + layout + " names no happy pose in listAnims; fighters still in " +
                     "the match stand in the pose \"" + kDefaultPose + "\"");
  }
  return names;
}

}  // namespace Battle
